#pragma once
/// The phone's share sheet for a text with a picture.

#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

class ShareSheet {
public:
    struct Picture {
        int width = 0, height = 0;
        std::vector<uint8_t> rgba; // rows from the top
    };
    virtual ~ShareSheet() = default;
    virtual void Share(const std::string& text, const Picture& picture) = 0;
};

} // namespace Platform
