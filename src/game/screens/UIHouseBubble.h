#pragma once
/// The speech bubble over a finished house: it pops up over the house with a face that says how well the
/// yard was mowed, worst to best, and goes again.

#include "engine/base/Math.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Ref.h"
#include "game/ui/common/UIPanel.h"

#include <string>
#include <vector>

namespace Engine {
class UIImage;
}

namespace Game {

class UIHouseBubble : public UIPanel {
public:
    static constexpr float FACE_SECONDS = 0.3f;
    static constexpr float LINGER_SECONDS = 1.f;
    static constexpr float FACE_SOUND_PITCH = 1.2f;

    /// `housePos` is where the house stands on screen (0 to 1 on each axis); `rating` 0 (worst) to 1 (best).
    Engine::Routine ShowBubble(Engine::Vec2 housePos, float rating);
    /// The face for a rating: the seasonal set when it has any, else the default one.
    const std::string& GetEventEmoji(float rating) const { return PickFace(m_emojis, m_summerEmojis, rating); }
    static const std::string& PickFace(const std::vector<std::string>& faces, const std::vector<std::string>& seasonal,
                                       float rating);

    void Fields(Engine::FieldVisitor& v) override;

private:
    Engine::Ref<Engine::UIImage> m_emoji;
    std::vector<std::string> m_emojis;
    std::vector<std::string> m_summerEmojis;
};

} // namespace Game
