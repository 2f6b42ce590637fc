#pragma once
/// The cloud save on the platform's saved games: one snapshot per install, named by the install's user
/// id, holding the record's JSON as UTF-16LE bytes with the game's progress text as its description.
/// It signs in through the game-services feature (GameServicesSocial), and restores by the platform's
/// picker. A snapshot that cannot be read as a record ends its selection with ERROR, so the player is
/// told that the restore failed.

#include "features/cloudsave/CloudSaveFeature.h"
#include "platform/LifeToken.h"
#include "platform/SavedGamesService.h"

#include <functional>
#include <optional>
#include <string>

namespace Tarn {

class GameServicesSocial;

class CloudSaveProviderPlatform final : public CloudSaveFeature {
public:
    enum class SaveSelectResult { CANCELLED = 0, LOADED = 1, ERROR = 2 };
    using SelectCallback = std::function<void(SaveSelectResult)>;

    static constexpr int MAX_SHOWN = 4;

    using CloudSaveFeature::CloudSaveFeature;
    ~CloudSaveProviderPlatform() override;

    void Init() override;
    bool IsReady() const override;
    CloudStatusDisplayMode GetCloudStatusDisplayMode() const override;

    /// Shows the picker; `onComplete` hears once how the selection ended.
    void ShowGames(const std::string& title, SelectCallback onComplete);
    /// Reads this install's own snapshot.
    void LoadSavedGame();

protected:
    void SaveData(const std::string& key, const std::string& description, const std::string& data,
                  std::function<void(bool)> written) override;
    std::string GetData(const std::string& key) override;
    std::vector<std::string> GetSavedGames() override;
    bool DoesProviderRestoreFromFreshData() const override { return true; }
    void TriggerRestorePrompt() override;

private:
    struct PendingWrite {
        std::string key;
        std::string decription;
        std::string data;
        std::function<void(bool)> written;
    };
    using Status = Platform::SavedGamesService::Status;
    using Snapshot = Platform::SavedGamesService::Snapshot;

    void OnGameOpened(Status status, Snapshot snapshot);
    void OnGameWritten(Status status, const std::string& description, std::function<void(bool)> written);
    void OnGameLoaded(Status status, const std::vector<uint8_t>& bytes);
    void OnGameSelected(Status status, Snapshot snapshot);
    void OnSignInChanged(const std::string&, const void*, const GameFeatureArgs&);
    void OpenForRead(const std::string& name);
    void EndSelection(SaveSelectResult result);

    Platform::SavedGamesService* m_service = nullptr;
    GameServicesSocial* m_gameServices = nullptr;
    std::optional<PendingWrite> m_saveData;
    std::optional<Snapshot> m_selectedSave;
    SelectCallback m_selectGameOnComplete;
    bool m_listeningToLogin = false;
    Platform::LifeToken m_life;
};

} // namespace Tarn
