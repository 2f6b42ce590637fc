/*
 * Shares a picture with a text through the platform's share sheet; the path overload decodes the
 * file into pixels and hands them to the picture overload, which looks up the sheet.
 */
#include "features/rating/SocialSharingPlatform.h"

#include "engine/render/Image.h"
#include "features/common/FeatureServices.h"
#include "framework/core/Logging.h"

#include <cstring>
#include <stdexcept>

namespace Tarn {

void SocialSharingPlatform::ShareScreenie(const std::string& text, const Picture& picture) {
    const Platform::PlatformServices* services = FindPlatformServices(Features());
    if (!services || !services->share) {
        Logging::LogWarning("Sharing: this device has no share sheet");
        return;
    }
    services->share->Share(text, picture);
}

bool SocialSharingPlatform::ShareScreenie(const std::string& text, const std::string& imagePath) {
    std::optional<Engine::Image> image = Engine::Image::Load(imagePath);
    if (!image) {
        Logging::LogError("Sharing: cannot read the picture " + imagePath);
        return false;
    }
    Picture picture;
    picture.width = image->Width();
    picture.height = image->Height();
    // RGBA takes four bytes a pixel, so 100 by 50 pixels copy 20000 bytes; the cast makes the
    // product a size_t.
    picture.rgba.assign(image->Data(), image->Data() + static_cast<size_t>(picture.width) * picture.height * 4);
    ShareScreenie(text, picture);
    // True means that the file was read: it is also returned when the device has no share sheet.
    return true;
}

void SocialSharingPlatform::ShareInstagram(const std::string&, const Picture&) {
    throw std::logic_error("SocialSharingPlatform: ShareInstagram is not supported");
}

} // namespace Tarn
