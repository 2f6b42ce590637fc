#pragma once
/// The cloud save: keeps a copy of the player's progress in the platform's saved games so that a
/// player on a new phone can restore it. It decides when to push (at the game's save points, once the
/// game says it is ready), asks the game for the record through custom queries, runs the status,
/// restore and offline prompts, and hands restored records to the game with "OnApplyCloudSaveData".
///
/// The last-save time moves only when the platform has kept the record, so the status prompt never
/// says "saved" for a write that failed. A binding answers how the snapshot went through SaveData's
/// callback.

#include "features/cloudsave/CloudSaveData.h"
#include "features/cloudsave/CloudSaveSettings.h"
#include "framework/core/CloudSaveState.h"
#include "framework/core/GameFeature.h"
#include "framework/core/GameFeatureEventCallback.h"
#include "framework/core/StateSaveContainer.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tarn {

class FeatureDialogs;

class CloudSaveFeature : public GameFeature {
public:
    using FeatureSlot = CloudSaveFeature;

    enum class CloudStatusDisplayMode { SHOW_RESTORE_BUTTON = 0, HIDE_RESTORE_BUTTON = 1, SKIP_TO_RESTORE = 2 };

    static constexpr int64_t DAYS_BEFORE_WARNING = 5;

    using GameFeature::GameFeature;
    ~CloudSaveFeature() override;

    bool LoadSettings() override;
    void Init() override;

    /// A save point: pushes the game's record when the game and the platform are ready.
    void TriggerSaveToCloud();
    /// The options screen's cloud button: the status prompt when signed in, else the offline prompt.
    void UIClickedCloudButton();
    /// At moments where the player may be told about the cloud: a push after an update, the offline
    /// warning, or the first restore hook.
    void TriggerCloudSavePrompts();
    bool NeedsCloudSaveWarning() const;
    /// Offers each record in turn (the first one restores on YES; "more" rotates them).
    void RecursiveShowRestorePrompts(std::vector<std::shared_ptr<CloudSaveData>> records);

    bool IsReadyForCloudSave() const;
    int64_t GetLastCloudSaveTimestamp() const { return State().lastCloudSave; }
    bool IsCloudStateOk() const { return IsReady(); }
    CloudSaveState& State() const { return m_saveStateContainer->State(); }
    bool HasIncomingCloudData() const { return static_cast<bool>(m_incomingCloudData); }
    bool HasTriedToSave() const { return m_hasTriedToSave; }
    /// Nothing asks it in this game; it stays true unless a game sets its own.
    std::function<bool()> canSave = [] { return true; };

    virtual bool IsReady() const = 0;
    virtual CloudStatusDisplayMode GetCloudStatusDisplayMode() const = 0;

protected:
    /// Hands the record to the platform; `written` hears once whether it was kept (never, when the
    /// write is dropped).
    virtual void SaveData(const std::string& key, const std::string& description, const std::string& data,
                          std::function<void(bool written)> written) = 0;
    virtual std::string GetData(const std::string& key) = 0;
    virtual std::vector<std::string> GetSavedGames() = 0;
    virtual void OnGameReadyForCloudUpdate(const std::string&, const void*, const GameFeatureArgs&) {
        TriggerCloudUpdate();
    }
    virtual bool DoesProviderRestoreFromFreshData() const = 0;
    virtual void RestoreFromFreshData(std::shared_ptr<CloudSaveData> record) { RestoreSave(std::move(record)); }
    /// A snapshot's text arrived. False when it cannot be read as a record of this game.
    virtual bool OnFreshData(const std::string& key, const std::string& json);
    virtual void SaveCloudSaveDataEntry(int64_t timestamp);
    virtual void TriggerRestorePrompt() = 0;
    virtual void PromptAtTriggerTime() {}
    virtual void RestoreButtonClicked() { TriggerRestorePrompt(); }

    void ShowCloudStatusPrompt();
    void DoWarningPrompt();
    void RestoreSave(std::shared_ptr<CloudSaveData> record);
    void TriggerCloudUpdate();
    std::string ThisUserId() const;
    FeatureDialogs* Dialogs() const;
    const CloudSaveSettings& Settings() const { return *m_settings; }
    void SaveStateNow() { m_saveStateContainer->SaveState(); }

private:
    void OnSavePoint(const std::string&, const void*, const GameFeatureArgs&) { TriggerSaveToCloud(); }
    void OnReadyForUpdate(const std::string& e, const void* s, const GameFeatureArgs& a) {
        OnGameReadyForCloudUpdate(e, s, a);
    }
    int64_t NowLocalMs() const;

    const CloudSaveSettings* m_settings = nullptr;
    std::unique_ptr<StateSaveContainer<CloudSaveState>> m_saveStateContainer;
    bool m_hasTriedToSave = false;
    std::shared_ptr<CloudSaveData> m_incomingCloudData;
    bool m_listening = false;
};

} // namespace Tarn
