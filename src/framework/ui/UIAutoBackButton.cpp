/*
 * Ties a button's back-key registration to its component's enable and disable, doing nothing when
 * there is no UI root. The button is looked up on first use and kept.
 */
#include "framework/ui/UIAutoBackButton.h"

#include "engine/scene/Object.h"
#include "framework/core/GameTarn.h"
#include "framework/ui/TarnUI.h"
#include "framework/ui/UIButton.h"

namespace Tarn {

UIButton* UIAutoBackButton::Button() {
    if (!m_uiButton) m_uiButton = GetObject().GetComponent<UIButton>();
    return m_uiButton.Get();
}

void UIAutoBackButton::OnEnable() {
    if (Tarn::TarnUI* ui = GameTarn::TarnUI()) ui->RegisterBackButton(Button());
}

void UIAutoBackButton::OnDisable() {
    if (Tarn::TarnUI* ui = GameTarn::TarnUI()) ui->UnregisterBackButton(Button());
}

} // namespace Tarn
