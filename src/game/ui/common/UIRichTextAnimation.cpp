/*
 * Puts a sprite tag in front of a text and steps it through the keys of a loaded SpriteAnimation.
 * OnStart takes the text's words and loads the record; OnLateUpdate then watches for new words and
 * counts updates down to the next key. m_currentString holds the string last written, which is how
 * the class tells its own writes from those of others.
 */
#include "game/ui/common/UIRichTextAnimation.h"

#include "engine/canvas/UIText.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "framework/core/Logging.h"

namespace Game {

void UIRichTextAnimation::Fields(Engine::FieldVisitor& v) {
    v.Field("m_addPrefix", m_addPrefix);
    v.Field("m_type", m_type);
}

const char* UIRichTextAnimation::ResourceOf(SpriteType type) {
    switch (type) {
    case SpriteType::COIN:
        return COIN_ANIM;
    case SpriteType::TIMER:
        return TIMER_ANIM;
    case SpriteType::STATIC_TIMER:
        return STATIC_ANIM;
    case SpriteType::HIDDEN_OBJECT:
        return HIDDEN_OBJECT_ANIM;
    }
    return COIN_ANIM;
}

void UIRichTextAnimation::OnStart() {
    m_started = true;
    m_text = GetObject().GetComponent<Engine::UIText>();
    if (!m_text) return;
    m_baseString = m_currentString = m_text->Text();
    const char* path = ResourceOf(m_type);
    SpriteAnimation anim;
    std::string error;
    // An empty key list counts as missing too, because OnLateUpdate indexes the list and takes a
    // remainder by its size.
    if (!Engine::Resources::Shared().LoadRecord(path, anim, &error) || anim.m_keys.empty()) {
        Tarn::Logging::LogError(std::string("Missing resource: ") + path);
        return;
    }
    // Set only after a good load, so an empty m_anim keeps the later methods from running.
    m_anim = std::move(anim);
    m_text->SetSpriteNames(m_anim->GetSpriteAssett());
}

// A zero timer makes the next late update step at once, so the cycle begins with key 1: three keys
// show as 1, 2, 0.
void UIRichTextAnimation::OnEnable() {
    m_spriteTimer = 0;
    m_currentFrame = 0;
}

void UIRichTextAnimation::UpdateSpriteAnimation() {
    if (!m_anim || !m_text) return;
    const SpriteAnimKey& key = m_anim->m_keys[static_cast<size_t>(m_currentFrame)];
    m_currentString =
        m_addPrefix ? SPRITE_TAG_START + std::to_string(key.Sprite()) + SPRITE_TAG_END + m_baseString : m_baseString;
    m_text->SetText(m_currentString);
}

void UIRichTextAnimation::OnLateUpdate() {
    if (!m_started || !m_anim || !m_text) return;
    if (m_text->Text() != m_currentString) {
        // Someone wrote a new value; it becomes the words behind the sprite at once.
        m_baseString = m_text->Text();
        UpdateSpriteAnimation();
    }
    if (m_spriteTimer <= 0) {
        m_currentFrame = (m_currentFrame + 1) % static_cast<int32_t>(m_anim->m_keys.size());
        UpdateSpriteAnimation();
        // The step takes an update of its own: with 3 here, three updates count down and the
        // fourth moves on.
        m_spriteTimer = m_anim->m_keys[static_cast<size_t>(m_currentFrame)].Frames();
    } else {
        --m_spriteTimer;
    }
}

} // namespace Game
