/*
 * Simulates purchases with a product table, a sheet and a ledger file. Initialize matches the
 * caller's definitions with the table, and its answer must have been delivered before Purchase can
 * open a sheet. The single open sheet waits until AnswerSheet completes, cancels or defers the
 * purchase; a deferred one waits for ApproveDeferred. Both ways to buy end in Complete, which
 * records the entry, saves the ledger and posts onPurchase. The entry stays unfinished, and a
 * later Initialize delivers it again, until FinishTransaction removes it.
 */
#include "platform/desktop/DesktopStore.h"

#include "platform/desktop/AtomicFile.h"

#include "engine/base/Guid.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>

namespace Platform {

using Json = nlohmann::json;

std::optional<std::vector<DesktopStore::ProductInfo>> DesktopStore::ParseProductTable(const std::string& json,
                                                                                      std::string& error) {
    Json doc = Json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("products") || !doc["products"].is_array()) {
        error = "expected an object with a list \"products\"";
        return std::nullopt;
    }
    std::vector<ProductInfo> products;
    for (const Json& p : doc["products"]) {
        // One bad product rejects the whole table. is_object() comes first because value() throws
        // on anything else.
        if (!p.is_object() || !p.value("id", Json()).is_string() || !p.value("title", Json()).is_string() ||
            !p.value("price", Json()).is_number()) {
            error = "each product needs a text \"id\", a text \"title\" and a number \"price\"";
            return std::nullopt;
        }
        ProductInfo info{p["id"].get<std::string>(), p["title"].get<std::string>(), p["price"].get<double>()};
        // A missing or non-text currency is no error and leaves the default EUR.
        if (p.contains("currency") && p["currency"].is_string()) info.currency = p["currency"].get<std::string>();
        products.push_back(std::move(info));
    }
    return products;
}

DesktopStore::DesktopStore(MainThreadQueue& queue, std::filesystem::path ledgerFile, std::vector<ProductInfo> products)
    : m_queue(queue), m_ledgerFile(std::move(ledgerFile)), m_info(std::move(products)) {
    // Runs before any definitions are known, so entries are kept whether or not their product is
    // defined later.
    LoadLedger();
}

std::string DesktopStore::FormatPrice(double price, const std::string& currency) {
    // Two decimals, then the currency: 4.5 with EUR gives "4.50 EUR".
    return fmt::format("{:.2f} {}", price, currency);
}

void DesktopStore::Initialize(std::vector<ProductDefinition> products, Listener listener) {
    m_definitions = std::move(products);
    m_listener = std::move(listener);
    if (m_unavailable) {
        Answer([this] {
            if (m_listener.onInitializeFailed)
                m_listener.onInitializeFailed(InitFailure::PurchasingUnavailable, "the store is switched off");
        });
        return;
    }
    std::vector<Product> answer;
    for (const ProductDefinition& d : m_definitions) {
        Product p;
        p.id = d.id;
        p.type = d.type;
        // A defined product that the table lacks is still part of the answer; its title and price
        // are just not filled in.
        if (const ProductInfo* info = Info(d.id)) {
            p.availableToPurchase = true;
            p.title = info->title;
            p.price = info->price;
            p.isoCurrencyCode = info->currency;
            p.priceText = FormatPrice(info->price, info->currency);
        }
        // Durables carry their receipt in the product list, so the game learns of ownership from
        // earlier runs even after the transaction was finished.
        if (d.type != ProductType::Consumable)
            for (const Entry& e : m_owned)
                if (e.productId == d.id) p.receipt = e.receipt;
        answer.push_back(std::move(p));
    }
    std::vector<Entry> unfinished = m_unfinished;
    Answer([this, answer = std::move(answer), unfinished] {
        // Set only when the answer is delivered, so a Purchase made before that fails with
        // PurchasingUnavailable.
        m_initialized = true;
        if (m_listener.onInitialized) m_listener.onInitialized(answer);
        // What an earlier run bought and never finished comes again, after the product list.
        for (const Entry& e : unfinished)
            Answer([this, e] {
                if (m_listener.onPurchase) m_listener.onPurchase(e.productId, e.receipt);
            });
    });
}

void DesktopStore::Purchase(const std::string& productId) {
    auto fail = [this, productId](PurchaseFailure why) {
        Answer([this, productId, why] {
            if (m_listener.onPurchaseFailed) m_listener.onPurchaseFailed(productId, why);
        });
    };
    if (!m_initialized || m_unavailable) return fail(PurchaseFailure::PurchasingUnavailable);
    const ProductInfo* info = Info(productId);
    // The product must be known on both sides, the price table and the definitions given to
    // Initialize.
    if (!info || !Definition(productId)) return fail(PurchaseFailure::ProductUnavailable);
    if (m_sheet) return fail(PurchaseFailure::ExistingPurchasePending);
    // Checked only for durables; a consumable may be bought again while earlier purchases of it
    // are unfinished.
    if (IsDurable(productId) && Owns(productId)) return fail(PurchaseFailure::DuplicateTransaction);
    m_sheet = Sheet{productId, info->title, FormatPrice(info->price, info->currency), NO_CHARGE_NOTICE};
    if (!m_presenter) {
        Engine::Log::Warningf("Store: no purchase sheet can be shown for {}; cancelled", productId);
        // Goes through the normal cancel path, so the sheet is cleared and the game still hears
        // UserCancelled.
        AnswerSheet(SheetAnswer::Cancel);
        return;
    }
    Sheet shown = *m_sheet;
    Answer([this, shown] {
        if (m_presenter) m_presenter(shown);
    });
}

