/*
 * Pins down names and numbers the rest of the game looks up: save keys, layer masks and names, and
 * sound cue ids. Renaming or renumbering one of those listed fails here.
 */
#include "game/flow/GameSaveMowing.h"
#include "game/flow/Layers.h"
#include "game/flow/SoundDefines.h"

#include <gtest/gtest.h>

using namespace Game;

TEST(GameVocabulary, KeysAreTheirMemberNames) {
    // The key is the enum member's name as text, so renaming a member also changes the key it
    // stands for.
    EXPECT_EQ(GameSaveMowing::Key(GameSaveMowing::KeyInt::LAST_PLAYED_VERSION), "LAST_PLAYED_VERSION");
    EXPECT_EQ(GameSaveMowing::Key(GameSaveMowing::KeyInt::TARGETED_ADVERTISING_CONSENT_STATE),
              "TARGETED_ADVERTISING_CONSENT_STATE");
    EXPECT_EQ(GameSaveMowing::Key(GameSaveMowing::KeyString::PLAYER_DATA), "PLAYER_DATA");
    EXPECT_EQ(GameSaveMowing::Key(GameSaveMowing::KeyString::EVENT_CURRENT), "EVENT_CURRENT");
}

TEST(GameVocabulary, LayerMasksNamesAndCueIds) {
    using L = Layers::LayerIds;
    // Each layer sets one bit: 0x400 + 0x800 + 0x1000 = 0x1C00, which is bits 10, 11 and 12.
    EXPECT_EQ(Layers::GetMask({L::Cutter, L::Decoration, L::Blocker}), 0x1C00u);
    EXPECT_EQ(Layers::GetLayerName(L::Tappable), "Tappable");
    EXPECT_EQ(Layers::GetLayerName(L::Water), "Water");
    // The count isn't the highest id: there are 140 cues, yet whoosh has id 141.
    EXPECT_EQ(SoundDefines::All().size(), 140u);
    for (auto [name, id] : {std::pair{"defaultAmbience", 2},
                            {"critterAlpaca", 18},
                            {"smallDog3", 61},
                            {"chunkLanding", 62},
                            {"airExplosion", 85},
                            {"dingC2", 100},
                            {"dingD", 101},
                            {"dingE", 102},
                            {"whoosh", 141}}) {
        // Stops the test when a name is unknown, since the next line dereferences the result.
        ASSERT_TRUE(SoundDefines::Find(name).has_value()) << name;
        EXPECT_EQ(SoundDefines::Find(name)->id, id) << name;
        EXPECT_EQ(SoundDefines::FindById(id)->name, name);
    }
    EXPECT_FALSE(SoundDefines::FindById(142).has_value());
}
