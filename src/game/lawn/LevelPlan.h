#pragma once
/// What one yard is built from: the yard's kind and seed and what its street gives it (theme
/// chunks, colours, stripes, grass look). The street plan fills one for each yard it builds.

#include "game/lawn/ChunkSizeSet.h"
#include "game/lawn/GrassPatterns.h"
#include "game/lawn/GrassSettings.h"
#include "game/lawn/LevelSize.h"
#include "game/lawn/YardAssetSet.h"

#include "engine/base/Color.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {
class Texture;
}

namespace Game {

struct LevelPlan {
    std::string address;
    /// The yard kind's id ("tutorial", "picture", ...) and whether it is a special yard.
    std::string yardId;
    bool isSpecial = false;
    bool isPicture = false;
    LevelSize size = LevelSize::SMALL;
    int houseNum = 0;
    int streetNumber = 0;
    int levelSeed = 0;
    int grassSeed = 0;

    /// Chunks of the street's theme; the special chunk when the yard is special.
    ChunkSizeSet houseChunks;
    ChunkSizeSet decoChunks;
    std::string specialChunk;
    Engine::Color lightColor{1.f, 1.f, 1.f, 1.f};
    Engine::Color darkColor{1.f, 1.f, 1.f, 1.f};
    Engine::Color stripeColor{0.1f, 0.1f, 0.1f, 0.1f};
    GrassPatternType pattern = GrassPatternType::NONE;
    std::shared_ptr<const Engine::Texture> patternTexture;
    /// The street's grass picture, for a picture yard.
    std::shared_ptr<const Engine::Texture> pictureTexture;
    std::optional<GrassColourSettings> grassColours;
    YardAssetSet yardAssets;

    /// What the player has done so far: the look of the first streets and whether chunks start derelict.
    int playerStreet = 0;
    int numLevelsCompleted = 0;
};

} // namespace Game
