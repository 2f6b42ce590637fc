/*
 * Lists the shared interface components in one place, pairing each class with a text name in the
 * registry. A class left out of this list gets no name from here, even if its header is included.
 */
#include "game/ui/common/CommonUIComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/ui/common/ScrollRectPass.h"
#include "game/ui/common/UIAttractAnim.h"
#include "game/ui/common/UIBackingAnimator.h"
#include "game/ui/common/UIButtonLanguage.h"
#include "game/ui/common/UIButtonMowing.h"
#include "game/ui/common/UIBuyButton.h"
#include "game/ui/common/UIControlHint.h"
#include "game/ui/common/UICritterTutorial.h"
#include "game/ui/common/UILoadingSpinner.h"
#include "game/ui/common/UIPanel.h"
#include "game/ui/common/UIRawImageScrollUVs.h"
#include "game/ui/common/UIRichTextAnimation.h"
#include "game/ui/common/UITallyText.h"
#include "game/ui/common/UITitleOutline.h"
#include "game/ui/common/UIWaitMowing.h"

namespace Game {

// The names are plain strings, separate from the C++ identifiers, so renaming a class does not
// change what templates must write. ShowWait and OnClickButton are registered by name too, and
// need the same care when renamed.
void CommonUIComponents::Register(Engine::ComponentRegistry& c) {
    c.Add<UIPanel>("UIPanel");
    c.Add<UIButtonMowing>("UIButtonMowing").Method("ShowWait", &UIButtonMowing::ShowWait);
    c.Add<UIBackingAnimator>("UIBackingAnimator");
    c.Add<UIWaitMowing>("UIWaitMowing").Method("OnClickButton", &UIWaitMowing::OnClickButton);
    c.Add<UITallyText>("UITallyText");
    c.Add<UIRichTextAnimation>("UIRichTextAnimation");
    c.Add<UITitleOutline>("UITitleOutline");
    c.Add<UIRawImageScrollUVs>("UIRawImageScrollUVs");
    c.Add<UILoadingSpinner>("UILoadingSpinner");
    c.Add<UIButtonLanguage>("UIButtonLanguage");
    c.Add<UIAttractAnim>("UIAttractAnim");
    c.Add<UIControlHint>("UIControlHint");
    c.Add<ScrollRectPass>("ScrollRectPass");
    c.Add<UICritterTutorial>("UICritterTutorial");
    c.Add<UIBuyButton>("UIBuyButton");
}

} // namespace Game
