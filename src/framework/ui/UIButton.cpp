#include "framework/ui/UIButton.h"

#include "engine/tweens/Tweens.h"
#include "framework/ui/Sound.h"
#include "framework/ui/TarnUI.h"

namespace Tarn {

void UIButton::Fields(Engine::FieldVisitor& v) {
    UIButtonBase::Fields(v);
    v.Link("m_onClick", m_onClick);
}

void UIButton::OnPointerClick(Engine::PointerEventData&) {
    if (!m_enabled || !m_interactive) return;
    Sound::Play(&m_onClickSound);
    m_onClick.Invoke();
    m_onClicked.Invoke();
}

void UIButton::ShowWait() {
    TarnUI* ui = UI();
    if (!ui) return;
    ui->ShowWaitingBlocker();
    Engine::Ref<TarnUI> root(ui);
    // Owned by the UI root, so the hide still comes when this button has gone.
    Tweens().DelayedCall(*ui, SHOW_WAIT_SECONDS, [root] {
        if (root) root->HideWaitingBlocker();
    });
}

} // namespace Tarn
