/*
 * Gates each report on the shared backend start-up, which it helps to drive from Update, and turns
 * exceptions into a type name and a message.
 */
#include "features/crashreporting/CrashReportingPlatform.h"

#include "features/common/FeatureServices.h"
#include "features/crashreporting/BackendStartup.h"
#include "framework/core/Logging.h"
#include "framework/core/SharedFeatureKeys.h"
#include "framework/core/UserInfo.h"
#include "platform/CrashReporter.h"

namespace Tarn {

void CrashReportingPlatform::Init() {
    CrashReportingFeature::Init();
    const Platform::PlatformServices* services = FindPlatformServices(Features());
    // The reporter and the backend are set before InitCommon, which calls back at once when the
    // outcome is known; SetUserID would otherwise find Ready() false and drop the id.
    m_reporter = services ? services->crashes : nullptr;
    m_backend = &BackendStartup::For(Features());
    m_backend->InitCommon(m_life.GuardAs<bool>([this](bool ready) {
        if (!ready) return;
        UserInfo* info = nullptr;
        Features().GetSharedProperty<UserInfo*>(SharedFeatureKeys::USER_INFO, info);
        SetUserID(info ? info->GetUserId() : "UNKNOWN");
    }),
                          this);
}

void CrashReportingPlatform::Update() {
    if (m_backend) m_backend->Update(this);
}

bool CrashReportingPlatform::Ready() const {
    return m_reporter && m_backend && m_backend->IsReadyToGo();
}

void CrashReportingPlatform::ReportLog(const std::string& text) {
    if (Ready()) m_reporter->Log(text);
}

void CrashReportingPlatform::ReportException(const std::exception_ptr& exception) {
    // The null test matters: rethrowing an empty exception_ptr is undefined.
    if (!Ready() || !exception) return;
    try {
        // Rethrowing gives access to the thrown object. A std::runtime_error("disk") is recorded
        // under its own type name with "disk"; a thrown int becomes "unknown" with no message.
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        m_reporter->RecordException(typeid(e).name(), e.what());
    } catch (...) {
        m_reporter->RecordException("unknown", "");
    }
}

void CrashReportingPlatform::SetUserID(const std::string& userId) {
    if (!Ready()) return;
    m_reporter->SetUserId(userId);
    Logging::LogAlways("Analytics - Setting user ID to : " + userId);
}

} // namespace Tarn
