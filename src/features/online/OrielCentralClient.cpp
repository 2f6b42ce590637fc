/*
 * Runs one server fetch at a time from a per-frame Update, turns the answer into a clock
 * correction and a pending gift, and carries support posts alongside. Init comes first, as it
 * settles the uid that requests carry and the delay before the first fetch. Update then polls
 * m_serverReq; a finished request passes through OnServerUpdate to ApplyServerUpdate, which leaves
 * a checked gift in m_pendingGift until AwardGiftIfRequired takes it. Timed, forced and time-only
 * requests share the back-off in m_fetchRetry. Support posts keep their own list and timeout, so
 * they neither wait for a fetch nor delay one.
 */
#include "features/online/OrielCentralClient.h"

#include "engine/base/Base64.h"
#include "engine/base/Guid.h"
#include "engine/base/Random.h"
#include "engine/records/Json.h"
#include "engine/records/JsonValue.h"
#include "engine/time/FrameTime.h"
#include "features/analytics/AnalyticsFeature.h"
#include "features/common/FeatureDialogs.h"
#include "features/online/OnlineGameHost.h"
#include "features/online/SupportData.h"
#include "features/online/SupportLogging.h"
#include "framework/core/FeatureManager.h"
#include "framework/core/GameSave.h"
#include "framework/core/GameTarn.h"
#include "framework/core/Logging.h"
#include "framework/core/NativeUtils.h"
#include "framework/core/TimeManager.h"
#include "framework/toolkit/ExtensionsTime.h"

#include <algorithm>

