#pragma once
/// Watches that the main thread keeps turning frames. The main thread beats once a frame; when no beat
/// comes for the threshold while the watchdog runs, it reports one hang, from its own thread, with an
/// error text and a trace. A suspended watchdog (the game in the background) reports nothing.

#include <string>

namespace Platform {

class HangWatchdog {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        /// Called from the watchdog's thread.
        virtual void OnHangStarted() {}
        /// Called from the watchdog's thread, once per hang.
        virtual void OnHangDetected(const std::string& error, const std::string& stackTrace) = 0;
    };

    virtual ~HangWatchdog() = default;
    /// From the main thread, once a frame.
    virtual void Beat() = 0;
    /// Stops watching while the game is suspended; Resume counts from a fresh beat.
    virtual void Suspend() = 0;
    virtual void Resume() = 0;
};

} // namespace Platform
