#include "drive/Monkey.h"

#include <fmt/format.h>

#include <array>

namespace Drive {

namespace {
/// A pause after a move lies between these, in seconds; a wait of its own is longer.
constexpr float PAUSE_MIN = 0.05f;
constexpr float PAUSE_MAX = 1.2f;
constexpr float WAIT_MIN = 0.2f;
constexpr float WAIT_MAX = 4.f;
/// How long the device clock runs on while the game is away, in seconds: mostly a glance at another app,
/// now and then the night or a whole day.
constexpr std::array<int, 8> ABSENCES = {2, 5, 30, 60, 600, 3600, 8 * 3600, 26 * 3600};
constexpr float AWAY_WAIT = 0.5f;
constexpr std::array<const char*, 4> DIRECTIONS = {"up", "down", "left", "right"};
} // namespace

Monkey::Monkey(uint32_t seed, Engine::Vec2i screen) : m_random(static_cast<int32_t>(seed)), m_screen(screen) {}

Monkey::Kind Monkey::Draw() {
    static constexpr Weighted MOVES[] = {
        {Kind::Tap, 28}, {Kind::ButtonTap, 24}, {Kind::Swipe, 16}, {Kind::Drag, 6},
        {Kind::Back, 8}, {Kind::Wait, 10},      {Kind::Away, 3},   {Kind::Network, 5},
    };
    int total = 0;
    for (const Weighted& m : MOVES)
        total += m.weight;
    int pick = m_random.Range(0, total);
    for (const Weighted& m : MOVES) {
        if (pick < m.weight) return m.kind;
        pick -= m.weight;
    }
    return Kind::Wait;
}

Engine::Vec2 Monkey::AnyPoint() {
    return {m_random.Range(0.f, static_cast<float>(m_screen.x - 1)),
            m_random.Range(0.f, static_cast<float>(m_screen.y - 1))};
}

std::string Monkey::Pause() {
    return fmt::format("wait {:.2f}", m_random.Range(PAUSE_MIN, PAUSE_MAX));
}

std::vector<std::string> Monkey::Away() {
    ++m_counts.absences;
    const int seconds = ABSENCES[static_cast<size_t>(m_random.Range(0, static_cast<int>(ABSENCES.size())))];
    // Frames still run while the game is away (it is suspended, as on a phone), but its clock stands still.
    return {"focus off", fmt::format("clock {}", seconds), fmt::format("wait {:.2f}", AWAY_WAIT), "focus on", Pause()};
}

std::vector<std::string> Monkey::NextMove(const std::vector<Engine::Vec2>& buttons, bool online) {
    auto tapAt = [](Engine::Vec2 p) { return fmt::format("tap {:.0f} {:.0f}", p.x, p.y); };
    Kind kind = Draw();
    if (kind == Kind::ButtonTap && buttons.empty()) kind = Kind::Tap;
    switch (kind) {
    case Kind::Tap:
        ++m_counts.taps;
        return {tapAt(AnyPoint()), Pause()};
    case Kind::ButtonTap:
        ++m_counts.buttonTaps;
        return {tapAt(buttons[static_cast<size_t>(m_random.Range(0, static_cast<int>(buttons.size())))]), Pause()};
    case Kind::Swipe:
        ++m_counts.swipes;
        return {fmt::format("swipe {}", DIRECTIONS[static_cast<size_t>(m_random.Range(0, 4))]), Pause()};
    case Kind::Drag: {
        ++m_counts.drags;
        const Engine::Vec2 from = AnyPoint(), to = AnyPoint();
        return {fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f}", from.x, from.y, to.x, to.y), Pause()};
    }
    case Kind::Back:
        ++m_counts.backs;
        return {"back", Pause()};
    case Kind::Wait:
        ++m_counts.waits;
        return {fmt::format("wait {:.2f}", m_random.Range(WAIT_MIN, WAIT_MAX))};
    case Kind::Away:
        return Away();
    case Kind::Network:
        ++m_counts.networkChanges;
        return {online ? "online off" : "online on", Pause()};
    }
    return {Pause()};
}

nlohmann::ordered_json Monkey::CountsJson() const {
    return {{"taps", m_counts.taps},
            {"buttonTaps", m_counts.buttonTaps},
            {"swipes", m_counts.swipes},
            {"drags", m_counts.drags},
            {"backs", m_counts.backs},
            {"waits", m_counts.waits},
            {"absences", m_counts.absences},
            {"networkChanges", m_counts.networkChanges},
            {"quitsDeclined", m_counts.quitsDeclined}};
}

} // namespace Drive
