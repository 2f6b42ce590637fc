#pragma once
/// The store feature on the phone's purchasing service (Platform::StoreService). After the store has
/// loaded it runs one silent restore, so durables bought on another install come in. A restore replays
/// what the service reported at loading and what was bought since; it does not ask the service again.

#include "features/store/StoreManagerFeature.h"
#include "platform/LifeToken.h"
#include "platform/StoreService.h"

#include <vector>

namespace Tarn {

class StoreManagerPlatform final : public StoreManagerFeature {
public:
    using StoreManagerFeature::StoreManagerFeature;

    void Update() override;

    bool HasReceivedInventoryInternal() const override { return m_initialised; }
    std::string GetProductPriceById(const std::string& productId) const override;
    double GetProductValueById(const std::string& productId) const override;
    std::string GetProductTitleById(const std::string& productId) const override;

protected:
    bool PlatformBuyItem(const std::string& productId) override;
    void InitInternal() override;
    void PlatformRestorePurchases(bool waiting) override;
    void Load() override;
    void FinishTransaction(const std::string& productId, const std::string& token) override;

private:
    void OnInitialized(std::vector<Platform::StoreService::Product> products);
    void OnInitializeFailed(Platform::StoreService::InitFailure reason, const std::string& message);
    void ProcessPurchase(const std::string& productId, const std::string& receipt);
    void OnPurchaseFailed(const std::string& productId, Platform::StoreService::PurchaseFailure reason);
    void RestorePurchasesReady();
    const Platform::StoreService::Product* FindProduct(const std::string& productId) const;

    Platform::StoreService* m_service = nullptr;
    bool m_initialised = false;
    std::vector<Platform::StoreService::Product> m_products;
    std::vector<Platform::StoreService::Product> m_previousPurchases;
    bool m_doPurchaseRestore = false;
    Platform::LifeToken m_life;
};

} // namespace Tarn
