/*
 * Ties each panel class to the string name that a template uses for it. Add registers the class
 * and returns a handle, and the Method calls chained to it bind a tap handler to a name in the
 * same way. The calls touch no live panel, so the whole table can be built before a screen exists.
 * The strings here repeat the C++ names, but the compiler does not check that they match.
 */
#include "game/screens/ScreenComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/screens/OnboardingButtonSequence.h"
#include "game/screens/UI.h"
#include "game/screens/UICashTally.h"
#include "game/screens/UIChest.h"
#include "game/screens/UIChestButton.h"
#include "game/screens/UIChestOpen.h"
#include "game/screens/UIDailyReward.h"
#include "game/screens/UIDailyRewardIcon.h"
#include "game/screens/UIDailyRewardSlot.h"
#include "game/screens/UIDialogEventHiddenObject.h"
#include "game/screens/UIFoundCritter.h"
#include "game/screens/UIHiddenObjectTally.h"
#include "game/screens/UIHome.h"
#include "game/screens/UIHouseBubble.h"
#include "game/screens/UIInGame.h"
#include "game/screens/UILetter.h"
#include "game/screens/UILevelAdmire.h"
#include "game/screens/UIOnboarding.h"
#include "game/screens/UIStreetProg.h"
#include "game/screens/UITextPanel.h"
#include "game/screens/UITutorial.h"
#include "game/screens/UIYardIcon.h"

namespace Game {

// Add needs the full class, so a new component takes both an include above and a line here.
void ScreenComponents::Register(Engine::ComponentRegistry& c) {
    c.Add<UI>("UI");
    // The handlers are given as member pointers, so renaming one in C++ breaks the build, while
    // its string must be changed by hand.
    c.Add<UIHome>("UIHome")
        .Method("OnTapOptions", &UIHome::OnTapOptions)
        .Method("OnTapShop", &UIHome::OnTapShop)
        .Method("OnTapProfile", &UIHome::OnTapProfile)
        .Method("OnTapEquip", &UIHome::OnTapEquip);
    c.Add<UIInGame>("UIInGame")
        .Method("OnTappedPause", &UIInGame::OnTappedPause)
        .Method("OnTappedUnPause", &UIInGame::OnTappedUnPause)
        .Method("OnTappedQuitToTitle", &UIInGame::OnTappedQuitToTitle);
    c.Add<UICashTally>("UICashTally");
    c.Add<UIStreetProg>("UIStreetProg");
    c.Add<UIYardIcon>("UIYardIcon");
    c.Add<UITutorial>("UITutorial").Method("OnTappedTooHigh", &UITutorial::OnTappedTooHigh);
    c.Add<UIOnboarding>("UIOnboarding");
    c.Add<UITextPanel>("UITextPanel");
    c.Add<OnboardingButtonSequence>("OnboardingButtonSequence");
    c.Add<UIHouseBubble>("UIHouseBubble");
    c.Add<UIFoundCritter>("UIFoundCritter");
    c.Add<UIDialogEventHiddenObject>("UIDialogEventHiddenObject");
    c.Add<UIHiddenObjectTally>("UIHiddenObjectTally");
    c.Add<UILevelAdmire>("UILevelAdmire");
    c.Add<UILetter>("UILetter").Method("OnTapDone", &UILetter::OnTapDone);
    c.Add<UIChest>("UIChest");
    // Three separate handlers let the button tell press, release and finished tap apart; each
    // needs its own name.
    c.Add<UIChestButton>("UIChestButton")
        .Method("OnTap", &UIChestButton::OnTap)
        .Method("OnTapButtonDown", &UIChestButton::OnTapButtonDown)
        .Method("OnTapButtonUp", &UIChestButton::OnTapButtonUp);
    c.Add<UIChestOpen>("UIChestOpen");
    c.Add<UIDailyReward>("UIDailyReward")
        .Method("OnTapAcceptDoubler", &UIDailyReward::OnTapAcceptDoubler)
        .Method("OnTapDeclineDoubler", &UIDailyReward::OnTapDeclineDoubler);
    c.Add<UIDailyRewardSlot>("UIDailyRewardSlot");
    c.Add<UIDailyRewardIcon>("UIDailyRewardIcon");
}

} // namespace Game
