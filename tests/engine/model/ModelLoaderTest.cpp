#include "engine/model/ModelLoader.h"

#include "engine/model/MeshChecks.h"
#include "engine/model/ModelError.h"

#include <gtest/gtest.h>

#include <map>

namespace Engine {
namespace {

// Models held in memory, by file name.
class Files {
public:
    Files& Add(const std::string& path, std::string text) {
        m_files[ModelLoader::FileName(path)] = std::move(text);
        return *this;
    }
    ModelLoader Loader() const {
        return ModelLoader([files = m_files](const std::string& name) -> std::optional<std::string> {
            auto it = files.find(name);
            return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
        });
    }

private:
    std::map<std::string, std::string> m_files;
};

const ModelMesh& OnlyMesh(const Model& m, std::string_view part = "") {
    const ModelPart* p = m.FindPart(part);
    EXPECT_NE(p, nullptr);
    EXPECT_EQ(p->meshes.size(), 1u);
    return p->meshes.front();
}

TEST(ModelLoader, MirrorAndRepeatMultiplyCopies) {
    MeshData one = Files()
                       .Add("one", R"({"shapes": [{"shape": "sphere", "radius": 0.1, "position": [1, 2, 3]}]})")
                       .Loader()
                       .Load("one")
                       .Merged();
    struct Case {
        const char* extra;
        size_t copies;
    };
    for (Case c : {Case{R"("mirror": "x")", 2}, Case{R"("mirror": "xy")", 4},
                   Case{R"("repeat": {"count": 5, "offset": [0, 0.3, 0]})", 5},
                   Case{R"("repeat": {"count": 3, "rotation": [0, 0, 120]}, "mirror": "z")", 6}}) {
        SCOPED_TRACE(c.extra);
        std::string text =
            std::string(R"({"shapes": [{"shape": "sphere", "radius": 0.1, "position": [1, 2, 3], )") + c.extra + "}]}";
        MeshData mesh = Files().Add("m", text).Loader().Load("m").Merged();
        EXPECT_EQ(mesh.TriangleCount(), one.TriangleCount() * c.copies);
        EXPECT_EQ(MeshChecks::ClosedSurfaceProblem(mesh), "");
        EXPECT_NEAR(MeshChecks::EnclosedVolume(mesh), MeshChecks::EnclosedVolume(one) * c.copies, 1e-4f);
    }
    // A mirrored copy lands across the plane; a rotated repeat goes round the origin.
    MeshData mirrored =
        Files()
            .Add("m", R"({"shapes": [{"shape": "sphere", "radius": 0.1, "position": [1, 0, 0.5], "mirror": "x"}]})")
            .Loader()
            .Load("m")
            .Merged();
    EXPECT_NEAR(mirrored.Bounds().min.x, -1.1f, 1e-4f);
    EXPECT_NEAR(mirrored.Bounds().max.x, 1.1f, 1e-4f);
}

TEST(ModelLoader, AuthoredUpBecomesNegativeZAndPartsKeepTheirPivots) {
    Files files;
    files.Add("dog", R"({
        "slots": {"fur": "#C08040"},
        "shapes": [{"shape": "box", "size": [1, 0.5, 0.5], "position": [0, 0, 0.5]}],
        "parts": [
            {"name": "head", "pivot": [0.5, 0, 0.75],
             "shapes": [{"shape": "sphere", "radius": 0.25, "position": [0.6, 0, 0.9]}]},
            {"name": "ear_l", "parent": "head", "pivot": [0.6, 0.1, 1.1], "mirror": "y", "mirrorName": "ear_r",
             "shapes": [{"shape": "capsule", "radius": 0.05, "height": 0.2, "position": [0.6, 0.1, 1.1]}]}
        ]})");
    ModelLoader loader = files.Loader();
    const Model& dog = loader.Load("dog");
    ASSERT_EQ(dog.Parts().size(), 4u);
    Bounds3 body = OnlyMesh(dog).mesh.Bounds();
    EXPECT_NEAR(body.min.z, -0.75f, 1e-4f);
    EXPECT_NEAR(body.max.z, -0.25f, 1e-4f);

