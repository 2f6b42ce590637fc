/*
 * Checks that a sealed mesh drops its CPU-side streams after upload and yet still draws, counts,
 * bounds and culls as before. The fixture turns a static switch on Mesh on for each test, and a
 * draw is what triggers the release. The tests compare pixels and mesh state on both sides of that
 * draw, with unsealed meshes or kept copies as the contrast. One test swaps the render context,
 * where a released mesh has nothing left to upload.
 */
#include "RenderFixture.h"

using namespace Engine;
using RenderTest::Flat;
using RenderTest::Near;
using RenderTest::Quad;

namespace {

constexpr Color32 RED{255, 0, 0, 255};
constexpr Color32 GREEN{0, 255, 0, 255};

/// Turns the letting go of sealed streams on for one test.
class SealedMeshTest : public RenderTest::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // The switch is static, so TearDown has to turn it off again or later tests in the same
        // process would inherit it.
        Mesh::SetReleaseSealedStreams(true);
    }
    void TearDown() override {
        Mesh::SetReleaseSealedStreams(false);
        RenderFixture::TearDown();
    }
};

} // namespace

TEST_F(SealedMeshTest, LetsItsStreamsGoOnceUploadedAndDrawsTheSame) {
    auto sealed = Quad(2.f, 2.f);
    sealed->Seal();
    // Taken before any draw, while the positions still exist, to compare with the bounds reported
    // after release.
    const Bounds bounds = sealed->LocalBounds();
    AddMesh("sealed", sealed, Flat({1, 0, 0, 1}), {-1.5f, 0, 0});
    AddMesh("kept", Quad(2.f, 2.f), Flat({0, 1, 0, 1}), {1.5f, 0, 0});
    EXPECT_FALSE(sealed->IsReleased()) << "nothing goes before it is uploaded";

    // The first frame uploads and releases; the second has to draw from the GPU buffers alone.
    for (int frame = 0; frame < 2; ++frame) {
        Image image = Draw();
        EXPECT_TRUE(Near(At(image, {WIDTH / 2.f - 15.f, HEIGHT / 2.f}), RED)) << "frame " << frame;
        EXPECT_TRUE(Near(At(image, {WIDTH / 2.f + 15.f, HEIGHT / 2.f}), GREEN)) << "frame " << frame;
    }
    EXPECT_TRUE(sealed->IsReleased());
    EXPECT_TRUE(sealed->Positions().empty());
    EXPECT_TRUE(sealed->Indices().empty());
    EXPECT_EQ(sealed->VertexCount(), 4u);
    EXPECT_EQ(sealed->TriangleCount(), 2u);
    EXPECT_EQ(sealed->LocalBounds().Center(), bounds.Center());
    EXPECT_EQ(sealed->LocalBounds().Size(), bounds.Size());
}

TEST_F(SealedMeshTest, KeepsItsStreamsWhenCopiesAreKeptOrWhenNotSealed) {
    auto sealed = Quad(2.f, 2.f);
    sealed->Seal();
    auto open = Quad(2.f, 2.f);
    AddMesh("sealed", sealed, Flat({1, 0, 0, 1}), {-1.5f, 0, 0});
    AddMesh("open", open, Flat({0, 1, 0, 1}), {1.5f, 0, 0});
    // Set before the first draw, so the upload itself happens with copies kept.
    Mesh::SetReleaseSealedStreams(false);
    Draw();
    EXPECT_FALSE(sealed->IsReleased());
    EXPECT_EQ(sealed->Positions().size(), 4u);

    Mesh::SetReleaseSealedStreams(true);
    Draw();
    EXPECT_TRUE(sealed->IsReleased()) << "let go at the next draw once copies go";
    EXPECT_FALSE(open->IsReleased());
    EXPECT_EQ(open->Positions().size(), 4u);
}

TEST_F(SealedMeshTest, ALetGoMeshDrawsNothingInANewContext) {
    auto sealed = Quad(2.f, 2.f);
    sealed->Seal();
    AddMesh("sealed", sealed, Flat({1, 0, 0, 1}), {0, 0, 0});
    // Proves the mesh was drawn in the old context; without this, the black pixel at the end could
    // simply mean it never drew.
    ASSERT_TRUE(Near(At(Draw(), {WIDTH / 2.f, HEIGHT / 2.f}), RED));

    // Its streams went with the old context: the new one must not draw from buffers it never had.
    m_screen.reset();
    m_renderer.reset();
    m_context.reset();
    std::string error;
    m_context = RenderContext::Create(&error);
    ASSERT_TRUE(m_context) << error;
    m_renderer = std::make_unique<Renderer>();
    m_renderer->Settings().antialiasing = Antialiasing::None;
    m_screen = std::make_unique<RenderTarget>(RenderTargetDesc{WIDTH, HEIGHT, true, 1});
    Image image = Draw();
    EXPECT_TRUE(Near(At(image, {WIDTH / 2.f, HEIGHT / 2.f}), {0, 0, 0, 255}));
}

TEST_F(SealedMeshTest, ALongMeshKeepsTheRunsItLeavesOutOnceItsStreamsGo) {
    // A strip 400 units long, of which the view shows a few: its runs out of view are left out before and after.
    std::vector<int> inOrder(4000);
    for (int i = 0; i < 4000; ++i)
        inOrder[static_cast<size_t>(i)] = i;
    std::shared_ptr<Mesh> strip = RenderTest::Strip(-200.f, inOrder);
    strip->Seal();
    const size_t spans = strip->Spans(0).size();
    // With too few spans, culling could not bring the count under the eighth checked below.
    ASSERT_GT(spans, 8u);
    AddMesh("strip", strip, Flat({0, 1, 0, 1}), {196.f, 0, 0}).SetShadow(ShadowCasting::Off);

    Image first = Draw();
    // Read before the second draw, which replaces the stats.
    const int drawn = m_renderer->Stats().triangles;
    ASSERT_TRUE(strip->IsReleased());
    EXPECT_EQ(strip->Spans(0).size(), spans);
    Image second = Draw();
    EXPECT_EQ(m_renderer->Stats().triangles, drawn);
    // 4000 quads make 8000 triangles, so fewer than 1000 may be drawn.
    EXPECT_LT(drawn, 8000 / 8);
    EXPECT_TRUE(Near(At(second, {4.f, HEIGHT / 2.f}), GREEN));
    EXPECT_EQ(second.TakePixels(), first.TakePixels());
}
