/*
 * Works out when each timing slot may offer an advert and which slot a placement gets. Init ties
 * the slots to a clock and to the event bus and gives them their first trigger; from then on
 * PushBack is the one way a trigger moves, and only to a later time. GetNextAdOffer reads the
 * triggers, while a completed advert on the bus applies the accept records of the slots that were
 * armed for it. Init has to come first, since without a clock Now() answers a default time.
 */
#include "features/ads/AdOfferTimingConfig.h"

#include "framework/core/FeatureManager.h"
#include "framework/core/GameFeatureEventTypes.h"
#include "framework/core/ITimeManager.h"
#include "framework/core/SharedFeatureKeys.h"

#include <algorithm>

namespace Tarn {

namespace {
// The smallest step of time: a slot must be at least this overdue to beat none.
constexpr double ONE_TICK_SECONDS = 0.0000001;
} // namespace

void AdOfferTimingConfig::TimingSlot::Fields(Engine::FieldVisitor& v) {
    v.Field("enabled", enabled);
    v.Field("id", id);
    v.Field("adType", adType);
    v.Field("placementSlots", placementSlots);
    v.Field("initial", initial);
    v.Field("pushBacks", pushBacks);
    v.Field("delayOffered", delayOffered);
    v.Field("delayAccepted", delayAccepted);
    v.Field("linkedOffered", linkedOffered);
    v.Field("linkedAccepted", linkedAccepted);
}

// Null until Init has given the slot its parent; TimeManager passes that null on.
FeatureManager* AdOfferTimingConfig::TimingSlot::Features() const {
    return m_timingConfigParent ? m_timingConfigParent->Features() : nullptr;
}

ITimeManager* AdOfferTimingConfig::TimingSlot::TimeManager() const {
    FeatureManager* features = Features();
    if (!features) return nullptr;
    ITimeManager* time = nullptr;
    features->GetSharedProperty<ITimeManager*>(SharedFeatureKeys::TIME_MANAGER, time);
    return time;
}

bool AdOfferTimingConfig::TimingSlot::HasPlacementSlot(const std::string& placementSlot) const {
    return std::find(placementSlots.begin(), placementSlots.end(), placementSlot) != placementSlots.end();
}

void AdOfferTimingConfig::TimingSlot::PushBack(Engine::DateTime now, float pushSeconds) {
    Engine::DateTime pushed = now + Engine::TimeSpan::FromSeconds(pushSeconds);
    // The later time wins, so pushes do not add up. With a trigger at second 100 and now at 50, a
    // push of 30 gives 80 and changes nothing, while a push of 60 gives 110 and is taken.
    if (pushed > nextTrigger) nextTrigger = pushed;
}

// Applies the records whose condition matches. A record with a target moves that slot instead of
// this one, and an id that no slot has is skipped. A default record, 60 seconds on OFFER_SHOW,
// keeps a slot shown at 12:00:00 from being due before 12:01:00 and does nothing on OFFER_ACCEPT.
void AdOfferTimingConfig::TimingSlot::ResetSlot(ResetCondition condition) {
    ITimeManager* time = TimeManager();
    // The shared clock comes first, then the parent's. With neither, the push is counted from the
    // slot's own trigger.
    Engine::DateTime now =
        time ? time->NowSystem() : (m_timingConfigParent ? m_timingConfigParent->Now() : nextTrigger);
    for (const PushBackRecord& record : pushBacks) {
        if (record.condition != condition) continue;
        TimingSlot* target = this;
        if (!record.target.empty())
            target = m_timingConfigParent ? m_timingConfigParent->GetSlot(record.target) : nullptr;
        if (target) target->PushBack(now, record.time);
    }
}

void AdOfferTimingConfig::TimingSlot::Init(Engine::DateTime now, AdOfferTimingConfig& timingConfig) {
    m_timingConfigParent = &timingConfig;
    // This goes through PushBack, so a trigger already later than now plus the initial delay
    // stays. With a trigger in the past and an initial delay of 0 the slot is due at once, since
    // IsDue accepts equality.
    PushBack(now, initial);
    RemoveAllListeners();
}

AdOfferTimingConfig::~AdOfferTimingConfig() {
    // The bus callback is bound to this object and must not outlast it.
    StopListening();
}

void AdOfferTimingConfig::Init(ITimeManager* time, FeatureManager& featureManager) {
    m_time = time;
    // A repeated Init with the same manager takes the new clock and starts the slots again, but
    // does not subscribe twice.
    if (m_featureManager != &featureManager) {
        // Must run before the pointer changes, because it unsubscribes through the old manager.
        StopListening();
        m_featureManager = &featureManager;
        // One subscription serves every slot, so slots may move when the list is replaced.
        featureManager.ListenForGameFeatureEvent(
            GameFeatureEventTypes::Ads::OnAdComplete,
            GameFeatureEventCallback::Bind(*this, &AdOfferTimingConfig::OnAdComplete));
        m_listening = true;
    }
    InitSlots();
}

void AdOfferTimingConfig::StopListening() {
    if (!m_listening || !m_featureManager) return;
    m_listening = false;
    m_featureManager->StopListeningForGameFeatureEvent(
        GameFeatureEventTypes::Ads::OnAdComplete,
        GameFeatureEventCallback::Bind(*this, &AdOfferTimingConfig::OnAdComplete));
}

Engine::DateTime AdOfferTimingConfig::Now() const {
    return m_time ? m_time->NowSystem() : Engine::DateTime();
}

void AdOfferTimingConfig::InitSlots() {
    // Read once, so all slots start from the same moment.
    Engine::DateTime now = Now();
    for (TimingSlot& slot : offerSlots)
        slot.Init(now, *this);
}

// Disarms the slots before new data is read into the list, so a completion awaited by an old slot
// is not credited to a new one.
void AdOfferTimingConfig::OnBeforeNewDataApplied() {
    for (TimingSlot& slot : offerSlots)
        slot.RemoveAllListeners();
}

bool AdOfferTimingConfig::Validate() {
    // An empty list passes. A single slot without a placement fails the whole list, even if that
    // slot is disabled.
    return std::all_of(offerSlots.begin(), offerSlots.end(), [](const TimingSlot& s) { return s.Validate(); });
}

// With duplicate ids the first slot wins. The pointer leads into the vector, so it must not be
// kept across a replacement of the list.
AdOfferTimingConfig::TimingSlot* AdOfferTimingConfig::GetSlot(const std::string& id) {
    for (TimingSlot& slot : offerSlots)
        if (slot.id == id) return &slot;
    return nullptr;
}

// Disabled slots do not count here, although GetSlot still finds them.
bool AdOfferTimingConfig::HasOfferId(const std::string& id) const {
    return std::any_of(offerSlots.begin(), offerSlots.end(),
                       [&](const TimingSlot& s) { return s.enabled && s.id == id; });
}

bool AdOfferTimingConfig::HasOffersOfType(AdOfferTypes adType) const {
    return std::any_of(offerSlots.begin(), offerSlots.end(),
                       [&](const TimingSlot& s) { return s.enabled && s.adType == adType; });
}

std::pair<bool, AdOfferTypes> AdOfferTimingConfig::IsOfferDue(const std::string& offerId) {
    TimingSlot* slot = GetSlot(offerId);
    if (!slot || !slot->enabled) return {false, AdOfferTypes::NO_OFFER};
    return {slot->IsDue(Now()), slot->adType};
}

AdOfferTimingConfig::TimingSlot* AdOfferTimingConfig::GetNextAdOffer(const std::string& placementSlot,
                                                                     const DelegateAdExclusionCheck& check,
                                                                     AdSelectionType selectionType) {
    Engine::DateTime now = Now();
    double best = ONE_TICK_SECONDS;
    TimingSlot* choice = nullptr;
    for (TimingSlot& slot : offerSlots) {
        if (!slot.enabled || !slot.HasPlacementSlot(placementSlot)) continue;
        // Despite the type's name, the check answers true for a type that may be offered. An empty
        // check lets every type through.
        if (check && !check(slot.adType)) continue;
        double tillDue = slot.GetTimeTillDue(now).TotalSeconds();
        // Negative means overdue, and exactly 0 counts as due. For slots at 3, -5, -20 and -20
        // seconds, FIRST_IN_LIST returns the second and MOST_OVERDUE the fourth, because an equal
        // value replaces the earlier choice.
        if (tillDue > 0.0 || tillDue > best) continue;
        if (selectionType == AdSelectionType::FIRST_IN_LIST) return &slot;
        choice = &slot;
        best = tillDue;
    }
    return choice;
}

void AdOfferTimingConfig::OnAdComplete(const std::string&, const void*, const GameFeatureArgs& args) {
    const auto* offer = args.GetArgsAsValidType<AdOfferArgs>();
    if (!offer) return;
    // Collected first: resetting one slot must not decide which others heard this completion.
    std::vector<size_t> heard;
    for (size_t i = 0; i < offerSlots.size(); ++i)
        if (offerSlots[i].m_listeningForComplete && offerSlots[i].adType == offer->adOfferType) {
            // Disarmed before any reset, so one arming answers one completion.
            offerSlots[i].m_listeningForComplete = false;
            heard.push_back(i);
        }
    // Positions are kept instead of pointers, and the bound is checked again in case the list has
    // become shorter.
    for (size_t i : heard)
        if (i < offerSlots.size()) offerSlots[i].ResetSlot(TimingSlot::ResetCondition::OFFER_ACCEPT);
}

} // namespace Tarn
