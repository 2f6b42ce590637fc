#pragma once
/// The desktop's stand-in for in-app purchases. Prices and titles come from a product table; a purchase
/// opens a sheet (drawn by whoever sets the presenter) that says no money is charged, and the player buys,
/// cancels or, to try the deferred path, asks for approval later. Receipts are unique. Owned durables and
/// unfinished transactions are kept in a ledger file, so durables come back at every start and a purchase
/// interrupted before it was finished is delivered again.
/// Answers come through the main-thread queue, never inside the call.

#include "platform/MainThreadQueue.h"
#include "platform/StoreService.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

class DesktopStore final : public StoreService {
public:
    struct ProductInfo {
        std::string id;
        std::string title;
        double price = 0.0;
        std::string currency = "EUR";
    };
    /// What the purchase sheet shows.
    struct Sheet {
        std::string productId;
        std::string title;
        std::string priceText;
        std::string notice; // that no money is charged
    };
    enum class SheetAnswer { Buy, Cancel, AskLater };

    /// Reads {"products": [{"id", "title", "price", "currency"}]}; nothing (with `error`) when malformed.
    static std::optional<std::vector<ProductInfo>> ParseProductTable(const std::string& json, std::string& error);

    DesktopStore(MainThreadQueue& queue, std::filesystem::path ledgerFile, std::vector<ProductInfo> products);

    void Initialize(std::vector<ProductDefinition> products, Listener listener) override;
    void Purchase(const std::string& productId) override;
    void FinishTransaction(const std::string& productId, const std::string& receipt) override;

    /// Called with each sheet when it opens; without one a purchase is cancelled, as nothing can ask.
    void SetSheetPresenter(std::function<void(const Sheet&)> presenter) { m_presenter = std::move(presenter); }
    const std::optional<Sheet>& OpenSheet() const { return m_sheet; }
    /// The player's answer to the open sheet.
    void AnswerSheet(SheetAnswer answer);
    /// Approves the oldest purchase that waits for approval; it arrives through onPurchase.
    bool ApproveDeferred();
    /// Switches the service off (or on again), as a device without a store account.
    void SetUnavailable(bool unavailable) { m_unavailable = unavailable; }

    static std::string FormatPrice(double price, const std::string& currency);
    static constexpr const char* NO_CHARGE_NOTICE = "This is a test store: no money is charged.";

private:
    struct Entry {
        std::string productId;
        std::string receipt;
    };

    const ProductInfo* Info(const std::string& id) const;
    const ProductDefinition* Definition(const std::string& id) const;
    bool IsDurable(const std::string& id) const;
    bool Owns(const std::string& id) const;
    std::string NewReceipt(const std::string& productId);
    void Complete(const std::string& productId);
    void LoadLedger();
    void SaveLedger() const;
    void Answer(std::function<void()> call) { m_queue.Post(std::move(call)); }

    MainThreadQueue& m_queue;
    std::filesystem::path m_ledgerFile;
    std::vector<ProductInfo> m_info;
    std::vector<ProductDefinition> m_definitions;
    Listener m_listener;
    bool m_initialized = false;
    bool m_unavailable = false;
    std::function<void(const Sheet&)> m_presenter;
    std::optional<Sheet> m_sheet;
    std::vector<std::string> m_awaitingApproval;
    std::vector<Entry> m_owned;
    std::vector<Entry> m_unfinished;
    unsigned m_receiptCounter = 0;
};

} // namespace Platform
