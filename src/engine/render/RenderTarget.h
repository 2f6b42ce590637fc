#pragma once
/// An off-screen picture that cameras draw into: an RGBA8 colour texture, optionally a depth
/// buffer, and optionally multisampling that is resolved into the texture after each draw. The
/// colour texture can be shown by any material (a live camera picture on a raw image) and read back
/// to an Image. Like textures, the GL side is made on first use.

#include "engine/base/Math.h"

#include <cstdint>
#include <memory>

namespace Engine {

class Image;
class Texture;

struct RenderTargetDesc {
    int width = 256;
    int height = 256;
    bool depth = true;
    /// 1 (none) or 4.
    int samples = 1;
};

class RenderTarget {
public:
    explicit RenderTarget(const RenderTargetDesc& desc);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    int Width() const { return m_desc.width; }
    int Height() const { return m_desc.height; }
    Vec2i Size() const { return {m_desc.width, m_desc.height}; }
    const RenderTargetDesc& Desc() const { return m_desc; }
    /// Changes size; the pixels are lost.
    void Resize(int width, int height);

    /// The resolved colour, for sampling.
    const std::shared_ptr<Texture>& Color() const { return m_color; }

    /// The pixels last drawn (resolved), rows from the top. Needs a current context; empty without one.
    Image ReadPixels() const;

private:
    friend struct GlAccess;
    void Release();

    RenderTargetDesc m_desc;
    std::shared_ptr<Texture> m_color;
    uint32_t m_generation = 0;
    uint32_t m_framebuffer = 0;     // holds the colour texture
    uint32_t m_msaaFramebuffer = 0; // drawn into when multisampled
    uint32_t m_msaaColor = 0;
    uint32_t m_depth = 0;
    bool m_dirty = true;
};

} // namespace Engine
