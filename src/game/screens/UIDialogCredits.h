#pragma once
/// The credits roll: the authored lines (terms, shown in the player's language) fade in and out one
/// after another in the middle of the card, on real time, so a paused game still rolls them; after the
/// last the dialog closes by itself.
/// OK or the back key closes it early.

#include "engine/records/Record.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Ref.h"
#include "framework/ui/UIDialogSetupCustom.h"

#include <string>
#include <vector>

namespace Engine {
class Object;
}

namespace Game {

class UIDialogCredits : public Tarn::UIDialogBase {
public:
    static constexpr const char* RESOURCE = "dialogCredits";
    static constexpr float FADE_SECONDS = 0.5f;
    /// A line's time on screen, its fade-in included.
    static constexpr float LINE_SECONDS = 2.f;
    static constexpr float GAP_SECONDS = 0.2f;

    struct CreditLine : Engine::Record {
        std::string line;
        const std::string& Line() const { return line; }
        void Fields(Engine::FieldVisitor& v) override { v.Field("line", line); }
    };

    class Setup final : public Tarn::UIDialogSetupCustom<UIDialogCredits> {};

    /// Queues the roll, without title or answer.
    static void Queue(Tarn::UIDialogManager& dialogs);

    void SetUpDialog(Tarn::UIDialogManager::UIDialogSetupBase& setup) override;
    void ShowDialog() override;
    void HideDialog() override;
    Engine::Routine SequenceCredits();

    const std::vector<CreditLine>& Lines() const { return m_creditsLines; }

    void Fields(Engine::FieldVisitor& v) override;

private:
    void SetBodyAlpha(float alpha);

    Engine::Ref<Engine::Object> m_body;
    std::vector<CreditLine> m_creditsLines;
};

} // namespace Game
