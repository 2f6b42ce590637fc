/*
 * Makes the counter's button open the event dialog: ShowPanel binds the tap, and OnClick picks the
 * variation from the event's current figures.
 */
#include "game/screens/UIHiddenObjectTally.h"

#include "engine/scene/Object.h"
#include "framework/core/GameTarn.h"
#include "framework/ui/TarnUI.h"
#include "game/screens/UIDialogEventHiddenObject.h"
#include "game/ui/common/UIButtonMowing.h"

namespace Game {

float UIHiddenObjectTally::ShowPanel(bool animate) {
    if (UIButtonMowing* button = GetObject().GetComponent<UIButtonMowing>()) {
        // Clearing on every showing leaves exactly one handler, however often the panel is shown.
        button->OnClick().Clear();
        button->OnClicked().Clear();
        button->OnClicked().Subscribe(*this, [this] { OnClick(); });
    }
    return UICashTally::ShowPanel(animate);
}

void UIHiddenObjectTally::OnClick() {
    if (!m_forceInteractible) return;
    Tarn::TarnUI* ui = Tarn::GameTarn::TarnUI();
    if (!ui) return;
    const EventDefinesHiddenObject::HiddenObjectEventState status = UIDialogEventHiddenObject::CurrentFigures().state;
    using Variation = UIDialogEventHiddenObject::Variation;
    // With 3 of 5 items unlocked the info variation opens, with 5 of 5 the complete one. The
    // dialog's result is ignored.
    UIDialogEventHiddenObject::ShowDialogEventHiddenObject(
        ui->DialogManager(), [](Tarn::DialogResult) {},
        status.itemsUnlockedThisEvent < status.totalItemsThisEvent ? Variation::EVENT_INFO : Variation::EVENT_COMPLETE);
}

} // namespace Game
