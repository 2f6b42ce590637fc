#pragma once
/// Animates the inline sprite at the front of a text: each rendered frame it may rewrite the text as
/// "<sprite=N>" + the text's own words, following a SpriteAnimation. When something else writes a new
/// value into the text (a tally, a timer), the sprite goes back in front of it in the same frame.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/ui/common/SpriteAnimation.h"

#include <optional>
#include <string>

namespace Engine {
class UIText;
}

namespace Game {

class UIRichTextAnimation : public Engine::Component {
public:
    enum class SpriteType : int32_t { COIN = 0, TIMER = 1, STATIC_TIMER = 2, HIDDEN_OBJECT = 3 };

    static constexpr const char* SPRITE_TAG_START = "<sprite=";
    static constexpr const char* SPRITE_TAG_END = ">";
    static constexpr const char* COIN_ANIM = "Fonts/coinAnim";
    static constexpr const char* TIMER_ANIM = "Fonts/timerAnim";
    static constexpr const char* STATIC_ANIM = "Fonts/timerStaticAnim";
    static constexpr const char* HIDDEN_OBJECT_ANIM = "Fonts/hiddenObjectTokenAnim";

    static const char* ResourceOf(SpriteType type);
    void UpdateSpriteAnimation();
    int32_t CurrentKey() const { return m_currentFrame; }

    void Fields(Engine::FieldVisitor& v) override;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    bool m_addPrefix = true;
    SpriteType m_type = SpriteType::COIN;
    Engine::Ref<Engine::UIText> m_text;
    std::optional<SpriteAnimation> m_anim;
    bool m_started = false;
    int32_t m_currentFrame = 0;
    int32_t m_spriteTimer = 0;
    std::string m_baseString;
    std::string m_currentString;
};

} // namespace Game
