#pragma once
/// When an advert may be offered at a placement. Each timing slot names an ad type, the placements it
/// serves, a delay after start and push-back records that move its own or another slot's next trigger
/// later when an offer is shown or accepted. Next triggers are device local time and live in memory
/// only. The whole slot list may be replaced by the remote key "ad_timing_settings_v2"; after any
/// replacement, accepted or refused, every slot starts again from now plus its initial delay.

#include "engine/time/DateTime.h"
#include "features/ads/AdOfferTypes.h"
#include "features/remoteconfig/RemoteConfigData.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Tarn {

class FeatureManager;
class ITimeManager;

class AdOfferTimingConfig final : public RemoteConfigData {
public:
    using AdOfferTypes = Tarn::AdOfferTypes;
    static constexpr const char* REMOTE_CONFIG_KEY = "ad_timing_settings_v2";

    enum class AdSelectionType { FIRST_IN_LIST = 0, MOST_OVERDUE = 1 };
    /// Whether the ad feature could show an advert of this type now.
    using DelegateAdExclusionCheck = std::function<bool(AdOfferTypes)>;

    class TimingSlot : public Engine::Record {
    public:
        enum class ResetCondition { OFFER_SHOW = 0, OFFER_ACCEPT = 1 };

        struct PushBackRecord : Engine::Record {
            /// Empty: the slot itself.
            std::string target;
            ResetCondition condition = ResetCondition::OFFER_SHOW;
            float time = 60.f;
            void Fields(Engine::FieldVisitor& v) override {
                v.Field("target", target);
                v.Field("condition", condition);
                v.Field("time", time);
            }
        };

        TimingSlot() : pushBacks(1) {}
        void Fields(Engine::FieldVisitor& v) override;

        AdOfferTypes AdType() const { return adType; }
        const std::string& Id() const { return id; }
        AdOfferTimingConfig* TimingConfig() const { return m_timingConfigParent; }
        FeatureManager* Features() const;
        ITimeManager* TimeManager() const;

        bool IsDue(Engine::DateTime now) const { return now >= nextTrigger; }
        Engine::TimeSpan GetTimeTillDue(Engine::DateTime now) const { return nextTrigger - now; }
        bool HasPlacementSlot(const std::string& placementSlot) const;
        /// Moves the next trigger to now + seconds, never earlier than it already is.
        void PushBack(Engine::DateTime now, float pushSeconds);
        void ResetSlot(ResetCondition condition);
        /// The game presents this slot's offer.
        void OnOfferShown() { ResetSlot(ResetCondition::OFFER_SHOW); }
        /// The next completion of this slot's ad type, whatever its result, applies the accept records.
        void ListenForComplete() { m_listeningForComplete = true; }
        void RemoveAllListeners() { m_listeningForComplete = false; }
        bool IsListeningForComplete() const { return m_listeningForComplete; }
        void Init(Engine::DateTime now, AdOfferTimingConfig& timingConfig);
        bool Validate() const { return !placementSlots.empty(); }
        Engine::DateTime NextTrigger() const { return nextTrigger; }

        bool enabled = true;
        std::string id;
        AdOfferTypes adType = AdOfferTypes::INTERSTITIAL;
        std::vector<std::string> placementSlots;
        float initial = 0.f;
        std::vector<PushBackRecord> pushBacks;
        // Carried in the data; nothing reads them.
        float delayOffered = 0.f;
        float delayAccepted = 0.f;
        std::vector<std::string> linkedOffered;
        std::vector<std::string> linkedAccepted;

    private:
        friend class AdOfferTimingConfig;

        Engine::DateTime nextTrigger;
        AdOfferTimingConfig* m_timingConfigParent = nullptr;
        bool m_listeningForComplete = false;
    };

    AdOfferTimingConfig() = default;
    ~AdOfferTimingConfig() override;

    void Fields(Engine::FieldVisitor& v) override { v.Field("offerSlots", offerSlots); }

    void Init(ITimeManager* time, FeatureManager& featureManager);
    void InitSlots();

    TimingSlot* GetSlot(const std::string& id);
    bool HasOfferId(const std::string& id) const;
    bool HasOffersOfType(AdOfferTypes adType) const;
    /// (due, type) of an enabled slot; (false, NO_OFFER) otherwise.
    std::pair<bool, AdOfferTypes> IsOfferDue(const std::string& offerId);
    TimingSlot* GetNextAdOffer(const std::string& placementSlot, const DelegateAdExclusionCheck& check,
                               AdSelectionType selectionType);

    ITimeManager* Time() const { return m_time; }
    FeatureManager* Features() const { return m_featureManager; }
    Engine::DateTime Now() const;

    std::vector<TimingSlot> offerSlots;

protected:
    std::string RemoteConfigKey() const override { return REMOTE_CONFIG_KEY; }
    bool AutoApply() const override { return true; }
    bool Validate() override;
    void OnBeforeNewDataApplied() override;
    void OnAfterNewDataApplied() override { InitSlots(); }
    void OnNewDataRejected() override { InitSlots(); }

private:
    void OnAdComplete(const std::string&, const void*, const GameFeatureArgs& args);
    void StopListening();

    ITimeManager* m_time = nullptr;
    FeatureManager* m_featureManager = nullptr;
    bool m_listening = false;
};

} // namespace Tarn
