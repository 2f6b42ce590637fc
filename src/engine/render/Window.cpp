/*
 * Opens one SDL window with an OpenGL ES context, turns SDL's events into WindowEvents and paces
 * the frames. Open builds everything in a fixed order and hands each half-finished state to the
 * destructor, so a failure unwinds what was already made. In each frame PollEvents drains the SDL
 * queue through Translate, which tracks focus and which device holds the pointer, and Present
 * swaps and sleeps. Positions leave here in drawable pixels with y up, while SDL reports window
 * units or fractions with y down. Open and resize events both write the current size to Screen.
 */
#include "engine/render/Window.h"

#include "engine/base/Log.h"
#include "engine/render/GlCommon.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlGl.h"

#include <algorithm>

namespace Engine {

namespace {

// Present() sleeps only when this much of the frame is left; less is not worth missing a beat over.
constexpr double MIN_SLEEP_SECONDS = 0.002;
constexpr int FALLBACK_WIDTH = 540;
constexpr int FALLBACK_HEIGHT = 960;

SDL_Window* Sdl(void* w) {
    return static_cast<SDL_Window*>(w);
}

// Takes the height first and derives the width, then starts from the width instead if that came
// out too wide. With the default aspect 9/16 and fraction 0.85, a usable area of 1920x1040 gives
// 497x884. One of 400x1000 would need a width of 478, over the limit of 340, so the result is
// 340x604.
Vec2i FitDisplay(const WindowOptions& o) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return {FALLBACK_WIDTH, FALLBACK_HEIGHT};
    float h = usable.h * o.displayFraction;
    float w = h * o.aspect;
    if (w > usable.w * o.displayFraction) {
        w = usable.w * o.displayFraction;
        h = w / o.aspect;
    }
    return {std::max(1, static_cast<int>(w)), std::max(1, static_cast<int>(h))};
}

} // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string* error) {
    std::string message;
    // Logs before moving the text into `error`, since the string is spent afterwards.
    auto fail = [&](std::string m) -> std::unique_ptr<Window> {
        Log::Error(m);
        if (error) *error = std::move(m);
        return nullptr;
    };
    if (!SdlGl::InitVideo(nullptr, message)) return fail(message);
    std::unique_ptr<Window> window(new Window());
    // SDL reads the GL attributes when it creates the window, so they have to be set before that.
    SdlGl::SetContextAttributes();
    // Both dimensions must be positive to count; a size of 800x0 is fitted to the display as well.
    Vec2i size = options.size.x > 0 && options.size.y > 0 ? options.size : FitDisplay(options);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    SDL_Window* w =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!w) {
        // m_window is still null, so the destructor will not undo InitVideo and it is done here.
        SdlGl::QuitVideo();
        return fail(std::string("Could not open a window (") + SDL_GetError() + ").");
    }
    // Stored before the context is attempted, so that from here on an early return cleans up
    // through the destructor.
    window->m_window = w;
    SDL_GLContext context = SdlGl::CreateContext(w, message);
    if (!context) return fail(message); // the destructor closes the window
    window->m_context = context;
    window->m_frameRate = options.frameRate;
    // The swap interval belongs to the current context, so this must follow its creation.
    window->SetVsync(options.vsync);
    // Gives the first Present() a starting point to measure its frame from.
    window->m_lastPresent = SDL_GetPerformanceCounter();
    Screen::SetSize(window->Size());
    Screen::SetDpi(window->Dpi());
    return window;
}

// The context goes before the window it draws to. Video is shut down only when a window was
// stored, because Open does it itself when window creation fails.
Window::~Window() {
    SdlGl::DestroyContext(static_cast<SDL_GLContext>(m_context));
    if (m_window) {
        SDL_DestroyWindow(Sdl(m_window));
        SdlGl::QuitVideo();
    }
}

Vec2i Window::Size() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(Sdl(m_window), &w, &h);
    return {w, h};
}

void Window::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(Sdl(m_window), title.c_str());
}

// The surface borrows the icon's pixels, with rows of width * 4 bytes (256 for a 64 pixel icon).
// Freeing it therefore leaves the Image's data alone.
void Window::SetIcon(const Image& icon) {
    if (icon.IsEmpty()) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(icon.Data()), icon.Width(), icon.Height(), 32, icon.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(Sdl(m_window), surface);
    SDL_FreeSurface(surface);
}

float Window::Dpi() const {
    float dpi = 0.f;
    // A failed lookup returns a negative index, which becomes display 0.
    int display = std::max(0, SDL_GetWindowDisplayIndex(Sdl(m_window)));
    if (SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0 || dpi <= 0.f) return Screen::DEFAULT_DPI;
    return dpi;
}

// When the driver refuses an interval of 1, m_vsync stays false and the interval is set to 0
// explicitly.
void Window::SetVsync(bool on) {
    m_vsync = on && SDL_GL_SetSwapInterval(1) == 0;
    if (!m_vsync) SDL_GL_SetSwapInterval(0);
}

