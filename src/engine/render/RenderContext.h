#pragma once
/// An OpenGL ES 3 context without a visible window, for drawing pictures headless: the driver's
/// `shot`, the preview tool and tests. It uses SDL's offscreen video driver (EGL on the software
/// rasteriser where there is no GPU). Draw into a RenderTarget and read it back.
///
/// Making one fails with a clear message when no GL ES 3 context can be had. One context (or
/// Window) at a time.

#include <memory>
#include <string>

namespace Engine {

class RenderContext {
public:
    /// Null on failure, with the reason in `error` (also logged). `videoDriver` is SDL's name for it.
    static std::unique_ptr<RenderContext> Create(std::string* error = nullptr, const char* videoDriver = "offscreen");
    ~RenderContext();
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    /// The renderer's name as the driver reports it (such as "llvmpipe ...").
    std::string Description() const;

private:
    RenderContext() = default;
    void* m_window = nullptr;
    void* m_context = nullptr;
};

} // namespace Engine
