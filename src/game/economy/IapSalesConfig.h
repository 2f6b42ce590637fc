#pragma once
/// Store sales as the remote key "sales" configures them: store products shown at a sale price (by
/// selling another product in their place, or a better reward), with a start and an end in UTC and a
/// lowest game version. The authored default holds no sales. A table that names unknown products, or
/// ends before it starts, is refused whole.

#include "features/remoteconfig/RemoteConfigData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Game {

class OfferManager;

class IapSalesConfig : public Tarn::RemoteConfigData {
public:
    static constexpr const char* REMOTE_CONFIG_KEY_SALES = "sales";

    struct IAPSale : Engine::Record {
        std::string targetItem;
        std::string replaceWith;
        float rewardModifier = 1.f;
        void Fields(Engine::FieldVisitor& v) override {
            v.Field("targetItem", targetItem);
            v.Field("replaceWith", replaceWith);
            v.Field("rewardModifier", rewardModifier);
        }
    };

    /// Once the manager's records exist; the default table must be empty.
    void Init(OfferManager& parent);

    bool IsSalesActive() const;
    /// Milliseconds to the end; 0 when there is no end or it has passed.
    int64_t GetTimeToExpiryMillis() const;
    const IAPSale* GetActiveIapSale(const std::string& productId) const;
    const std::string* GetFirstTargetItem() const;
    bool IsNoAdsSaleActive() const;
    bool NeedsSaleStartPrompt() const;
    void RegisterStartPromptShown();

    void Fields(Engine::FieldVisitor& v) override;

    std::vector<IAPSale> sales;
    int64_t commenceTimestamp = 0;
    int64_t expiryTimestamp = 0;
    int32_t minVersion = 0;

protected:
    std::string RemoteConfigKey() const override { return REMOTE_CONFIG_KEY_SALES; }
    bool Validate() override;
    void OnAfterNewDataApplied() override;

private:
    int64_t NowUtcMillis() const;

    OfferManager* m_parent = nullptr;
};

} // namespace Game
