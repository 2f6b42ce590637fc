/*
 * Feeds the time left until the specials roll over to the inherited timer text, together with the
 * authored term.
 */
#include "game/screens/UITimerStoreOffers.h"

#include "game/economy/OfferManager.h"
#include "game/economy/StoreSpecials.h"
#include "game/screens/ScreenEconomy.h"

namespace Game {

void UITimerStoreOffers::Fields(Engine::FieldVisitor& v) {
    UITimerText::Fields(v);
    v.Field("m_baseTerm", m_baseTerm);
}

void UITimerStoreOffers::UpdateTime() {
    OfferManager* offers = ScreenEconomy::Offers();
    // Until the offers are initialised, the label keeps its present text.
    if (!offers || !offers->IsInited()) return;
    Set(offers->Specials().GetTimeTillRollover(), true, 2, true, m_baseTerm);
}

} // namespace Game
