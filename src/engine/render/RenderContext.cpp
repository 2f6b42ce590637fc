/*
 * Sets up SDL video, a hidden window and a GL context in that order, and tears them down in
 * reverse. A failure partway logs the reason and returns null, after undoing the steps already
 * taken.
 */
#include "engine/render/RenderContext.h"

#include "engine/base/Log.h"
#include "engine/render/GlCommon.h"
#include "engine/render/SdlGl.h"

namespace Engine {

namespace {
// The context draws into render targets; its own surface is only a token.
constexpr int SURFACE_SIZE = 16;
} // namespace

std::unique_ptr<RenderContext> RenderContext::Create(std::string* error, const char* videoDriver) {
    std::string message;
    auto fail = [&](std::string m) -> std::unique_ptr<RenderContext> {
        Log::Error(m);
        if (error) *error = std::move(m);
        return nullptr;
    };
    if (!SdlGl::InitVideo(videoDriver, message)) return fail(message);
    std::unique_ptr<RenderContext> context(new RenderContext());
    SdlGl::SetContextAttributes();
    SDL_Window* window = SDL_CreateWindow("", 0, 0, SURFACE_SIZE, SURFACE_SIZE, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) {
        // The object holds no window yet, so its destructor will not quit video.
        SdlGl::QuitVideo();
        return fail(std::string("Could not make a surface to draw on (") + SDL_GetError() + ").");
    }
    // Stored before the GL context is made, so that if that fails the destructor still destroys
    // the window and quits video.
    context->m_window = window;
    SDL_GLContext gl = SdlGl::CreateContext(window, message);
    if (!gl) return fail(message);
    context->m_context = gl;
    return context;
}

RenderContext::~RenderContext() {
    SdlGl::DestroyContext(static_cast<SDL_GLContext>(m_context));
    if (m_window) {
        SDL_DestroyWindow(static_cast<SDL_Window*>(m_window));
        SdlGl::QuitVideo();
    }
}

std::string RenderContext::Description() const {
    // glGetString may return null, for instance with no current context, and a std::string must
    // not be built from that.
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return std::string(renderer ? renderer : "?") + " (" + (version ? version : "?") + ")";
}

} // namespace Engine