namespace Tarn {

namespace {

constexpr const char* EVENT_CRASH_REPORTED = "OnCrashReported";
constexpr const char* EVENT_FETCH_FAILED = "orl_fetch_failed";
constexpr const char* GIFT_CLASS_BUNDLE = "bundle";
// The one currency code that CreateGiftDescription prints; other known currencies are still
// awarded, but without a line in the dialog.
constexpr const char* SOFT_CURRENCY = "CH";
// Seconds of unscaled time, counted from the last RequestGiftingUpdate, during which taps are
// ignored.
constexpr double GIFTING_REQUEST_COOLDOWN = 20.0;
constexpr double GIFTING_TAP_WINDOW = 1.0;
constexpr int GIFTING_TAPS = 3;

// The fallback is a static because the constructor hands this reference on to m_fetchRetry, so it
// has to stay valid after the call returns.
const Engine::FrameTime& TimeOf(const OrielCentralClient::Services& services) {
    static const Engine::FrameTime s_still;
    return services.frameTime ? *services.frameTime : s_still;
}

} // namespace

// These names are the JSON keys both for reading the server's gift and for the text passed to the
// host in AwardGift, so renaming one changes both ends.
void OrielCentralClient::GiftItem::Fields(Engine::FieldVisitor& v) {
    v.Field("exclude", exclude);
    v.Field("ItemId", ItemId);
    v.Field("ItemClass", ItemClass);
    v.Field("path", path);
    v.Field("PricesSerialised", PricesSerialised);
    v.Field("CatalogItemBundleInfo", CatalogItemBundleInfo);
    v.Field("CustomData", CustomData);
    v.Field("IsStackable", IsStackable);
    v.Field("IsConsumable", IsConsumable);
}

// m_services is declared before m_fetchRetry and so is initialised first; TimeOf has to read the
// member, since the parameter has already been moved from.
OrielCentralClient::OrielCentralClient(Services services)
    : m_services(std::move(services)), m_fetchRetry(TimeOf(m_services), RETRY_BASE_SECONDS, RETRY_MAX_SECONDS) {}

OrielCentralClient::~OrielCentralClient() = default;

void OrielCentralClient::Init() {
    // Drops a fetch left over from before, so that its answer cannot arrive after the profile has
    // been loaded again.
    m_serverReq.reset();
    std::string stored = m_services.save ? m_services.save->GetStringValue(USER_INFO_KEY) : std::string();
    std::unique_ptr<UserInfo> loaded = stored.empty() ? nullptr : GameSave::LoadJsonOrNew<UserInfo>(stored);
    // A stored record counts only if its uid has the form of a GUID; a blank or damaged one is
    // replaced by a new id below.
    if (loaded && Engine::IsGuid(loaded->uid)) {
        m_userInfo = *loaded;
    } else {
        // Seeded from the injected clock, so a run on simulated time makes the same id, and the game's own
        // random stream is left alone.
        int64_t ticks = m_services.time ? m_services.time->NowSystem().Ticks() : 0;
        // Folds the 64-bit tick count into 32 bits so that both halves affect the seed: a high
        // half of 5 and a low half of 3 give 6.
        Engine::Random random(static_cast<int32_t>(ticks ^ (ticks >> 32)));
        UserInfo fresh;
        fresh.uid = Engine::NewGuid(random);
        // Goes through ChangeUserProfile so that the new id is saved at once and the next Init
        // finds it again.
        ChangeUserProfile(fresh);
    }
    m_fetchRetry.SetDelaySecs(FIRST_FETCH_DELAY);
}

void OrielCentralClient::ChangeUserProfile(const UserInfo& info) {
    m_userInfo = info;
    if (m_services.save) m_services.save->SetJsonStringValue(USER_INFO_KEY, m_userInfo);
}

double OrielCentralClient::UnscaledNow() const {
    return TimeOf(m_services).UnscaledTime();
}

void OrielCentralClient::Update() {
    // Stands before the early returns so that support callbacks and their timeout still run while
    // mowing or while a fetch is in flight.
    UpdateSupportPost();
    if (m_services.baseAddress.empty() || !m_services.http) return;
    // This also holds back a finished answer: it stays in m_serverReq and is handled on the first
    // update after the mowing ends.
    if (m_services.host && m_services.host->IsMowing()) return;
    if (m_serverReq) {
        if (m_serverReq->IsComplete()) OnServerUpdate();
        // Returns even when the answer was just handled, so a following request starts on a later
        // update at the earliest.
        return;
    }
    // The hour applies only after a success and without a forced fetch. 59 minutes after a success
    // this returns, at 61 it goes on; a forced fetch skips the hour but still has to pass CanRetry
    // below.
    if (!m_forceFetch && m_lastGotData && m_services.time) {
        Engine::TimeSpan since = m_services.time->NowSystem() - *m_lastGotData;
        // A device clock moved back reads as a fresh success; it waits no longer than the hour.
        if (since.Ticks() >= 0 && since.TotalHours() <= REFRESH_INTERVAL_HOURS) return;
    }
    if (m_fetchRetry.CanRetry()) RequestServerUpdate(DataTypes::ALL_DATA());
}

void OrielCentralClient::RequestServerUpdate(const std::vector<std::string>& dataTypes) {
    // The joined list serves the log only; the request carries the vector itself. A time-only
    // request therefore logs an empty list.
    std::string joined;
    for (const std::string& type : dataTypes)
        joined += (joined.empty() ? "" : ",") + type;
    SupportLogging::Shared().Log("RequestServerUpdate " + joined);
    OrlGameServerIO::RequestFetch request;
    request.dataTypes = dataTypes;
    request.AddSelector(ClientSelectionParams::KEY_SKU, "google")
        .AddSelector(ClientSelectionParams::KEY_UID, m_userInfo.uid)
        .AddSelector(ClientSelectionParams::KEY_VERSION, std::to_string(m_services.version));
    m_fetchRetry.DoAttempt();
    // The force is used up by sending, not by succeeding; if this request fails, later attempts
    // follow the usual timing again.
    m_forceFetch = false;
    m_serverReq = std::make_unique<NetWebRequest>();
    m_serverReq->SendWebRequest(*m_services.http, m_services.baseAddress + OrlGameServerIO::PATH_FETCH, request);
    SupportLogging::Shared().Log("RequestServerUpdate: Sending Request");
}

void OrielCentralClient::OnServerUpdate() {
    // Taking the request out of the member first marks the client as idle, whichever way this
    // method returns, while the local keeps the request alive for reading.
    std::unique_ptr<NetWebRequest> request = std::move(m_serverReq);
    if (std::optional<std::string> body = request->GetData()) {
        SupportLogging::Shared().Log("RequestServerUpdate: Got Update ");
        ApplyServerUpdate(*body, true);
        m_fetchRetry.Success();
        if (m_services.time) m_lastGotData = m_services.time->NowSystem();
        return;
    }
    std::string error = request->Error();
    SupportLogging::Shared().Log("Error Getting ServerUpdate: " + error);
    // A failed request may still have brought a response date, which is good enough to set the
    // clock; otherwise the time manager is asked to try its own source again.
    if (m_services.time) {
        if (std::optional<Engine::DateTime> date = request->GetResponseDate()) {
            SupportLogging::Shared().Log("RequestServerUpdate: Used Response Date");
            m_services.time->SyncServerTime(*date);
        } else {
            m_services.time->RetryFetchNetworkTime();
        }
    }
    if (AnalyticsFeature* analytics =
            m_services.features ? m_services.features->GetFeature<AnalyticsFeature>() : nullptr)
        analytics->LogEvent(EVENT_FETCH_FAILED);
    ReportError("OrielCentral FetchError " + error);
    // Being offline says nothing about the server's state, so the wait is a flat 20 s in place of
    // the back-off that grows with the attempts.
    if (request->GetSpecialErrorCode() == NetWebRequest::SpecialErrorCode::PROBABLY_OFFLINE)
        m_fetchRetry.SetDelaySecs(OFFLINE_RETRY_SECONDS);
}

void OrielCentralClient::ReportError(const std::string& text) {
    if (m_services.features) m_services.features->BroadcastGameFeatureEvent(EVENT_CRASH_REPORTED, this, text);
}

void OrielCentralClient::ApplyServerUpdate(const std::string& body, bool fresh) {
    OrlGameServerIO::ResponseFetch response;
    if (!Engine::FromJson(body, response, Engine::ReadMode::Lenient)) {
        // Only the first 2000 characters are kept, which bounds the size of the log entry and of
        // the broadcast text.
        std::string text = "OrielCentral Error Deserializing " + body.substr(0, 2000);
        SupportLogging::Shared().Log(text);
        ReportError(text);
        return;
    }
    // Only a fresh answer may set the clock, since the time in an older one would already have
    // passed. A serverTime of 0 is the field's default and means that none was sent; other values
    // are milliseconds.
    if (fresh && response.serverTime > 0 && m_services.time)
        m_services.time->SyncServerTime(ExtensionsTime::JsMillisecondsToDateTime(response.serverTime));
    HandleCommands(response);
    HandleGiftResponse(response);
}

void OrielCentralClient::HandleCommands(const OrlGameServerIO::ResponseFetch& response) {
    // An item's data is JSON text inside the JSON answer, so it needs a second parse of its own.
    // The gifts are read the same way.
    std::optional<std::string> data = response.GetData("commands");
    if (!data || data->empty()) return;
    ServerCommandData commands;
    if (!Engine::FromJson(*data, commands, Engine::ReadMode::Lenient)) return;
    // The known commands ("dontFetch", "cancelEvents") are read and acted on by none of this game's flows.
    for (const ServerCommand& command : commands.commands)
        if (!command.command.empty()) Logging::LogIfDebug("OrielCentral command " + command.command);
}

void OrielCentralClient::HandleGiftResponse(const OrlGameServerIO::ResponseFetch& response) {
    std::optional<std::string> data = response.GetData("gifts");
    if (!data || data->empty()) return;
    GiftItem gift;
    if (!Engine::FromJson(*data, gift, Engine::ReadMode::Lenient)) {
        Logging::LogWarning("OrielCentral: the gift is not readable; ignored");
        return;
    }
    // A gift that fails the check leaves an earlier pending one in place; a good one replaces it,
    // so at most one gift waits at a time.
    if (std::unique_ptr<GiftItem> checked = CheckGift(std::move(gift))) m_pendingGift = std::move(checked);
}

// Works on its own copy of the gift and filters currencies and items against what the host knows.
// Without a host nothing can be verified, so there is no gift.
std::unique_ptr<OrielCentralClient::GiftItem> OrielCentralClient::CheckGift(GiftItem gift) const {
    OnlineGameHost* host = m_services.host;
    if (!host || !gift.IsValidBundle()) return nullptr;
    auto& currencies = gift.CatalogItemBundleInfo.BundledCurrencyAmounts;
    // A currency entry outside 1 to 1,000,000 is removed whole, whereas an item count outside that
    // range is clamped further down.
    std::erase_if(currencies, [&](const GiftItem::CurrencyAmount& amount) {
        bool good = host->IsKnownCurrency(amount.code) && amount.amount > 0 && amount.amount <= MAX_GIFT_AMOUNT;
        if (!good)
            Logging::LogWarning("OrielCentral: gift currency " + amount.code + " " + std::to_string(amount.amount) +
                                " left out");
        return !good;
    });
    // Counts of the bundled items travel by index in the custom data; unknown items go with their counts.
    std::vector<int64_t> counts;
    // Custom data that does not parse, or has no itemAmounts array, leaves the counts empty, and
    // each kept item then gets a count of 1.
    if (std::optional<Engine::JsonValue> custom = Engine::JsonValue::Parse(gift.CustomData)) {
        const Engine::JsonValue& amounts = (*custom)["itemAmounts"];
        for (size_t i = 0; amounts.IsArray() && i < amounts.Size(); ++i)
            counts.push_back(amounts[i].AsInt(1));
    }
    std::vector<std::string> items;
    std::vector<int64_t> keptCounts;
    // Items and counts are filtered together to keep their indexes aligned. With items A, X, B,
    // counts 2, 5, 3 and X unknown, the result is A, B with 2, 3; dropping X alone would give B
    // the count 5.
    for (size_t i = 0; i < gift.CatalogItemBundleInfo.BundledItems.size(); ++i) {
        const std::string& id = gift.CatalogItemBundleInfo.BundledItems[i];
        if (!host->ItemDisplayName(id)) {
            Logging::LogWarning("OrielCentral: gift item " + id + " is not in the catalogue; left out");
            continue;
        }
        items.push_back(id);
        // A missing count becomes 1, as does 0 or a negative one; 2,000,000 becomes 1,000,000.
        keptCounts.push_back(std::clamp<int64_t>(i < counts.size() ? counts[i] : 1, 1, MAX_GIFT_AMOUNT));
    }
    gift.CatalogItemBundleInfo.BundledItems = items;
    std::string amounts;
    for (int64_t count : keptCounts)
        amounts += (amounts.empty() ? "" : ",") + std::to_string(count);
    // Replaces the custom data entirely, so any other keys the server put there are gone from the
    // awarded gift.
    gift.CustomData = "{\"itemAmounts\":[" + amounts + "]}";
    // A gift that is no item of the catalogue only hands over what it holds.
    if (!host->ItemDisplayName(gift.ItemId)) gift.ItemClass = GIFT_CLASS_BUNDLE;
    gift.PricesSerialised.clear();
    // Checked a second time because the filters above may have removed everything the first check
    // saw.
    if (!gift.IsValidBundle()) return nullptr;
    return std::make_unique<GiftItem>(std::move(gift));
}

void OrielCentralClient::AwardGiftIfRequired() {
    if (!m_pendingGift) return;
    // The pending gift is cleared before the award, so a call made from within the award finds
    // nothing left to give.
    std::unique_ptr<GiftItem> gift = std::move(m_pendingGift);
    AwardGift(*gift);
}

std::string OrielCentralClient::Localise(const std::string& term) const {
    FeatureDialogs* dialogs = nullptr;
    if (m_services.features)
        m_services.features->GetSharedProperty<FeatureDialogs*>(FeatureDialogs::SHARED_PROPERTY, dialogs);
    // Without the dialogs feature the term itself is returned, so callers always have some text.
    return dialogs ? dialogs->Localise(term) : term;
}

void OrielCentralClient::AwardGift(const GiftItem& gift) {
    OnlineGameHost* host = m_services.host;
    if (!host) return;
    // Fields is not a const method, so the JSON is written from a copy that can be visited.
    GiftItem copy = gift;
    // The award comes before the dialog, so the player has the gift even if the dialog is never
    // answered or cannot be shown.
    host->AwardGift(Engine::ToJson(copy));
    // Counts currency entries, not their amounts: 500 of one currency and 20 of another make two
    // TallyCash calls. The lambda holds the number by value because the gift is gone by the time
    // the dialog is answered.
    size_t tallies = gift.CatalogItemBundleInfo.BundledCurrencyAmounts.size();
    auto tally = [host, tallies] {
        for (size_t i = 0; i < tallies; ++i)
            host->TallyCash();
    };
    FeatureDialogs* dialogs = nullptr;
    if (m_services.features)
        m_services.features->GetSharedProperty<FeatureDialogs*>(FeatureDialogs::SHARED_PROPERTY, dialogs);
    if (!dialogs) {
        tally();
        return;
    }
    GenericDialog dialog;
    dialog.title = dialogs->Localise(TERM_GIFT_TITLE);
    dialog.message = CreateGiftDescription(gift);
    dialog.yes = "Tarn/OK";
    // Title and message are finished text by now, translated here and in CreateGiftDescription, so
    // the dialog must not look them up as terms.
    dialog.localiseTitle = false;
    dialog.localiseMessage = false;
    dialog.onResult = [tally](DialogAnswer) { tally(); };
    dialogs->ShowGeneric(std::move(dialog));
}

std::string OrielCentralClient::CreateGiftDescription(const GiftItem& gift) const {
    std::string text = Localise(TERM_GIFT_BODY) + "\n";
    for (const GiftItem::CurrencyAmount& amount : gift.CatalogItemBundleInfo.BundledCurrencyAmounts)
        if (amount.code == SOFT_CURRENCY && amount.amount >= 1)
            text += "<sprite=0>" + std::to_string(amount.amount) + "\n";
    int names = 0;
    for (const std::string& id : gift.CatalogItemBundleInfo.BundledItems) {
        // Looked up again because this method is public and may be given a gift that never went
        // through CheckGift.
        std::optional<std::string> name = m_services.host ? m_services.host->ItemDisplayName(id) : std::nullopt;
        if (!name) continue;
        text += *name + "\n";
        if (++names == MAX_GIFT_NAMES) {
            text += "...";
            break;
        }
    }
    return text;
}

void OrielCentralClient::PostSupportData(SupportCallback onComplete) {
    if (m_services.baseAddress.empty() || !m_services.http || !m_services.host) {
        // With no way to send, the callback runs before this method returns, so the caller must be
        // ready for it by then.
        onComplete(std::nullopt);
        return;
    }
    SupportData data;
    data.Gather(m_userInfo.uid, *m_services.host, m_services.features);
    OrlGameServerIO::RequestSubmit submit;
    submit.uid = m_userInfo.uid;
    submit.dataValue = data.ToJsonText();
    SupportPost post;
    post.request = std::make_unique<NetWebRequest>();
    post.request->SendWebRequest(*m_services.http, m_services.baseAddress + OrlGameServerIO::PATH_SUBMIT, submit);
    post.started = m_services.time ? m_services.time->NowSystem() : Engine::DateTime();
    post.onComplete = std::move(onComplete);
    m_supportPosts.push_back(std::move(post));
}

// Settles each post that is answered or timed out. The outer optional says whether there is an
// outcome yet, the inner one whether it holds a key, so an engaged outer with an empty inner means
// failure.
void OrielCentralClient::UpdateSupportPost() {
    for (size_t i = 0; i < m_supportPosts.size();) {
        SupportPost& post = m_supportPosts[i];
        std::optional<std::optional<std::string>> answer;
        // Completion is tested before the timeout, so an answer first seen after 3 s still counts
        // if the post has not been given up yet.
        if (post.request->IsComplete()) {
            OrlGameServerIO::ResponseSubmit response;
            std::optional<std::string> body = post.request->GetData();
            bool read = body && !body->empty() && Engine::FromJson(*body, response, Engine::ReadMode::Lenient);
            answer = read && !response.key.empty() ? std::optional<std::string>(response.key) : std::nullopt;
        } else if (m_services.time &&
                   (m_services.time->NowSystem() - post.started).TotalSeconds() > SUPPORT_TIMEOUT_SECONDS) {
            answer = std::optional<std::string>();
        }
        if (!answer) {
            ++i;
            continue;
        }
        SupportCallback callback = std::move(post.onComplete);
        // The callback is moved out and the entry erased before the call, because the callback may
        // post again and reallocate the list, leaving the reference to the entry dangling. The
        // index stays put, as the next entry slides into its place.
        m_supportPosts.erase(m_supportPosts.begin() + static_cast<std::ptrdiff_t>(i));
        callback(*answer);
    }
}

std::string OrielCentralClient::SupportLinkAddress(const std::optional<std::string>& key,
                                                   const std::string& baseUrl) const {
    SupportDataLight light;
    light.Gather();
    light.uid = m_userInfo.uid;
    // A missing key is sent as an empty string, so the page opens with the light record even when
    // the post brought no key.
    light.extraDataKey = key.value_or("");
    return baseUrl + "?user_info=" + Engine::Base64Encode(std::string_view(Engine::ToJson(light)));
}

void OrielCentralClient::OpenSupportLink(const std::optional<std::string>& key, const std::string& baseUrl) const {
    std::string address = SupportLinkAddress(key, baseUrl);
    NativeUtils::OpenUrl(address, address);
}

void OrielCentralClient::OpenPrivacyPolicyLink() {
    const Tarn::GameSettings* settings = GameTarn::GameSettings();
    if (!settings || settings->PrivacyUrl().empty()) return;
    NativeUtils::OpenUrl(settings->PrivacyUrl(), settings->PrivacyUrl());
}

// Sends nothing itself: the flag waits for Update, for instance until mowing ends. Setting the
// time also starts the 20 s during which taps are ignored.
void OrielCentralClient::RequestGiftingUpdate() {
    m_lastGiftingRequest = UnscaledNow();
    m_forceFetch = true;
}

// The window runs from the first tap, not between taps. Taps at 0.0, 0.4 and 0.9 s force a fetch;
// if the third comes at 1.0 s the count returns to 0, and the tap after it counts as the first.
void OrielCentralClient::TriggerGiftingUpdate() {
    double now = UnscaledNow();
    if (m_lastGiftingRequest && now - *m_lastGiftingRequest < GIFTING_REQUEST_COOLDOWN) return;
    if (m_giftingTaps == 0) {
        m_giftingTaps = 1;
        m_firstTapTime = now;
        return;
    }
    if (now - m_firstTapTime >= GIFTING_TAP_WINDOW) {
        m_giftingTaps = 0;
        return;
    }
    if (++m_giftingTaps >= GIFTING_TAPS) {
        m_giftingTaps = 0;
        RequestGiftingUpdate();
    }
}

void OrielCentralClient::RequestNetworkTimeUpdate() {
    if (m_serverReq || !m_fetchRetry.CanRetry()) {
        SupportLogging::Shared().Log("RequestNetworkTimeUpdate Ignored, already request or retry limit " +
                                     std::to_string(m_fetchRetry.NumAttempts()));
        return;
    }
    SupportLogging::Shared().Log("RequestNetworkTimeUpdate");
    // Asks for no data types, since the answer's serverTime alone sets the clock in
    // ApplyServerUpdate.
    if (!m_services.baseAddress.empty() && m_services.http) RequestServerUpdate(DataTypes::JUST_TIME());
}

} // namespace Tarn
