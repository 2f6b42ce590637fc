#pragma once
/// Sharing a picture with a text through the phone's share sheet: the equip screen's mower, the
/// finished lawn.

#include "framework/core/GameFeature.h"
#include "platform/ShareSheet.h"

#include <string>

namespace Tarn {

class SocialSharingFeature : public GameFeature {
public:
    using FeatureSlot = SocialSharingFeature;
    using Picture = Platform::ShareSheet::Picture;

    using GameFeature::GameFeature;

    bool LoadSettings() override { return true; }
    void Init() override {}

    virtual void ShareScreenie(const std::string& text, const Picture& picture) = 0;
    /// Shares a PNG or JPG file; false when it cannot be read as a picture.
    virtual bool ShareScreenie(const std::string& text, const std::string& imagePath) = 0;
    /// Not offered here: throws.
    virtual void ShareInstagram(const std::string& text, const Picture& picture) = 0;
};

} // namespace Tarn
