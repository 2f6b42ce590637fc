#pragma once
/// The player's settings: sound effects, music, the notification permission and any number of named
/// integer options, in one record under "options". Every change is written to the store at once and
/// the sound, music and notification setters raise a change event.
/// Named options are declared (RegisterPlayerOption) before Init, which picks up their stored values.

#include "engine/scene/Event.h"
#include "framework/core/PlayerOptionsData.h"
#include "framework/core/StateSaveContainer.h"
#include "framework/core/UIOptionHandler.h"

#include <memory>
#include <string>
#include <vector>

namespace Tarn {

class FeatureManager;

class PlayerOptions {
public:
    struct PlayerOption {
        std::string id;
        int32_t value = 0;
        Engine::Event<const std::string&> OnChangedEvent;
    };

    /// The framework's handler of the sound, music and named options.
    class PlayerOptionsUIHandler final : public UIOptionHandler {
    public:
        explicit PlayerOptionsUIHandler(PlayerOptions& options) : m_options(options) {}
        bool IsToggleType() const override { return true; }
        int32_t GetOptionState() const override;
        bool OnUIValueChanged(int32_t value) override;

    private:
        PlayerOptions& m_options;
    };

    explicit PlayerOptions(FeatureManager& featureManager);
    virtual ~PlayerOptions() = default;

    void Init();

    bool SoundEffects() const { return State().soundEffects != SimpleOptionState::OFF; }
    void SetSoundEffects(bool on);
    bool Music() const { return State().music != SimpleOptionState::OFF; }
    void SetMusic(bool on);
    NotificationState Notifications() const { return State().notifications; }
    void SetNotifications(NotificationState state);

    Engine::Event<bool> OnSetOptionSoundEffects;
    Engine::Event<bool> OnSetOptionMusic;
    Engine::Event<bool> OnSetOptionGameServices; // declared for the game-services option; never raised
    Engine::Event<NotificationState> OnSetOptionNotifications;

    void RegisterPlayerOption(const std::string& id, int32_t defaultValue);
    int32_t GetCustomOptionInt(const std::string& id) const;
    bool GetCustomOption(const std::string& id) const { return GetCustomOptionInt(id) > 0; }
    void SetCustomOption(const std::string& id, int32_t value);
    void SetCustomOption(const std::string& id, bool value) { SetCustomOption(id, value ? 1 : 0); }
    void RegisterCustomOptionEvent(const std::string& id, const Engine::Tracked& owner,
                                   std::function<void(const std::string&)> listener);
    void UnregisterCustomOptionEvent(const std::string& id, const Engine::Tracked& owner);
    float GetProgressOfOptionRange(const OptionDefine& option) const {
        return option.GetAsProgress(GetCustomOptionInt(option.Id()));
    }

    PlayerOptionsData& State() const;
    void SaveOptions();

    /// Handler classes by name, with the default one registered.
    OptionHandlerRegistry& Handlers() { return m_handlers; }

private:
    PlayerOption* Find(const std::string& id);
    const PlayerOption* Find(const std::string& id) const;

    std::vector<std::unique_ptr<PlayerOption>> m_registeredOptions;
    std::unique_ptr<StateSaveContainer<PlayerOptionsData>> m_stateSaveContainer;
    mutable PlayerOptionsData m_unsaved; // stands in when there is no store to keep a record
    OptionHandlerRegistry m_handlers;
};

} // namespace Tarn
