#pragma once
/// Whether the van comes to a new street and what it brings: consumables every third street, and a
/// special (the discounted no-ads pack or coin packs) every sixth street at most, taken in turn from a
/// cycle. Its countdowns are saved under "vanOffers" with every game save.

#include "engine/records/Record.h"
#include "framework/core/StateSaveContainer.h"

#include <array>
#include <memory>
#include <vector>

namespace Game {

class CatalogItemDefinition;
class OfferManager;

class VanOfferInfo {
public:
    enum class VanOfferTypes : int32_t {
        NONE = 0,
        CONSUMABLES = 1,
        NO_ADS_SPECIAL = 2,
        GEM_PACKS = 3,
        MOWER_PARTS = 4,
        TOTAL = 5
    };
    static constexpr std::array<VanOfferTypes, 3> OFFER_CYCLE{VanOfferTypes::NO_ADS_SPECIAL, VanOfferTypes::GEM_PACKS,
                                                              VanOfferTypes::MOWER_PARTS};
    static constexpr const char* SAVE_KEY = "vanOffers";
    static constexpr const char* ONBOARDING_VAN_INTRO = "vanShopIntro";
    static constexpr const char* ONBOARDING_VAN_ITEM = "vanShopItem";
    static constexpr const char* STAT_YARDS_TOTAL = "yardsTotal";
    static constexpr int SPECIAL_PART_PRICE = 5000;

    struct VanOfferState : Engine::Record {
        int32_t consumableCountdown = 3;
        int32_t specialCountdown = 6;
        int32_t specialOfferCount = 0;
        void Fields(Engine::FieldVisitor& v) override {
            v.Field("consumableCountdown", consumableCountdown);
            v.Field("specialCountdown", specialCountdown);
            v.Field("specialOfferCount", specialOfferCount);
        }
    };
    struct VanOfferSelection {
        VanOfferTypes type = VanOfferTypes::NONE;
        /// Items of the catalogue, or the van's own priced copies of them.
        std::vector<const CatalogItemDefinition*> offers;
    };
    struct EventPartSelectionInfo {
        int total = 0;
        int owned = 0;
        std::vector<const CatalogItemDefinition*> unownedItems;
        float Prog() const { return total == 0 ? 0.f : static_cast<float>(owned) / static_cast<float>(total); }
    };

    VanOfferInfo();
    ~VanOfferInfo();

    /// Makes and loads the saved state; without a feature manager the state lives only in memory.
    void Init(OfferManager& parent, Tarn::FeatureManager* features);
    bool WillVanAppear() const;
    /// The offer for the street that starts now; moves the countdowns.
    VanOfferSelection SelectVanOffers(const std::vector<int>& availablePerches);
    static bool IsConsumablesOffer(VanOfferTypes type) { return type == VanOfferTypes::CONSUMABLES; }
    std::vector<const CatalogItemDefinition*> SelectVanSpecialOffer(VanOfferTypes type);
    VanOfferState& State();

private:
    bool IsIntroduced() const;
    VanOfferTypes ChooseSpecial(int position) const;
    std::vector<const CatalogItemDefinition*> ConsumableOffers(const std::vector<int>& availablePerches);
    const CatalogItemDefinition* MowerPartOffer() const;
    /// The van's own copy of an item with another coin price; it lives as long as the van's state.
    const CatalogItemDefinition* PricedCopy(const CatalogItemDefinition& item, int coins);

    OfferManager* m_parent = nullptr;
    std::unique_ptr<Tarn::StateSaveContainer<VanOfferState>> m_container;
    VanOfferState m_unsaved;
    std::vector<std::unique_ptr<CatalogItemDefinition>> m_pricedCopies;
};

} // namespace Game
