#include "engine/render/SdlGl.h"

#include "engine/render/GlCommon.h"

namespace Engine::SdlGl {

bool InitVideo(const char* driver, std::string& error) {
    if (driver && !SDL_WasInit(SDL_INIT_VIDEO))
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    // A touch screen sends both touch and made-up mouse events; the window reads the touches.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("No display to draw on (") + SDL_GetError() + ").";
        return false;
    }
    // The video driver and the GL library stay loaded for the life of the process: unloading them
    // with the last window drops the driver's own allocations unfreed, and loading it again for the
    // next context costs time.
    static bool s_pinned = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
    (void)s_pinned;
    return true;
}

void QuitVideo() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SetContextAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
}

SDL_GLContext CreateContext(SDL_Window* window, std::string& error) {
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        error = std::string("Could not make an OpenGL ES 3.0 context (") + SDL_GetError() + ").";
        return nullptr;
    }
    if (!Gl::CheckVersion(error)) {
        SDL_GL_DeleteContext(context);
        return nullptr;
    }
    Gl::BeginContext();
    return context;
}

void DestroyContext(SDL_GLContext context) {
    if (!context) return;
    Gl::EndContext();
    SDL_GL_DeleteContext(context);
}

} // namespace Engine::SdlGl
