/*
 * Pops up a bubble at a house, shows a face that matches a rating, lingers, and hides again.
 * ShowBubble runs the whole sequence, and PickFace turns a rating into a sprite name.
 */
#include "game/screens/UIHouseBubble.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/tweens/Tweens.h"
#include "framework/ui/Sound.h"

#include <algorithm>
#include <cmath>

namespace Game {

void UIHouseBubble::Fields(Engine::FieldVisitor& v) {
    UIPanel::Fields(v);
    Engine::LinkRef(v, "m_emoji", m_emoji);
    v.Field("m_emojis", m_emojis);
    v.Field("m_summerEmojis", m_summerEmojis);
}

// A non-empty seasonal set replaces the normal one. With 5 faces, a rating of 0.5 gives floor(2.5)
// = 2, while 1.0 gives 5, which the min brings back to 4. With no faces the name is empty.
const std::string& UIHouseBubble::PickFace(const std::vector<std::string>& faces,
                                           const std::vector<std::string>& seasonal, float rating) {
    static const std::string s_none;
    const std::vector<std::string>& set = seasonal.empty() ? faces : seasonal;
    if (set.empty()) return s_none;
    const int n = static_cast<int>(set.size());
    const int index =
        std::min(static_cast<int>(std::floor(std::clamp(rating, 0.f, 1.f) * static_cast<float>(n))), n - 1);
    return set[static_cast<size_t>(index)];
}

Engine::Routine UIHouseBubble::ShowBubble(Engine::Vec2 housePos, float rating) {
    if (Engine::RectTransform* rect = Rect()) rect->SetAnchors(housePos, housePos);
    Engine::UIImage* face = m_emoji.Get();
    // Shrunk before the panel opens, so the previous face is not seen while the bubble appears.
    if (face) face->GetObject().SetLocalScale(Engine::Vec3(0.f));
    co_await Engine::WaitSeconds(ShowPanel(true));
    if (Engine::UIImage* shown = m_emoji.Get()) {
        shown->SetSpriteName(GetEventEmoji(rating));
        Tweens().Scale(shown->GetObject(), 1.f, FACE_SECONDS).Ease(Engine::Ease::OutBack);
    }
    Tarn::Sound::Play(SHOW_SOUND, 1.f, FACE_SOUND_PITCH);
    co_await Engine::WaitSeconds(LINGER_SECONDS);
    co_await Engine::WaitSeconds(HidePanel(true));
}

} // namespace Game
