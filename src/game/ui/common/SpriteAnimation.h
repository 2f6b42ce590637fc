#pragma once
/// A little flip-book for inline text sprites (the spinning coin before a coin count, the ticking
/// clock before a timer): the sprites it draws from, and the keys in order, each held for its
/// frames + 1 rendered frames. An event look may stand in for the usual sprites.

#include "engine/records/Record.h"

#include <string>
#include <vector>

namespace Game {

class SpriteAnimKey final : public Engine::Record {
public:
    int32_t m_sprite = 0;
    int32_t m_frames = 0;

    int32_t Sprite() const { return m_sprite; }
    int32_t Frames() const { return m_frames; }

    void Fields(Engine::FieldVisitor& v) override {
        v.Field("m_sprite", m_sprite);
        v.Field("m_frames", m_frames);
    }
};

class SpriteAnimation final : public Engine::Record {
public:
    /// Sprite names, as a text's <sprite=N> tags count them.
    std::vector<std::string> m_spriteAsset;
    std::vector<std::string> m_summerAsset;
    std::vector<SpriteAnimKey> m_keys;
    bool m_autoSwitchForEvents = false;

    const std::vector<std::string>& SpriteAsset() const { return m_spriteAsset; }
    const std::vector<SpriteAnimKey>& Keys() const { return m_keys; }
    /// The event look when it is switched on and present, else the usual one.
    const std::vector<std::string>& GetSpriteAssett() const {
        return m_autoSwitchForEvents && !m_summerAsset.empty() ? m_summerAsset : m_spriteAsset;
    }
    const std::vector<std::string>& GetEventSprite() const { return m_summerAsset; }

    void Fields(Engine::FieldVisitor& v) override {
        v.Field("m_spriteAsset", m_spriteAsset);
        v.Field("m_summerAsset", m_summerAsset);
        v.Field("m_keys", m_keys);
        v.Field("m_autoSwitchForEvents", m_autoSwitchForEvents);
    }
};

} // namespace Game