    const ModelPart* head = dog.FindPart("head");
    EXPECT_EQ(head->parent, 0);
    EXPECT_EQ(head->pivot, Vec3(0.5f, 0.f, -0.75f));
    // The head's vertices are relative to its pivot: the sphere's centre sits at (0.1, 0, -0.15) from it.
    EXPECT_NEAR(OnlyMesh(dog, "head").mesh.Bounds().Center().x, 0.1f, 1e-4f);
    EXPECT_NEAR(OnlyMesh(dog, "head").mesh.Bounds().Center().z, -0.15f, 1e-4f);

    const ModelPart* earR = dog.FindPart("ear_r");
    ASSERT_NE(earR, nullptr);
    EXPECT_EQ(dog.Parts()[static_cast<size_t>(earR->parent)].name, "head");
    EXPECT_NEAR(earR->pivot.y, -0.1f, 1e-5f);
    EXPECT_NEAR(earR->localPosition.y, -0.1f, 1e-5f);
    // Still closed and wound outward after the turn into world axes and the mirror.
    EXPECT_EQ(MeshChecks::ClosedSurfaceProblem(OnlyMesh(dog, "ear_r").mesh), "");
    EXPECT_EQ(MeshChecks::NormalProblem(OnlyMesh(dog, "ear_r").mesh), "");
    EXPECT_EQ(MeshChecks::ClosedSurfaceProblem(dog.Merged()), "");
}

TEST(ModelLoader, VariantOverridesSlotsAndReplacesOrAddsParts) {
    Files files;
    files.Add("base", R"({
        "slots": {"body": "#E8503A", "trim": "#FFFFFF"},
        "groundShade": 0,
        "shapes": [{"shape": "box", "size": 1, "color": "body", "position": [0, 0, 2]}],
        "parts": [{"name": "hat", "shapes": [{"shape": "cone", "color": "trim", "position": [0, 0, 3]}]}]})");
    files.Add("green", R"({"extends": "base", "slots": {"body": "#58B83B"},
        "parts": [{"name": "hat", "shapes": [{"shape": "sphere", "radius": 0.2, "color": "trim"}]},
                  {"name": "flag", "parent": "hat", "shapes": [{"shape": "box", "size": 0.1, "color": "#FFC93C"}]}]})");
    files.Add("greener", R"({"extends": "green", "slots": {"trim": "#3B2F2A"}})");
    ModelLoader loader = files.Loader();
    const Model& base = loader.Load("base");
    const Model& green = loader.Load("greener");

    EXPECT_EQ(OnlyMesh(base).mesh.colors.front().ToColor32(), (Color32{0xE8, 0x50, 0x3A, 255}));
    EXPECT_EQ(OnlyMesh(green).mesh.colors.front().ToColor32(), (Color32{0x58, 0xB8, 0x3B, 255}));
    EXPECT_EQ(OnlyMesh(green, "hat").mesh.colors.front().ToColor32(), (Color32{0x3B, 0x2F, 0x2A, 255}));
    // The hat is now a sphere of radius 0.2 at the origin, and the flag is new.
    EXPECT_NEAR(OnlyMesh(green, "hat").mesh.Bounds().Size().x, 0.4f, 1e-3f);
    ASSERT_NE(green.FindPart("flag"), nullptr);
    EXPECT_EQ(green.Parts().size(), 3u);
    EXPECT_EQ(OnlyMesh(base, "hat").mesh.TriangleCount() > 0, true);
    EXPECT_EQ(base.FindPart("flag"), nullptr);
}

TEST(ModelLoader, GroundShadeDarkensOnlyNearTheGround) {
    ModelLoader loader = Files()
                             .Add("post", R"({"slots": {"wood": "#FFFFFF"}, "groundShade": 0.5,
                              "shapes": [{"shape": "box", "size": [0.2, 0.2, 2], "radius": 0, "position": [0, 0, 1]}]})")
                             .Loader();
    const MeshData& mesh = OnlyMesh(loader.Load("post")).mesh;
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        float height = -mesh.positions[i].z;
        if (height < 1e-4f) {
            EXPECT_NEAR(mesh.colors[i].r, 0.5f, 1e-4f);
        } else if (height > 1.f) {
            EXPECT_NEAR(mesh.colors[i].r, 1.f, 1e-4f);
        }
    }
}

