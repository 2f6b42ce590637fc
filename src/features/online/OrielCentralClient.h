#pragma once
/// The client of the game server. It fetches the server's time and any gift for this install at start
/// and then at most once an hour, backing off after failures (30 s times the attempts squared, at most
/// 15 minutes; 20 s when offline), and never while a lawn is being mowed. A fetched gift waits until the
/// home screen awards it with a dialog; the same gift fetched again is awarded again. It also posts the
/// support snapshot and builds the support page's address. With no server address it sends nothing.

#include "engine/records/Record.h"
#include "engine/scene/Tracked.h"
#include "features/online/NetWebRequest.h"
#include "features/online/OrlGameServerIO.h"
#include "framework/toolkit/ExponentialRetry.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class FrameTime;
class HttpClient;
} // namespace Engine

namespace Tarn {

class FeatureManager;
class GameSave;
class OnlineGameHost;
class TimeManager;

class OrielCentralClient : public Engine::Tracked {
public:
    static constexpr const char* USER_INFO_KEY = "CENTRAL_USER_INFO";
    static constexpr float REFRESH_INTERVAL_HOURS = 1.f;
    static constexpr float RETRY_BASE_SECONDS = 30.f;
    static constexpr float RETRY_MAX_SECONDS = 900.f;
    static constexpr float FIRST_FETCH_DELAY = 0.1f;
    static constexpr float OFFLINE_RETRY_SECONDS = 20.f;
    static constexpr double SUPPORT_TIMEOUT_SECONDS = 3.0;
    static constexpr int MAX_GIFT_NAMES = 5;
    static constexpr int MAX_GIFT_AMOUNT = 1'000'000;
    static constexpr const char* TERM_GIFT_TITLE = "GAME/GIFT_TITLE";
    static constexpr const char* TERM_GIFT_BODY = "GAME/GIFT_BODY";

    struct DataTypes {
        static std::vector<std::string> ALL_DATA() { return {"news", "events", "configs", "gifts", "commands"}; }
        static std::vector<std::string> JUST_TIME() { return {}; }
    };
    struct UserInfo : Engine::Record {
        std::string uid;
        void Fields(Engine::FieldVisitor& v) override { v.Field("uid", uid); }
    };
    struct ServerCommand : Engine::Record {
        std::string command;
        int64_t param = 0;
        void Fields(Engine::FieldVisitor& v) override {
            v.Field("command", command);
            v.Field("param", param);
        }
    };
    struct ServerCommandData : Engine::Record {
        std::vector<ServerCommand> commands;
        void Fields(Engine::FieldVisitor& v) override { v.Field("commands", commands); }
    };
    /// A gift: one catalogue item in the catalogue's JSON form.
    struct GiftItem : Engine::Record {
        struct CurrencyAmount : Engine::Record {
            std::string code;
            int32_t amount = 0;
            void Fields(Engine::FieldVisitor& v) override {
                v.Field("code", code);
                v.Field("amount", amount);
            }
        };
        struct Bundle : Engine::Record {
            std::vector<std::string> BundledItems;
            std::vector<CurrencyAmount> BundledCurrencyAmounts;
            void Fields(Engine::FieldVisitor& v) override {
                v.Field("BundledItems", BundledItems);
                v.Field("BundledCurrencyAmounts", BundledCurrencyAmounts);
            }
        };
        bool IsValidBundle() const {
            return !CatalogItemBundleInfo.BundledItems.empty() || !CatalogItemBundleInfo.BundledCurrencyAmounts.empty();
        }
        void Fields(Engine::FieldVisitor& v) override;

        bool exclude = false;
        std::string ItemId;
        std::string ItemClass;
        std::string path;
        std::vector<CurrencyAmount> PricesSerialised;
        Bundle CatalogItemBundleInfo;
        std::string CustomData;
        bool IsStackable = false;
        bool IsConsumable = false;
    };
    struct Services {
        FeatureManager* features = nullptr;
        GameSave* save = nullptr;
        TimeManager* time = nullptr;
        const Engine::FrameTime* frameTime = nullptr;
        Engine::HttpClient* http = nullptr;
        OnlineGameHost* host = nullptr;
        /// The server's base address; empty: no requests at all.
        std::string baseAddress;
        int version = 0;
    };
    using SupportCallback = std::function<void(std::optional<std::string> key)>;

    /// Every service must outlive the client.
    explicit OrielCentralClient(Services services);
    ~OrielCentralClient();

    void Init();
    /// Each frame, after the game states.
    void Update();
    void AwardGiftIfRequired();
    bool HasPendingGift() const { return m_pendingGift != nullptr; }
    /// `onComplete` is called exactly once: with the server's key, or with nothing after a failure or 3 s.
    void PostSupportData(SupportCallback onComplete);
    /// The support page with the light support record as a Base64 query.
    std::string SupportLinkAddress(const std::optional<std::string>& key, const std::string& baseUrl) const;
    void OpenSupportLink(const std::optional<std::string>& key, const std::string& baseUrl) const;
    /// The privacy page of the game's settings.
    static void OpenPrivacyPolicyLink();

    const std::string& GetUid() const { return m_userInfo.uid; }
    const UserInfo& GetUserProfile() const { return m_userInfo; }
    void ChangeUserProfile(const UserInfo& info);

    /// The next fetch starts as soon as none is in flight and the back-off allows, whatever the hour says.
    void RequestGiftingUpdate();
    /// Three taps within a second force a fetch.
    void TriggerGiftingUpdate();
    void RequestNetworkTimeUpdate();

    /// The gift description as the dialog shows it.
    std::string CreateGiftDescription(const GiftItem& gift) const;
    const ExponentialRetry& FetchRetry() const { return m_fetchRetry; }
    bool IsFetching() const { return m_serverReq != nullptr; }

private:
    void RequestServerUpdate(const std::vector<std::string>& dataTypes);
    void OnServerUpdate();
    void ApplyServerUpdate(const std::string& body, bool fresh);
    void HandleCommands(const OrlGameServerIO::ResponseFetch& response);
    void HandleGiftResponse(const OrlGameServerIO::ResponseFetch& response);
    /// The gift with what the game cannot award taken out; nothing when nothing is left.
    std::unique_ptr<GiftItem> CheckGift(GiftItem gift) const;
    void AwardGift(const GiftItem& gift);
    void UpdateSupportPost();
    void ReportError(const std::string& text);
    std::string Localise(const std::string& term) const;
    double UnscaledNow() const;

    Services m_services;
    UserInfo m_userInfo;
    std::unique_ptr<NetWebRequest> m_serverReq;
    ExponentialRetry m_fetchRetry;
    std::optional<Engine::DateTime> m_lastGotData;
    std::unique_ptr<GiftItem> m_pendingGift;
    bool m_forceFetch = false;
    std::optional<double> m_lastGiftingRequest;
    int m_giftingTaps = 0;
    double m_firstTapTime = 0.0;

    struct SupportPost {
        std::unique_ptr<NetWebRequest> request;
        Engine::DateTime started;
        SupportCallback onComplete;
    };
    std::vector<SupportPost> m_supportPosts;
};

} // namespace Tarn
