#pragma once
/// The handler of the two consent switches ("adTracking" and "serverTracking"): a switch shows whether
/// its answer is YES and sets YES or NO. The switch checks again whenever the age, either answer or
/// the region changes.

#include "features/consent/ConsentFeature.h"
#include "framework/core/GameFeatureEventCallback.h"
#include "framework/core/OptionDefine.h"
#include "framework/core/UIOptionHandler.h"

namespace Tarn {

struct ConsentOptionDefines {
    static OptionDefine OPTION_AD_TRACKING();
    static OptionDefine OPTION_SERVER_TRACKING();
};

class ConsentFeature::ConsentToggleHandler final : public UIOptionHandler {
public:
    static constexpr const char* AD_TRACKING = "adTracking";
    static constexpr const char* SERVER_TRACKING = "serverTracking";

    ConsentToggleHandler() = default;
    ~ConsentToggleHandler() override;

    void Init(const OptionDefine& option, UIOptionToggle* toggle) override;
    bool IsToggleType() const override { return true; }
    int32_t GetOptionState() const override;
    bool OnUIValueChanged(int32_t value) override;

private:
    void Subscribe(bool listen);
    void OnConsentEvent(const std::string&, const void*, const GameFeatureArgs&);
    static ConsentFeature* Consent();

    // The root's manager, looked up at each use: a switch may outlive the root when the scene is cleared.
    bool m_listening = false;
};

} // namespace Tarn
