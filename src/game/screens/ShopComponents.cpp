/*
 * Adds the shop panels to the same kind of name table that ScreenComponents fills, with class
 * names and tap handlers bound to strings. Only components whose taps are called by name carry
 * Method entries; the others are registered by class alone.
 */
#include "game/screens/ShopComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/screens/UIChest.h"
#include "game/screens/UIDialogIapOffer.h"
#include "game/screens/UIDialogItemOffer.h"
#include "game/screens/UIRewardedAd.h"
#include "game/screens/UIRewardedInterstitialAd.h"
#include "game/screens/UIShop.h"
#include "game/screens/UIShopChestButton.h"
#include "game/screens/UIShopIAPButton.h"
#include "game/screens/UIShopSpecialButton.h"
#include "game/screens/UIShopSpecialChestButton.h"
#include "game/screens/UITimerStoreOffers.h"

namespace Game {

// The registry is filled in place and nothing is returned, so this has to run before a template
// naming one of these classes is instantiated.
void ShopComponents::Register(Engine::ComponentRegistry& c) {
    c.Add<UIShop>("UIShop")
        .Method("OnTapDone", &UIShop::OnTapDone)
        .Method("OnClickRestorePurchases", &UIShop::OnClickRestorePurchases);
    c.Add<UIShopSpecialButton>("UIShopSpecialButton").Method("OnTapButton", &UIShopSpecialButton::OnTapButton);
    c.Add<UIShopSpecialChestButton>("UIShopSpecialChestButton")
        .Method("OnTapButton", &UIShopSpecialChestButton::OnTapButton);
    c.Add<UIShopIAPButton>("UIShopIAPButton").Method("OnTapButton", &UIShopIAPButton::OnTapButton);
    // No handler is bound by name here, unlike the three shop buttons above it.
    c.Add<UIShopChestButton>("UIShopChestButton");
    c.Add<UITimerStoreOffers>("UITimerStoreOffers");
    c.Add<UIDialogItemOffer>("UIDialogItemOffer");
    c.Add<UIDialogIapOffer>("UIDialogIapOffer");
    c.Add<UIRewardedAd>("UIRewardedAd");
    c.Add<UIRewardedInterstitialAd>("UIRewardedInterstitialAd");
}

} // namespace Game
