#pragma once
/// The driver's restless player. For a stretch of game time it does what an idle thumb does: taps anywhere or on
/// whatever answers a tap, swipes, drags, presses the back key, leaves the game for a while and comes back, and
/// loses and finds the network. Every move is drawn from its own generator, so one seed repeats one run; it never
/// touches the game's shared generator. It decides only what to do next, as command lines of the driver, so each
/// move goes through the same pointer and key path as a player's. Whether the quit question is up is not its
/// business: the driver answers that question before asking for a move.

#include "engine/base/Math.h"
#include "engine/base/Random.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Drive {

class Monkey {
public:
    Monkey(uint32_t seed, Engine::Vec2i screen);

    /// The commands of the next move. `buttons` are the points (pixels from the top left) where a tap reaches
    /// something now; `online` is whether the network is up.
    std::vector<std::string> NextMove(const std::vector<Engine::Vec2>& buttons, bool online);
    /// Counts a quit question answered no.
    void CountQuitDeclined() { ++m_counts.quitsDeclined; }
    /// What it did, by kind of move.
    nlohmann::ordered_json CountsJson() const;

private:
    struct Counts {
        int taps = 0;
        int buttonTaps = 0;
        int swipes = 0;
        int drags = 0;
        int backs = 0;
        int waits = 0;
        int absences = 0;
        int networkChanges = 0;
        int quitsDeclined = 0;
    };

    enum class Kind { Tap, ButtonTap, Swipe, Drag, Back, Wait, Away, Network };
    struct Weighted {
        Kind kind;
        int weight;
    };

    Kind Draw();
    Engine::Vec2 AnyPoint();
    /// A short pause after a move, so that the game can answer it before the next one.
    std::string Pause();
    std::vector<std::string> Away();

    Engine::Random m_random;
    Engine::Vec2i m_screen;
    Counts m_counts;
};

} // namespace Drive
