/*
 * Declares the sharing feature whose two ShareScreenie overloads end in the platform's share
 * sheet, while ShareInstagram throws.
 */
#pragma once
/// Sharing on the phone's share sheet (Platform::ShareSheet).

#include "features/rating/SocialSharingFeature.h"

namespace Tarn {

class SocialSharingPlatform final : public SocialSharingFeature {
public:
    using SocialSharingFeature::SocialSharingFeature;

    // Without a share sheet this logs a warning and returns normally.
    void ShareScreenie(const std::string& text, const Picture& picture) override;
    bool ShareScreenie(const std::string& text, const std::string& imagePath) override;
    void ShareInstagram(const std::string& text, const Picture& picture) override;
};

} // namespace Tarn