TEST(ModelLoader, ToleranceCoarsensOnlyRoundingsChosenBySize) {
    // A ball, a bevelled box and a ball with its steps given; the far copy inherits its base's tolerance.
    const char* shapes = R"("shapes": [{"shape": "sphere", "radius": 0.3},
        {"shape": "box", "size": 1, "radius": 0.1, "position": [2, 0, 0]},
        {"shape": "sphere", "radius": 0.3, "segments": 16, "position": [4, 0, 0], "material": "given"}])";
    ModelLoader loader = Files()
                             .Add("near", std::string("{") + shapes + "}")
                             .Add("far", std::string(R"({"tolerance": 0.02, )") + shapes + "}")
                             .Add("farCopy", R"({"extends": "far"})")
                             .Add("nearAgain", R"({"extends": "far", "tolerance": 0.0025})")
                             .Loader();
    auto triangles = [&](const std::string& name, const std::string& material) {
        for (const ModelMesh& m : loader.Load(name).Parts().front().meshes)
            if (m.material == material) return m.mesh.TriangleCount();
        return size_t{0};
    };
    size_t near = triangles("near", "standard");
    EXPECT_LT(triangles("far", "standard") * 2, near);
    EXPECT_EQ(triangles("farCopy", "standard"), triangles("far", "standard"));
    EXPECT_EQ(triangles("nearAgain", "standard"), near);
    EXPECT_EQ(triangles("far", "given"), triangles("near", "given"));
    for (const ModelMesh& m : loader.Load("far").Parts().front().meshes)
        EXPECT_EQ(MeshChecks::ClosedSurfaceProblem(m.mesh), "") << m.material;
}

TEST(ModelLoader, FaultsNameTheFileAndThePlace) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"shapes": [{"shape": "box"}, {"shape": "sphere", "radius": "big"}]})",
         "bad.model.json: shapes[1].radius: expected a number"},
        {R"({"shapes": [{"shape": "sphere", "radious": 1}]})", "bad.model.json: shapes[0].radious: unknown field"},
        {R"({"shapes": [{"shape": "blob"}]})", "bad.model.json: shapes[0].shape: unknown shape 'blob'"},
        {R"({"parts": [{"name": "a", "shapes": [{"shape": "box", "color": "paint"}]}]})",
         "bad.model.json: parts[0].shapes[0].color: no colour slot 'paint'"},
        {R"({"parts": [{"name": "a", "parent": "b"}]})", "bad.model.json: parts[0].parent: no part named 'b'"},
        {R"({"parts": [{"name": "a", "parent": "b"}, {"name": "b", "parent": "a"}]})", "is its own ancestor"},
        {R"({"parts": [{"name": "a"}, {"name": "a"}]})", "bad.model.json: parts[1].name: a second part named 'a'"},
        {R"({"shapes": [{"shape": "tube", "path": [[0,0,0],[1,0,0]], "radii": [0.1]}]})",
         "bad.model.json: shapes[0].radii: expected at least 2 entries"},
        {R"({"shapes": [{"shape": "box", "size": [1, 0, 1]}]})", "bad.model.json: shapes[0].size: every side"},
        {"{\"shapes\": [\n  {\"shape\": \"box\",}\n]}", "bad.model.json: line 2, column 19: syntax error"},
        {R"({"extends": "missing"})", "bad.model.json: extends: no model 'missing'"},
        {R"({"extends": "bad"})", "extends itself: bad.model.json -> bad.model.json"},
        {R"({"tolerance": 0})", "bad.model.json: tolerance:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ModelLoader loader = Files().Add("bad", c.text).Loader();
        try {
            loader.Load("bad");
            ADD_FAILURE() << "loaded";
        } catch (const ModelError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(Files().Loader().Load("nothing"), ModelError);
}

} // namespace
} // namespace Engine
