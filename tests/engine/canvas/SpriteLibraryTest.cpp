// Sprites from a baked atlas: those in the page share its texture, one with a picture of its own has a texture of
// that picture alone.

#include "engine/canvas/SpriteLibrary.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

class SpriteLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_root = fs::temp_directory_path() / ("gs-sprites-" + std::to_string(::getpid())) / "ui";
        fs::remove_all(m_root.parent_path());
        fs::create_directories(m_root / "pics");
        ASSERT_TRUE(Image(64, 32).SavePng((m_root / "pics.atlas.png").string()));
        ASSERT_TRUE(Image(300, 200, {10, 20, 30, 255}).SavePng((m_root / "pics" / "big.png").string()));
        std::ofstream(m_root / "pics.atlas.json") << R"({"image": "pics.atlas.png", "size": [64, 32], "scale": 2,
            "sprites": {"dot": {"rect": [2, 2, 4, 6]}, "tick": {"rect": [8, 2, 4, 4]},
                        "big": {"rect": [0, 0, 300, 200], "image": "pics/big.png"},
                        "gone": {"rect": [0, 0, 300, 200], "image": "pics/gone.png"},
                        "stale": {"rect": [0, 0, 30, 20], "image": "pics/big.png"}}})";
        m_resources.AddRoot(m_root);
    }
    void TearDown() override { fs::remove_all(m_root.parent_path()); }

    fs::path m_root;
    Resources m_resources;
};

TEST_F(SpriteLibraryTest, ASpriteWithAPictureOfItsOwnHasATextureOfItsOwn) {
    SpriteLibrary library(m_resources);
    auto dot = library.Find("pics/dot");
    auto tick = library.Find("pics/tick");
    auto big = library.Find("pics/big");
    ASSERT_TRUE(dot && tick && big);
    EXPECT_EQ(dot->texture, tick->texture);
    EXPECT_EQ(dot->texture->Height(), 32);
    // Rectangles count from the bottom left of their texture.
    EXPECT_EQ(dot->rect.y, 32.f - 2.f - 6.f);

    EXPECT_NE(big->texture, dot->texture);
    EXPECT_EQ(big->texture->Width(), 300);
    EXPECT_EQ(big->texture->Height(), 200);
    EXPECT_EQ(big->rect.x, 0.f);
    EXPECT_EQ(big->rect.y, 0.f);
    EXPECT_EQ(big->texture->GetPixel(150, 100), (Color32{10, 20, 30, 255}));

    // A picture that is not there costs that sprite alone; one of another size than its index says is drawn blank.
    EXPECT_EQ(library.Find("pics/gone"), nullptr);
    EXPECT_NE(library.Find("pics/dot"), nullptr);
    auto stale = library.Find("pics/stale");
    ASSERT_TRUE(stale);
    EXPECT_EQ(stale->texture->Width(), 30);
    EXPECT_EQ(stale->texture->GetPixel(15, 10), (Color32{0, 0, 0, 0}));
}

} // namespace
} // namespace Engine
