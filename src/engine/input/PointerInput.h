#pragma once
/// The primary pointer (mouse button 0, or the first finger of a touch screen) and the back key, as
/// the game reads them: one consistent state per logic frame.
///
/// The app feeds raw events as they arrive (pixels from the top left, as the window reports them);
/// the driver's scripted gestures feed the very same calls. Advance(), once at the start of each logic
/// frame, applies what arrived. A press and a release that arrive within one frame are spread over two
/// frames, so every press is seen as down for at least one frame and no quick tap is lost.
///
/// Positions are read in pixels with y up (origin bottom left) unless the name says otherwise.

#include "engine/base/Math.h"
#include "engine/scene/Event.h"
#include "engine/time/FrameTime.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Engine {

class PointerInput {
public:
    /// A phone-like density until the app reports the display's.
    static constexpr float DEFAULT_DPI = 160.f;

    PointerInput();

    // ---- feeding (the app and the driver) ----
    void SetScreenSize(Vec2i pixels);
    Vec2i ScreenSize() const { return m_screenSize; }
    void SetDpi(float dotsPerInch);
    float Dpi() const { return m_dpi; }

    void PointerDown(Vec2 pixelsFromTop);
    void PointerMove(Vec2 pixelsFromTop);
    void PointerUp(Vec2 pixelsFromTop);
    /// Touches: the first finger down while no finger is tracked is the primary pointer; others are ignored.
    void FingerDown(int64_t finger, Vec2 pixelsFromTop);
    void FingerMove(int64_t finger, Vec2 pixelsFromTop);
    void FingerUp(int64_t finger, Vec2 pixelsFromTop);
    void BackDown();
    void BackUp();

    /// Applies the events that arrived since the last frame; `unscaledSeconds` is the frame's length.
    void Advance(float unscaledSeconds = FrameTime::TICK_SECONDS);

    // ---- reading ----
    bool WentDown() const { return m_wentDown; } // pressed this frame
    bool IsHeld() const { return m_held; }       // down now (including the press frame)
    bool WentUp() const { return m_wentUp; }     // released this frame
    Vec2 Position() const { return YUp(m_position); }
    Vec2 PositionFromTop() const { return m_position; }
    /// Movement since the last frame.
    Vec2 Delta() const { return m_delta; }
    /// Where the current (or last) press began, and how long it has lasted (unscaled seconds, the
    /// press frame included).
    Vec2 PressPosition() const { return YUp(m_pressPosition); }
    float HeldSeconds() const { return m_heldSeconds; }

    /// A snapshot marks the position that later movement is measured from. Without one, movement is
    /// measured from where the press began. Releasing keeps the snapshot until it is cleared.
    void RecordSnapshot() { m_snapshot = m_position; }
    void ClearSnapshots() { m_snapshot.reset(); }
    bool HasSnapshot() const { return m_snapshot.has_value(); }
    Vec2 MovementSinceSnapshot() const;

    /// Raised in Advance when the primary pointer is released, with the release position (y up).
    Event<Vec2>& FingerReleased() { return m_fingerReleased; }

    bool WentBackDown() const { return m_backWentDown; }
    bool IsBackHeld() const { return m_backHeld; }

    /// Whether the pointer is over the interface, as the canvas answers it; false until it sets a test.
    using OverInterfaceTest = std::function<bool(const PointerInput&)>;
    void SetOverInterfaceTest(OverInterfaceTest test) { m_overInterface = std::move(test); }
    bool IsOverInterface() const { return m_overInterface && m_overInterface(*this); }

private:
    enum class Kind { Down, Move, Up, BackDown, BackUp };
    struct Raw {
        Kind kind;
        Vec2 position;
    };

    Vec2 YUp(Vec2 fromTop) const { return {fromTop.x, static_cast<float>(m_screenSize.y) - fromTop.y}; }
    static Vec2 FlipDelta(Vec2 d) { return {d.x, -d.y}; }

    std::vector<Raw> m_queue;
    std::vector<Raw> m_carried; // events held back for the next frame
    Vec2i m_screenSize{1080, 1920};
    float m_dpi = DEFAULT_DPI;

    Vec2 m_position{0.f}; // from the top
    Vec2 m_lastFramePosition{0.f};
    Vec2 m_delta{0.f};
    Vec2 m_pressPosition{0.f};
    std::optional<Vec2> m_snapshot;
    float m_heldSeconds = 0.f;
    bool m_held = false, m_wentDown = false, m_wentUp = false;
    bool m_backHeld = false, m_backWentDown = false;
    // The arrival state, ahead of what the frame shows: decides which raw events mean anything.
    bool m_rawHeld = false, m_rawBackHeld = false;
    std::optional<int64_t> m_finger;

    Event<Vec2> m_fingerReleased;
    OverInterfaceTest m_overInterface;
};

} // namespace Engine
