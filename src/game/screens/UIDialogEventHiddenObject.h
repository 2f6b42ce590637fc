#pragma once
/// The hidden-object event's one dialog. It announces the event, explains it when the token counter is
/// tapped, reports the first find and every prize, and says so when every prize has been won. The body is
/// built from the event's figures for the variation asked for; the two short reports (a prize, the first
/// find) drop the title and use the lower card.

#include "engine/scene/Ref.h"
#include "framework/ui/UIDialogSetupCustom.h"
#include "game/world/critters/EventDefinesHiddenObject.h"

#include <string>

namespace Engine {
class RectTransform;
}

namespace Game {

class UIDialogEventHiddenObject : public Tarn::UIDialogBase {
public:
    static constexpr const char* RESOURCE = "Ui/dialogHiddenObjectEvent";
    static constexpr float TALL_HEIGHT = 800.f;
    static constexpr float SHORT_HEIGHT = 600.f;
    static constexpr const char* EVENT_STARTED_TERM = "GAME/EVENT_STARTED";
    static constexpr const char* EVENT_INFO_TERM = "GAME/EVENT_INFO";
    static constexpr const char* EVENT_COMPLETE_TERM = "GAME/EVENT_COMPLETE";
    static constexpr const char* EVENT_PRIZE_TERM = "GAME/EVENT_PRIZE";
    static constexpr const char* EVENT_PRIZE_INFO_TERM = "GAME/EVENT_PRIZE_INFO";
    static constexpr const char* EVENT_COUNT_INFO_TERM = "GAME/EVENT_COUNT_INFO";
    static constexpr const char* EVENT_FIRST_ITEM_TERM = "GAME/EVENT_FIRST_ITEM";

    class Setup final : public Tarn::UIDialogSetupCustom<UIDialogEventHiddenObject> {
    public:
        enum class Variation : int32_t {
            EVENT_STARTED = 0,
            EVENT_INFO = 1,
            EVENT_COMPLETE = 2,
            EVENT_PRIZE = 3,
            EVENT_FIRST_ITEM = 4
        };
        Setup() { customDialog = RESOURCE; }
        Variation variation = Variation::EVENT_STARTED;
    };
    using Variation = Setup::Variation;

    /// The figures the body is built from.
    struct Figures {
        EventDefinesHiddenObject::HiddenObjectEventState state;
        float tokens = 0.f;
    };

    /// Asks the queue for the dialog, titled with the current event's name.
    static void ShowDialogEventHiddenObject(Tarn::UIDialogManager& dialogs, Tarn::UIDialogManager::ResultAction action,
                                            Variation variation);
    /// The body of a variation, localised; one line break between lines, two after the greeting.
    static std::string BuildBody(Variation variation, const Figures& figures);
    /// The two short reports carry no title and use the lower card.
    static bool IsShort(Variation variation) {
        return variation == Variation::EVENT_PRIZE || variation == Variation::EVENT_FIRST_ITEM;
    }
    /// The event's figures as the game has them now.
    static Figures CurrentFigures();

    void SetUpDialog(Tarn::UIDialogManager::UIDialogSetupBase& setup) override;
    void HideDialog() override;
    /// The title's ribbon comes and goes with it.
    void ShowTitleText() override;
    void HideTitleText() override;

    void Fields(Engine::FieldVisitor& v) override;

private:
    Engine::Ref<Engine::Object> m_body;
    Engine::Ref<Engine::RectTransform> m_backing;
    Engine::Ref<Engine::Object> m_ribbon;
};

} // namespace Game