void DesktopStore::AnswerSheet(SheetAnswer answer) {
    if (!m_sheet) return;
    // Copied before the reset, which destroys the sheet's own string. The sheet is closed first so
    // that the next purchase is not refused as pending.
    std::string id = m_sheet->productId;
    m_sheet.reset();
    switch (answer) {
    case SheetAnswer::Buy:
        Complete(id);
        return;
    case SheetAnswer::Cancel:
        Answer([this, id] {
            if (m_listener.onPurchaseFailed) m_listener.onPurchaseFailed(id, PurchaseFailure::UserCancelled);
        });
        return;
    case SheetAnswer::AskLater:
        // Reported as a failure for now; the id waits in memory and is not part of the ledger.
        m_awaitingApproval.push_back(id);
        Answer([this, id] {
            if (m_listener.onPurchaseFailed) m_listener.onPurchaseFailed(id, PurchaseFailure::Deferred);
        });
        return;
    }
}

bool DesktopStore::ApproveDeferred() {
    if (m_awaitingApproval.empty()) return false;
    std::string id = m_awaitingApproval.front();
    m_awaitingApproval.erase(m_awaitingApproval.begin());
    Complete(id);
    return true;
}

void DesktopStore::Complete(const std::string& productId) {
    Entry bought{productId, NewReceipt(productId)};
    m_unfinished.push_back(bought);
    if (IsDurable(productId)) m_owned.push_back(bought);
    // Saved before the purchase is posted, so one that this run never gets to deliver can come
    // again at the next Initialize.
    SaveLedger();
    Answer([this, bought] {
        if (m_listener.onPurchase) m_listener.onPurchase(bought.productId, bought.receipt);
    });
}

void DesktopStore::FinishTransaction(const std::string& productId, const std::string& receipt) {
    // Both must match, as two purchases of one consumable differ only in the receipt. An unknown
    // pair, such as one finished twice, changes nothing.
    auto it = std::find_if(m_unfinished.begin(), m_unfinished.end(),
                           [&](const Entry& e) { return e.productId == productId && e.receipt == receipt; });
    if (it == m_unfinished.end()) return;
    m_unfinished.erase(it);
    SaveLedger();
}

const DesktopStore::ProductInfo* DesktopStore::Info(const std::string& id) const {
    for (const ProductInfo& p : m_info)
        if (p.id == id) return &p;
    return nullptr;
}

const StoreService::ProductDefinition* DesktopStore::Definition(const std::string& id) const {
    for (const ProductDefinition& d : m_definitions)
        if (d.id == id) return &d;
    return nullptr;
}

bool DesktopStore::IsDurable(const std::string& id) const {
    const ProductDefinition* d = Definition(id);
    return d && d->type != ProductType::Consumable;
}

bool DesktopStore::Owns(const std::string& id) const {
    return std::any_of(m_owned.begin(), m_owned.end(), [&](const Entry& e) { return e.productId == id; });
}

std::string DesktopStore::NewReceipt(const std::string& productId) {
    // The time and a counter keep receipts unique even if two games share a seed.
    static Engine::Random s_random(
        static_cast<int32_t>(std::chrono::steady_clock::now().time_since_epoch().count() & 0x7fffffff));
    // The counter starts at 1 for each store object and is not saved; across runs it is the GUID
    // that tells receipts apart.
    return fmt::format("desktop:{}:{}:{}", productId, Engine::NewGuid(s_random), ++m_receiptCounter);
}

void DesktopStore::LoadLedger() {
    std::optional<std::string> text = AtomicFile::Read(m_ledgerFile);
    if (!text) return;
    Json doc = Json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Engine::Log::Errorf("Store: {} is not readable; purchases made earlier are not restored",
                            m_ledgerFile.string());
        return;
    }
    auto read = [&](const char* name, std::vector<Entry>& into) {
        if (!doc.contains(name) || !doc[name].is_array()) return;
        // A malformed entry is skipped and the others in the list are still read.
        for (const Json& e : doc[name])
            if (e.is_object() && e.value("productId", Json()).is_string() && e.value("receipt", Json()).is_string())
                into.push_back({e["productId"].get<std::string>(), e["receipt"].get<std::string>()});
    };
    read("owned", m_owned);
    read("unfinished", m_unfinished);
}

void DesktopStore::SaveLedger() const {
    auto list = [](const std::vector<Entry>& entries) {
        // Starting from Json::array() makes an empty list come out as [] rather than null.
        Json out = Json::array();
        for (const Entry& e : entries)
            out.push_back({{"productId", e.productId}, {"receipt", e.receipt}});
        return out;
    };
    Json doc = {{"owned", list(m_owned)}, {"unfinished", list(m_unfinished)}};
    AtomicFile::Write(m_ledgerFile, doc.dump(2));
}

} // namespace Platform
