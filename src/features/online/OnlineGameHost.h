#pragma once
/// What the game-server client needs of the game above it: whether a lawn is being mowed, the catalogue
/// and the wallets a gift is checked against, the award itself, the coin counter, and the records a
/// support snapshot carries. The game root implements it.

#include <optional>
#include <string>

namespace Tarn {

class OnlineGameHost {
public:
    virtual ~OnlineGameHost() = default;
    virtual bool IsMowing() const = 0;
    /// The localised display name of a catalogue item; nothing for an id the catalogue does not know.
    virtual std::optional<std::string> ItemDisplayName(const std::string& itemId) const = 0;
    virtual bool IsKnownCurrency(const std::string& code) const = 0;
    /// Awards one catalogue item given in the catalogue's JSON form, already checked by the client.
    virtual void AwardGift(const std::string& itemJson) = 0;
    /// Counts the coin counter up to the current balance.
    virtual void TallyCash() = 0;
    virtual int CoinBalance() const = 0;
    /// The records as they are saved: the owned items and the progress.
    virtual std::string OwnedItemsJson() const = 0;
    virtual std::string PlayerDataJson() const = 0;
};

} // namespace Tarn
