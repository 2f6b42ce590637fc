#pragma once
/// The game's window: a portrait SDL window with an OpenGL ES 3 context, sized to fit the display
/// (or as asked), resizable, with title and icon. The game polls it for WindowEvents once a frame and
/// presents each drawn frame; Present() paces to the frame rate when the display does not.
///
/// Opening fails, with a message meant for the player, when there is no display or no OpenGL ES 3;
/// the caller ends the program with a non-zero status. One window (or RenderContext) at a time.

#include "engine/base/Math.h"
#include "engine/render/WindowEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Image;

struct WindowOptions {
    std::string title = "Game";
    /// Zero: fit the display, at `aspect` (width over height) and `displayFraction` of its height.
    Vec2i size{0, 0};
    float aspect = 9.f / 16.f;
    float displayFraction = 0.85f;
    bool resizable = true;
    bool vsync = true;
    /// Frames per second that Present() holds to when the display does not pace it.
    int frameRate = 60;
    /// For tests: make it without showing it.
    bool hidden = false;
};

class Window {
public:
    /// Null on failure, with the reason in `error` (also logged).
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string* error = nullptr);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The drawing surface in pixels (larger than the window's size on high-density displays).
    Vec2i Size() const;
    void SetTitle(const std::string& title);
    /// From an RGBA picture.
    void SetIcon(const Image& icon);
    bool IsFocused() const { return m_focused; }
    /// The display's density in dots per inch.
    float Dpi() const;

    /// Everything that happened since the last call, oldest first. Also keeps Screen's size current.
    std::vector<WindowEvent> PollEvents();
    /// Sleeps until something happens or the time passes: how an unfocused game idles.
    void WaitForEvents(int timeoutMs);

    /// Shows the drawn frame, then waits out the rest of the frame when vsync did not.
    void Present();
    void SetVsync(bool on);
    void SetFrameRate(int framesPerSecond) { m_frameRate = framesPerSecond; }

    /// The pixels now on the drawing surface (read before Present), rows from the top.
    Image ReadPixels() const;

private:
    Window() = default;
    void Translate(const void* sdlEvent, std::vector<WindowEvent>& out);
    Vec2 ToSurface(float windowX, float windowY) const;

    void* m_window = nullptr;  // SDL_Window
    void* m_context = nullptr; // SDL_GLContext
    bool m_focused = true;
    bool m_vsync = false;
    int m_frameRate = 60;
    uint64_t m_lastPresent = 0;
    int64_t m_finger = -1; // the touch that acts as the pointer
    bool m_mouseDown = false;
};

} // namespace Engine
