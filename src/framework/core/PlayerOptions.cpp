/*
 * Named options have a live value in m_registeredOptions and a stored copy in the record behind
 * State(): Init copies stored to live, and SetCustomOption writes both. Sound, music and
 * notifications live in the record alone. The setters change the value first, then raise the
 * event, then save, so a listener already reads the new value. The UI handler at the end picks the
 * matching getter or setter by the id of the option its control is bound to.
 */
#include "framework/core/PlayerOptions.h"

#include "framework/core/Logging.h"
#include "framework/ui/UIOptionToggle.h"

namespace Tarn {

PlayerOptions::PlayerOptions(FeatureManager& featureManager)
    : m_stateSaveContainer(
          StateSaveContainer<PlayerOptionsData>::CreateWithKey(PlayerOptionsData::SAVE_KEY, featureManager)) {
    // The factory captures this and gives each handler a reference to it, so the PlayerOptions
    // must outlive the handlers made here.
    m_handlers.Register(OptionDefine::DEFAULT_HANDLER,
                        [this] { return std::make_unique<PlayerOptionsUIHandler>(*this); });
}

void PlayerOptions::Init() {
    if (m_stateSaveContainer) m_stateSaveContainer->LoadState();
    State().TrimParallelLists();
    // An option with no stored entry keeps its registered default. Stored ids that were not
    // registered stay in the record untouched.
    for (auto& option : m_registeredOptions)
        if (std::optional<int32_t> stored = State().GetOption(option->id)) option->value = *stored;
}

PlayerOptionsData& PlayerOptions::State() const {
    return m_stateSaveContainer ? m_stateSaveContainer->State() : m_unsaved;
}

void PlayerOptions::SaveOptions() {
    if (m_stateSaveContainer) m_stateSaveContainer->SaveState();
}

void PlayerOptions::SetSoundEffects(bool on) {
    // The old value is not compared, so setting the same state again still raises the event and
    // saves. UNSET, which reads as on, is not written back by this setter.
    State().soundEffects = on ? SimpleOptionState::ON : SimpleOptionState::OFF;
    OnSetOptionSoundEffects.Invoke(on);
    SaveOptions();
}

void PlayerOptions::SetMusic(bool on) {
    State().music = on ? SimpleOptionState::ON : SimpleOptionState::OFF;
    OnSetOptionMusic.Invoke(on);
    SaveOptions();
}

void PlayerOptions::SetNotifications(NotificationState state) {
    State().notifications = state;
    OnSetOptionNotifications.Invoke(state);
    SaveOptions();
}

void PlayerOptions::RegisterPlayerOption(const std::string& id, int32_t defaultValue) {
    // Each option is allocated on its own, so pointers from Find stay valid when the vector grows.
    // The default is not entered in the record; the first SetCustomOption does that. If an id is
    // registered twice, Find returns the earlier one.
    auto option = std::make_unique<PlayerOption>();
    option->id = id;
    option->value = defaultValue;
    m_registeredOptions.push_back(std::move(option));
}

PlayerOptions::PlayerOption* PlayerOptions::Find(const std::string& id) {
    for (auto& option : m_registeredOptions)
        if (option->id == id) return option.get();
    return nullptr;
}

const PlayerOptions::PlayerOption* PlayerOptions::Find(const std::string& id) const {
    for (const auto& option : m_registeredOptions)
        if (option->id == id) return option.get();
    return nullptr;
}

int32_t PlayerOptions::GetCustomOptionInt(const std::string& id) const {
    const PlayerOption* option = Find(id);
    if (!option) {
        Logging::LogError("Player Options " + id + " Not Registered");
        // With 0 for an unregistered id, GetCustomOption answers false.
        return 0;
    }
    return option->value;
}

void PlayerOptions::SetCustomOption(const std::string& id, int32_t value) {
    PlayerOption* option = Find(id);
    if (!option) {
        Logging::LogError("Player Options " + id + " Not Registered");
        return;
    }
    // The value is taken as given; an OptionDefine's range is not applied here.
    option->value = value;
    State().UpdateOption(id, value);
    option->OnChangedEvent.Invoke(id);
    SaveOptions();
}

void PlayerOptions::RegisterCustomOptionEvent(const std::string& id, const Engine::Tracked& owner,
                                              std::function<void(const std::string&)> listener) {
    // An unknown id is passed over without a log entry, so the option has to be registered before
    // its listeners.
    if (PlayerOption* option = Find(id)) option->OnChangedEvent.Subscribe(owner, std::move(listener));
}

void PlayerOptions::UnregisterCustomOptionEvent(const std::string& id, const Engine::Tracked& owner) {
    if (PlayerOption* option = Find(id)) option->OnChangedEvent.Unsubscribe(owner);
}

// The sound switches themselves are applied by the root's listener of the options' events, before the
// toggle's check sound is asked for, so switching sound effects on is heard at once.
int32_t PlayerOptions::PlayerOptionsUIHandler::GetOptionState() const {
    // OptionDefine equality compares ids alone, so the control's own range and handler class do
    // not affect the match.
    if (m_optionBinding == CommonOptionDefines::SFX()) return m_options.SoundEffects() ? 1 : 0;
    if (m_optionBinding == CommonOptionDefines::MUSIC()) return m_options.Music() ? 1 : 0;
    return m_options.GetCustomOptionInt(m_optionBinding.Id());
}

bool PlayerOptions::PlayerOptionsUIHandler::OnUIValueChanged(int32_t value) {
    bool enabled = value > 0;
    if (m_optionBinding == CommonOptionDefines::SFX()) {
        // The old state is read before the setter overwrites it. A value of 5 while sound is on
        // gives enabled true and old true, so the result is false, though the event and the save
        // still took place.
        bool old = m_options.SoundEffects();
        m_options.SetSoundEffects(enabled);
        if (m_toggle) m_toggle->PlaySoundCheck();
        return enabled != old;
    }
    if (m_optionBinding == CommonOptionDefines::MUSIC()) {
        bool old = m_options.Music();
        m_options.SetMusic(enabled);
        if (m_toggle) m_toggle->PlaySoundCheck();
        return enabled != old;
    }
    // Named options compare whole integers, not on and off: going from 1 to 2 counts as a change
    // here, but not for sound or music.
    int32_t old = m_options.GetCustomOptionInt(m_optionBinding.Id());
    m_options.SetCustomOption(m_optionBinding.Id(), value);
    return value != old;
}

} // namespace Tarn
