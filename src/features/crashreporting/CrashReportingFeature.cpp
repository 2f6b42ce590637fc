/*
 * Routes three broadcast events to the reporting calls that a derived class supplies. Init and the
 * destructor walk the same table, so a new event needs a row there and a larger array size, and
 * both ends follow. Arguments of an unexpected type are ignored.
 */
#include "features/crashreporting/CrashReportingFeature.h"

#include "framework/core/AnalyticsEventTypes.h"
#include "framework/core/FeatureManager.h"
#include "framework/core/GameFeatureEventTypes.h"

#include <array>

namespace Tarn {

const std::array<CrashReportingFeature::Subscription, 3>& CrashReportingFeature::Subscriptions() {
    static const std::array<Subscription, 3> s_subscriptions = {{
        {AnalyticsEventTypes::EVENT_SCREEN_OPENED, &CrashReportingFeature::OnScreenOpened},
        {GameFeatureEventTypes::Analytics::OnExceptionReported, &CrashReportingFeature::OnExceptionReported},
        {GameFeatureEventTypes::Analytics::OnReportError, &CrashReportingFeature::OnCrashReported},
    }};
    return s_subscriptions;
}

void CrashReportingFeature::Init() {
    for (const Subscription& s : Subscriptions())
        Features().ListenForGameFeatureEvent(s.event, GameFeatureEventCallback::Bind(*this, s.handler));
    m_listening = true;
}

// Without Init nothing was subscribed, so there is nothing to undo. The bindings are built again
// from the same object and handler as in Init, and the feature manager must still be alive here.
CrashReportingFeature::~CrashReportingFeature() {
    if (!m_listening) return;
    for (const Subscription& s : Subscriptions())
        Features().StopListeningForGameFeatureEvent(s.event, GameFeatureEventCallback::Bind(*this, s.handler));
}

void CrashReportingFeature::OnScreenOpened(const std::string&, const void*, const GameFeatureArgs& args) {
    if (const auto* screen = args.GetArgsAsValidType<StringEventArgs>()) ReportLog(screen->value);
}

void CrashReportingFeature::OnExceptionReported(const std::string&, const void*, const GameFeatureArgs& args) {
    if (const auto* reported = args.GetArgsAsValidType<ExceptionEventArgs>()) ReportException(reported->exception);
}

// Despite the name, the text goes to the log and makes no exception report.
void CrashReportingFeature::OnCrashReported(const std::string&, const void*, const GameFeatureArgs& args) {
    if (const auto* text = args.GetArgsAsValidType<StringEventArgs>()) ReportLog(text->value);
}

} // namespace Tarn
