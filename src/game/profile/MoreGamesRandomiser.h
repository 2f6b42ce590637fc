#pragma once
/// Shows a fresh choice of our other games each time its page opens: the games are shuffled into a new
/// order and, when there are more than fit, only the first few of that order are shown.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace Game {

class MoreGamesRandomiser : public Engine::Component {
public:
    static constexpr int DEFAULT_MAX_SHOW_COUNT = 2;

    void Shuffle();
    int MaxShowCount() const { return maxShowCount; }

    void Fields(Engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;

private:
    std::vector<Engine::Ref<Engine::Object>> gameObjects;
    int maxShowCount = DEFAULT_MAX_SHOW_COUNT;
    int childOrder = 0;
};

} // namespace Game
