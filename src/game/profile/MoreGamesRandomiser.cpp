/*
 * Reorders the linked objects on every enable, moving them among their siblings to match the
 * shuffled list.
 */
#include "game/profile/MoreGamesRandomiser.h"

#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "framework/toolkit/ExtensionsContainers.h"

namespace Game {

void MoreGamesRandomiser::Fields(Engine::FieldVisitor& v) {
    Engine::LinkRefs(v, "gameObjects", gameObjects);
    v.Field("maxShowCount", maxShowCount);
}

void MoreGamesRandomiser::OnEnable() {
    Shuffle();
}

void MoreGamesRandomiser::Shuffle() {
    childOrder = 0;
    Tarn::ExtensionsContainers::Shuffle(gameObjects);
    const bool limit = static_cast<int>(gameObjects.size()) > maxShowCount;
    for (size_t i = 0; i < gameObjects.size(); ++i) {
        Engine::Object* game = gameObjects[i].Get();
        if (!game) continue;
        game->SetSiblingIndex(static_cast<size_t>(childOrder++));
        // Sets both states, so a game hidden by an earlier shuffle can come back. When all fit,
        // active states are left alone.
        if (limit) game->SetActive(static_cast<int>(i) < maxShowCount);
    }
}

} // namespace Game
