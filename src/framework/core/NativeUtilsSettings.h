#pragma once
/// Addresses the native utilities open ("nativeUtilsSettings"): the web pages of the four social
/// networks (a profile page is the base followed by the user's name). Empty as shipped.

#include "framework/core/SettingsAsset.h"

#include <string>

namespace Tarn {

class NativeUtilsSettings : public SettingsAsset {
public:
    static constexpr const char* RESOURCE_PATH = "nativeUtilsSettings";

    void Fields(Engine::FieldVisitor& v) override {
        v.Field("m_twitterWeb", m_twitterWeb);
        v.Field("m_facebookWeb", m_facebookWeb);
        v.Field("m_instagramWeb", m_instagramWeb);
        v.Field("m_weChatWeb", m_weChatWeb);
    }

    std::string m_twitterWeb;
    std::string m_facebookWeb;
    std::string m_instagramWeb;
    std::string m_weChatWeb;
};

} // namespace Tarn
