#pragma once
/// Private to the render folder: the SDL side of making a GL ES 3 context, shared by the window and
/// the headless context.

#include <SDL2/SDL.h>

#include <string>

namespace Engine::SdlGl {

/// Starts SDL's video subsystem, with `driver` (such as "offscreen") when given and video is not yet up.
bool InitVideo(const char* driver, std::string& error);
void QuitVideo();

/// Asks for GL ES 3.0 with a depth buffer on the windows made next.
void SetContextAttributes();

/// Makes and checks a GL ES 3 context on the window; null with a message on failure.
SDL_GLContext CreateContext(SDL_Window* window, std::string& error);
void DestroyContext(SDL_GLContext context);

} // namespace Engine::SdlGl
