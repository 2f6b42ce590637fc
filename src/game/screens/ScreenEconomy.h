#pragma once
/// The economy the screens read and change: the running game's offer manager, handed over by whoever
/// owns it. Screens built before it is handed over (or in a game without offers) show empty chest slots.

namespace Game {

class OfferManager;

class ScreenEconomy {
public:
    static OfferManager* Offers() { return s_offers; }
    static void SetOffers(OfferManager* offers) { s_offers = offers; }

private:
    static inline OfferManager* s_offers = nullptr;
};

} // namespace Game