// Scales window units to pixels and flips y. In a 540x960 window with a 1080x1920 surface, (100,
// 200) becomes (200, 1520). The floor of 1 prevents a division by zero.
Vec2 Window::ToSurface(float x, float y) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(Sdl(m_window), &ww, &wh);
    Vec2i surface = Size();
    float sx = static_cast<float>(surface.x) / std::max(ww, 1);
    float sy = static_cast<float>(surface.y) / std::max(wh, 1);
    return {x * sx, (wh - y) * sy};
}

void Window::Translate(const void* raw, std::vector<WindowEvent>& out) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
    auto emit = [&](WindowEventType type, Vec2 at = {}) { out.push_back({type, at, {}}); };
    switch (e.type) {
    case SDL_QUIT:
        emit(WindowEventType::Quit);
        break;
    case SDL_WINDOWEVENT:
        // Only changes are reported. m_focused starts true, so a first focus gain produces no
        // event.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && !m_focused) {
            m_focused = true;
            emit(WindowEventType::FocusGained);
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && m_focused) {
            m_focused = false;
            emit(WindowEventType::FocusLost);
        } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            // Screen is updated before the event is queued, so whoever handles Resized already
            // sees the new size.
            Screen::SetSize(Size());
            out.push_back({WindowEventType::Resized, {}, Size()});
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // SDL also sends touches as mouse events marked SDL_TOUCH_MOUSEID; dropping them keeps a
        // tap from counting twice. A real mouse is ignored while a finger holds the pointer.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || m_finger >= 0) break;
        m_mouseDown = e.type == SDL_MOUSEBUTTONDOWN;
        emit(m_mouseDown ? WindowEventType::PointerDown : WindowEventType::PointerUp,
             ToSurface(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || m_finger >= 0) break;
        emit(WindowEventType::PointerMove, ToSurface(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        if (m_mouseDown) break;
        // The first finger down claims the pointer until it lifts. A second finger still resting
        // then does not take over, because only a new FINGERDOWN sets m_finger.
        if (e.type == SDL_FINGERDOWN && m_finger < 0) m_finger = e.tfinger.fingerId;
        if (e.tfinger.fingerId != m_finger) break;
        Vec2i surface = Size();
        // Touch positions are fractions from the top left: (0.5, 0.25) on a 1080x1920 surface is
        // (540, 1440).
        Vec2 at{e.tfinger.x * surface.x, (1.f - e.tfinger.y) * surface.y};
        WindowEventType type = e.type == SDL_FINGERDOWN ? WindowEventType::PointerDown
                               : e.type == SDL_FINGERUP ? WindowEventType::PointerUp
                                                        : WindowEventType::PointerMove;
        if (e.type == SDL_FINGERUP) m_finger = -1;
        emit(type, at);
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Repeats are dropped, so holding the key gives a single BackDown.
        if (e.key.repeat || (e.key.keysym.sym != SDLK_ESCAPE && e.key.keysym.sym != SDLK_AC_BACK)) break;
        emit(e.type == SDL_KEYDOWN ? WindowEventType::BackDown : WindowEventType::BackUp);
        break;
    default:
        break;
    }
}

std::vector<WindowEvent> Window::PollEvents() {
    std::vector<WindowEvent> out;
    SDL_Event e;
    while (SDL_PollEvent(&e))
        Translate(&e, out);
    return out;
}

void Window::WaitForEvents(int timeoutMs) {
    // With a null event SDL leaves what arrived in the queue, for the next PollEvents() to read.
    SDL_WaitEventTimeout(nullptr, timeoutMs);
}

// Sleeps for what is left of the frame, cut down to whole milliseconds. At 60 frames per second
// with 10 ms gone, 6.67 ms remain and SDL_Delay gets 6. If the swap already waited for the
// display, almost nothing remains and there is no sleep. A rate of zero or less turns pacing off.
void Window::Present() {
    SDL_GL_SwapWindow(Sdl(m_window));
    if (m_frameRate <= 0) return;
    double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    double frame = 1.0 / m_frameRate;
    double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - m_lastPresent) / frequency;
    if (frame - elapsed > MIN_SLEEP_SECONDS) SDL_Delay(static_cast<Uint32>((frame - elapsed) * 1000.0));
    // Taken after the sleep, so the next frame is measured from here and a late frame is not made
    // up for.
    m_lastPresent = SDL_GetPerformanceCounter();
}

Image Window::ReadPixels() const {
    Vec2i size = Size();
    Image image(size.x, size.y);
    // Both the read binding and the pack alignment stay changed afterwards. An alignment of 1
    // packs rows without padding, and the flip is needed because GL returns the bottom row first.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Data());
    image.FlipVertically();
    return image;
}

} // namespace Engine
