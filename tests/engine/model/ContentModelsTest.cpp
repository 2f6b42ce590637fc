#include "engine/model/FlatShape.h"
#include "engine/model/MeshChecks.h"
#include "engine/model/ModelError.h"
#include "engine/model/ModelLoader.h"
#include "engine/model/SoftPreview.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Engine {
namespace {

namespace fs = std::filesystem;

fs::path SourceDir() {
    const char* dir = std::getenv("GS_SOURCE_DIR");
    return dir ? fs::path(dir) : fs::current_path();
}

// Every file under content/ with that extension, by resource path (without the extension), in a stable order.
std::vector<std::string> ContentFiles(const std::string& ext) {
    std::vector<std::string> out;
    fs::path root = SourceDir() / "content";
    if (!fs::exists(root)) return out;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        std::string name = entry.path().filename().string();
        if (name.size() > ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0) {
            std::string rel = fs::relative(entry.path(), root).generic_string();
            out.push_back(rel.substr(0, rel.size() - ext.size()));
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

// The model and every base it extends, by resource path, read from its files' "extends" lines.
std::vector<std::string> ExtendsChain(std::string path) {
    std::vector<std::string> chain;
    const std::string root = path.substr(0, path.find('/'));
    while (!path.empty() && chain.size() < ModelLoader::MAX_EXTENDS_DEPTH) {
        chain.push_back(path);
        std::ifstream in(SourceDir() / "content" / ModelLoader::FileName(path));
        std::stringstream text;
        text << in.rdbuf();
        const std::string body = text.str();
        const size_t key = body.find("\"extends\"");
        const size_t open = key == std::string::npos ? key : body.find('"', body.find(':', key));
        const size_t close = open == std::string::npos ? open : body.find('"', open + 1);
        path = close == std::string::npos ? std::string() : root + "/" + body.substr(open + 1, close - open - 1);
    }
    return chain;
}

// Shapes open by nature, and every skin of them: a hoop's ring, a spoked wheel, a star blade in its ring. They
// must fill only half the usual share of the picture.
bool OpenByNature(const std::string& path) {
    static const char* const OPEN[] = {"/Toys/hoop", "mower/Wheels/Spoked/", "mower/Cutter/Star/"};
    for (const std::string& link : ExtendsChain(path))
        for (const char* open : OPEN)
            if (link.find(open) != std::string::npos) return true;
    return false;
}

// The share of the picture a model must fill from every side: anything less is a sliver or a missing part.
constexpr float MIN_COVERAGE = 0.12f;
// Under the address checker the pictures cost many times more: they are drawn smaller there, which moves a
// share by little.
#if defined(__SANITIZE_ADDRESS__)
constexpr int CELL = 200;
#else
constexpr int CELL = 300;
#endif
// Below this share of its longest side, a model's shortest side makes it a flat or thin piece.
constexpr float MIN_THICKNESS = 0.15f;

TEST(ContentModels, EveryModelLoadsClosedAndShowsFromEverySide) {
    std::vector<std::string> models = ContentFiles(ModelLoader::EXTENSION);
    ASSERT_FALSE(models.empty()) << "no models under " << (SourceDir() / "content");
    ModelLoader loader = ModelLoader::FromFolder(SourceDir() / "content");
    Preview::Sheet sheet;
    for (const std::string& path : models) {
        SCOPED_TRACE(path);
        const Model* model = nullptr;
        try {
            model = &loader.Load(path);
        } catch (const ModelError& e) {
            ADD_FAILURE() << e.what();
            continue;
        }
        for (const ModelPart& part : model->Parts()) {
            for (const ModelMesh& m : part.meshes) {
                EXPECT_EQ(MeshChecks::ClosedSurfaceProblem(m.mesh), "") << "part '" << part.name << "'";
                EXPECT_EQ(MeshChecks::NormalProblem(m.mesh), "") << "part '" << part.name << "'";
            }
        }
        MeshData merged = model->Merged();
        // Flat and thin pieces (ground, road, fences, signs) lie in the ground or stand edge-on to a view; the
        // picture checks are for things that stand.
        Vec3 size = merged.Bounds().max - merged.Bounds().min;
        float longest = std::max({size.x, size.y, size.z});
        // The far backdrop reaches below the lawn's level on purpose, to close the gap at the horizon.
        bool backdrop = path.find("/Backdrop/") != std::string::npos;
        bool stands = !backdrop && std::min({size.x, size.y, size.z}) >= MIN_THICKNESS * longest;
        // A yard toy's ball spins about its own centre, so its model is centred; its template lifts it.
        bool rolls = path.find("/Toys/") != std::string::npos && path.find("hoop") == std::string::npos;
        float minCoverage = OpenByNature(path) ? MIN_COVERAGE / 2.f : MIN_COVERAGE;
        if (stands && !rolls) {
            EXPECT_LT(merged.Bounds().max.z, 0.05f) << "the model should stand on the ground, not below it";
        }
        std::vector<Preview::Image> row;
        std::vector<std::string> labels;
        for (const Preview::View& view : {Preview::FRONT, Preview::THREE_QUARTER, Preview::ABOVE}) {
            Preview::Image image = Preview::Render(merged, view, CELL);
            if (stands) {
                EXPECT_GT(Preview::Coverage(image, merged, view), minCoverage) << view.name;
            }
            row.push_back(std::move(image));
            labels.push_back(labels.empty() ? path + "  " + std::to_string(model->TriangleCount()) + " triangles"
                                            : std::string(view.name));
        }
        sheet.rows.push_back(std::move(row));
        sheet.labels.push_back(std::move(labels));
    }
    // The sheet is for looking at; it lands in the build folder, never in the sources.
    fs::path build = std::getenv("GS_BUILD_DIR") ? fs::path(std::getenv("GS_BUILD_DIR"))
                                                 : fs::canonical("/proc/self/exe").parent_path().parent_path();
    fs::create_directories(build / "preview");
    EXPECT_TRUE(Preview::WritePng(Preview::Compose(sheet), (build / "preview" / "models.png").string()));
}

TEST(ContentModels, EveryFlatShapeReadsAndFills) {
    for (const std::string& path : ContentFiles(FlatShape::EXTENSION)) {
        SCOPED_TRACE(path);
        std::string file = path + FlatShape::EXTENSION;
        std::ifstream in(SourceDir() / "content" / file);
        std::ostringstream text;
        text << in.rdbuf();
        try {
            MeshData mesh = FlatShape::Read(text.str(), file).Build();
            EXPECT_GT(mesh.SurfaceArea(), 0.f);
        } catch (const ModelError& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

} // namespace
} // namespace Engine
