/*
 * Resolves resource paths into items and draws those items as a labelled grid. Expand does the
 * first step and Draw the second: Draw sizes the sheet, then sends sprites to DrawSprite and the
 * rest to DrawScene, which hands interface templates on to DrawInterface. DrawScene builds a scene
 * of its own for each item, so nothing placed for one cell shows in the next, while the renderer
 * and the fonts serve the whole sheet. An item that can't be made still keeps its cell and label.
 */
#include "ContactSheet.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/RectTransform.h"
#include "engine/model/ModelView.h"
#include "engine/model/SpriteAtlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Scene.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextRaster.h"
#include "game/lawn/Rider.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Preview {

using namespace Engine;
namespace fs = std::filesystem;

namespace {

constexpr Color BACKGROUND{0.89f, 0.96f, 1.f, 1.f};    // the pale end of the sky
constexpr Color CELL_GROUND{0.40f, 0.73f, 0.24f, 1.f}; // a patch of lawn to stand on
constexpr Color INK{0.23f, 0.18f, 0.16f, 1.f};
constexpr float VIEW_TILT_DEGREES = 50.f; // from the ground up: between the game's overhead and level views
constexpr float VIEW_TURN_DEGREES = 28.f;
constexpr float FIELD_OF_VIEW = 30.f;
constexpr int SETTLE_FRAMES = 20;
// The canvas is this much larger than the element's longer side, which leaves the element about
// 87% of the cell (1 / 1.15).
constexpr float INTERFACE_MARGIN = 1.15f;
// A worn hat is seen a little from above and three quarters in front, as the equip screen shows the rider.
constexpr float WORN_TILT_DEGREES = 14.f;
// This turns the rider under a fixed camera, whereas the tilt above moves the camera.
constexpr float WORN_TURN_DEGREES = -35.f;
constexpr const char* RIDER_TEMPLATE = "Rider/rider";
constexpr const char* ALL_RIDERS = "riders";

// The path is kept beside the atlas because sprite names come from its file name and page images
// are found relative to its folder.
struct AtlasFile {
    fs::path json;
    SpriteAtlas atlas;
};

// Reads the atlases from disk on every call. A root that is no folder is skipped, and an atlas
// that fails to parse is logged and left out, so the others can still be drawn.
std::vector<AtlasFile> Atlases() {
    std::vector<AtlasFile> out;
    for (const fs::path& root : Resources::Shared().Roots()) {
        std::error_code ec;
        if (!fs::is_directory(root, ec)) continue;
        for (const auto& e : fs::recursive_directory_iterator(root, ec)) {
            std::string name = e.path().filename().string();
            if (!name.ends_with(".atlas.json")) continue;
            std::ifstream in(e.path());
            std::stringstream text;
            text << in.rdbuf();
            try {
                out.push_back({e.path(), SpriteAtlas::Read(text.str(), e.path().string())});
            } catch (const std::exception& ex) {
                Log::Error(ex.what());
            }
        }
    }
    return out;
}

// Sprites are named by the atlas's folder and their own name: "sprites/coin".
std::string SpritePath(const AtlasFile& a, const std::string& sprite) {
    // The prefix is the file name without its ending: "sprites.atlas.json" holding "coin" gives
    // "sprites/coin".
    std::string file = a.json.filename().string();
    return file.substr(0, file.size() - std::string(".atlas.json").size()) + "/" + sprite;
}

// A disc of radius 1 facing up (-z), which AddGround scales to size. Vertex 0 is the centre and
// the last rim vertex repeats the first, so 49 rim vertices close 48 triangles. The first triangle
// is made at i = 1 as {0, 2, 1}; that order makes it face -z like its normals.
std::shared_ptr<Mesh> GroundDisc() {
    constexpr int SEGMENTS = 48;
    std::vector<Vec3> positions{{0, 0, 0}};
    std::vector<Vec3> normals{{0, 0, -1}};
    std::vector<uint32_t> indices;
    for (int i = 0; i <= SEGMENTS; ++i) {
        float a = 2.f * PI * static_cast<float>(i) / SEGMENTS;
        positions.emplace_back(std::cos(a), std::sin(a), 0.f);
        normals.emplace_back(0, 0, -1);
        if (i > 0) indices.insert(indices.end(), {0u, static_cast<uint32_t>(i + 1), static_cast<uint32_t>(i)});
    }
    auto mesh = std::make_shared<Mesh>();
    std::vector<Color> colors(positions.size(), CELL_GROUND);
    mesh->SetPositions(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetColors(colors);
    mesh->SetIndices(std::move(indices));
    return mesh;
}

// A rider of the item's character wearing the hat, turned a little; answers what frames the head.
Object* DressWearer(Scene& scene, Object& subject, const Item& item) {
    Object* made = Templates::Shared().Instantiate(scene, RIDER_TEMPLATE, &subject);
    Game::Rider* rider = made ? made->GetComponent<Game::Rider>() : nullptr;
    if (!rider) {
        Log::Errorf("preview: '{}' could not be made", RIDER_TEMPLATE);
        return nullptr;
    }
    // For a worn hat, `state` holds the rider's name. If it matches no character, the rider stays
    // as the template made it.
    for (int c = 0; c < static_cast<int>(Game::Rider::RiderCharacter::TOTAL); ++c)
        if (item.state == Game::Rider::CharacterName(static_cast<Game::Rider::RiderCharacter>(c)))
            rider->SetupEthnicity(static_cast<Game::Rider::RiderCharacter>(c));
    rider->AttachHat(item.path, false);
    subject.SetLocalRotation(glm::angleAxis(WORN_TURN_DEGREES * DEG_TO_RAD, Vec3(0, 0, 1)));
    // The attach point's parent is framed rather than the point itself, so that what hangs beside
    // the hat under that parent is in the picture too. Without such a parent the whole rider is
    // framed.
    if (Object* point = rider->GetHatAttachPoint(); point && point->Parent()) return point->Parent();
    return &subject;
}

Bounds RenderedBounds(Object& framed) {
    Bounds bounds;
    for (Renderable* r : framed.GetComponentsInChildren<Renderable>()) {
        Bounds b = r->WorldBounds();
        if (b.IsEmpty()) continue;
        bounds.min = glm::min(bounds.min, b.min);
        bounds.max = glm::max(bounds.max, b.max);
    }
    // With nothing to measure, a unit box standing on the ground (z from 0 up to -1) gives the
    // camera something to frame.
    if (bounds.IsEmpty()) bounds = Bounds::FromCenterSize(Vec3(0, 0, -0.5f), Vec3(1.f));
    return bounds;
}

// The ground disc under the subject; the bounds grow to take it in.
void AddGround(Scene& scene, Bounds& bounds) {
    Vec3 size = bounds.Size();
    // The factor applies to a radius, so a subject 2 wide gets a radius of 1.24: a disc 2.48
    // across, about a quarter wider than the subject. The floor keeps a disc under very thin
    // subjects.
    float groundRadius = std::max(0.62f * std::max(size.x, size.y), 0.1f);
    Object& ground = scene.CreateObject("Ground");
    ground.SetLocalPosition({bounds.Center().x, bounds.Center().y, 0.f});
    ground.SetLocalScale(Vec3(groundRadius));
    // Taken before the bounds change: once `min` has moved, the centre would be another point and
    // the disc's far edge would be misjudged.
    Vec3 c = bounds.Center();
    bounds.min = glm::min(bounds.min, Vec3(c.x - groundRadius, c.y - groundRadius, 0.f));
    bounds.max = glm::max(bounds.max, Vec3(c.x + groundRadius, c.y + groundRadius, 0.f));
    ground.AddComponent<MeshRenderer>(GroundDisc(), Material::Make(Shader::Lit()));
}

// Looks from the front (-y), above the ground (up is -z), a little from the side, at the whole of the bounds.
void AddSceneCamera(Scene& scene, const Bounds& bounds, bool worn) {
    Vec3 center = bounds.Center();
    // Half the diagonal is the radius of a sphere around the box, so the framing doesn't depend on
    // the direction of view. The floor keeps the distance above zero.
    float radius = std::max(0.5f * glm::length(bounds.Size()), 0.1f);
    float tilt = (worn ? WORN_TILT_DEGREES : VIEW_TILT_DEGREES) * DEG_TO_RAD;
    float turn = VIEW_TURN_DEGREES * DEG_TO_RAD;
    Vec3 dir{std::sin(turn) * std::cos(tilt), -std::cos(turn) * std::cos(tilt), -std::sin(tilt)};
    // At radius / sin(15°) the sphere would just touch the edges of the view; 0.92 steps a little
    // closer, since the box seldom fills its sphere. A radius of 1 gives about 3.55 instead of
    // 3.86.
    float distance = radius / std::sin(0.5f * FIELD_OF_VIEW * DEG_TO_RAD) * 0.92f;
    Object& eye = scene.CreateObject("Camera");
    eye.SetPosition(center + dir * distance);
    eye.LookAt(center, {0, 0, -1});
    auto& camera = eye.AddComponent<Camera>();
    camera.SetFieldOfView(FIELD_OF_VIEW);
    camera.SetAspect(1.f);
    // The clip planes scale with the distance, so a coin and a house both fit: the sphere lies
    // between roughly 0.72 and 1.28 distances from the eye.
    camera.SetNearClip(distance * 0.05f);
    camera.SetFarClip(distance * 4.f);
    camera.SetBackgroundColor(BACKGROUND);
}

// Pixels past the right and bottom edges are dropped. The offsets themselves must not be negative,
// as nothing checks the left and top.
void Blit(Image& dst, const Image& src, int x0, int y0) {
    for (int y = 0; y < src.Height(); ++y)
        for (int x = 0; x < src.Width(); ++x)
            if (x0 + x < dst.Width() && y0 + y < dst.Height()) dst.SetPixel(x0 + x, y0 + y, src.Pixel(x, y));
}

} // namespace

// The layout holds on to the library and the atlas, so both must be declared before it: members
// are built in that order and destroyed in reverse.
struct ContactSheet::Fonts {
    FontLibrary library;
    GlyphAtlas atlas;
    TextLayout layout{library, atlas};
    Fonts() { library.AddDefaults(); }
};

ContactSheet::ContactSheet() : m_renderer(std::make_unique<Renderer>()), m_fonts(std::make_unique<Fonts>()) {}
// Defined here, where Renderer and Fonts are complete types; the header only declares them, and
// unique_ptr can't delete an incomplete type.
ContactSheet::~ContactSheet() = default;

// Tries the readings in a fixed order: RIDER+PATH, PATH@STATE, an exact model, template or sprite,
// and last a folder. A name shared by a model and a template therefore gives the model;
// "name@state" reaches the template.
std::vector<Item> ContactSheet::Expand(const std::string& path, std::string& error) const {
    const Resources& r = Resources::Shared();
    if (size_t plus = path.find('+'); plus != std::string::npos) {
        const std::string who = path.substr(0, plus);
        std::vector<std::string> riders;
        for (int c = 0; c < static_cast<int>(Game::Rider::RiderCharacter::TOTAL); ++c) {
            const std::string name = Game::Rider::CharacterName(static_cast<Game::Rider::RiderCharacter>(c));
            if (who == ALL_RIDERS || who == name) riders.push_back(name);
        }
        if (riders.empty()) {
            error = "no rider '" + who + "' to wear a hat";
            return {};
        }
        // A hat's template and its model share a name: the template is what a rider wears.
        const std::string what = path.substr(plus + 1);
        std::vector<Item> hats;
        // Asked before Expand, which would answer with the model of that name and leave no
        // template to wear.
        if (r.Exists(what, ".json"))
            hats.push_back({ItemKind::Template, what});
        else
            for (const Item& hat : Expand(what, error))
                if (hat.kind == ItemKind::Template) hats.push_back(hat);
        std::vector<Item> items;
        // Hat by hat, each on every rider in turn, so that a row of the sheet compares one hat across heads.
        for (const Item& hat : hats)
            for (const std::string& rider : riders)
                items.push_back({ItemKind::Worn, hat.path, rider});
        // A message from the inner Expand is kept. This one covers a path that names something,
        // but no template.
        if (items.empty() && error.empty()) error = "no hat template at '" + path.substr(plus + 1) + "'";
        return items;
    }
    if (size_t at = path.find('@'); at != std::string::npos) {
        const std::string base = path.substr(0, at);
        if (!r.Exists(base, ".json")) {
            error = "no template '" + base + "' to pose";
            return {};
        }
        // The state isn't checked here, because the animator exists only once the template is
        // made; DrawScene logs an unknown one.
        return {{ItemKind::Template, base, path.substr(at + 1)}};
    }
    if (r.Exists(path, ".model.json")) return {{ItemKind::Model, path}};
    if (r.Exists(path, ".json")) return {{ItemKind::Template, path}};
    auto atlases = Atlases();
    for (const AtlasFile& a : atlases)
        for (const auto& s : a.atlas.Sprites())
            if (SpritePath(a, s.name) == path) return {{ItemKind::Sprite, path}};

    std::vector<Item> items;
    std::string folder = path == "." ? "" : path;
    std::vector<std::string> files = r.List(folder, ".json");
    bool wholeRoot = false;
    if (files.empty() && !folder.empty()) {
        // A root's own name ("effects", "critters") stands for everything in it.
        files = r.ListRoot(folder, ".json");
        wholeRoot = true;
    }
    for (const std::string& m : files) {
        // Listed names have lost ".json" but keep any inner ending, which tells plain templates
        // from models, atlases and shapes.
        if (m.ends_with(".model") || m.ends_with(".atlas") || m.ends_with(".shape")) continue;
        items.push_back({ItemKind::Template, m});
    }
    for (const std::string& m : files) {
        if (!m.ends_with(".model")) continue;
        // Cuts off the six characters of ".model", so "trees/oak.model" becomes "trees/oak", the
        // form the exact lookup above takes.
        items.push_back({ItemKind::Model, m.substr(0, m.size() - 6)});
    }
    for (const AtlasFile& a : atlases)
        for (const auto& s : a.atlas.Sprites()) {
            std::string p = SpritePath(a, s.name);
            // Sprite paths don't carry the root's name, so for a whole root the atlas's own folder
            // decides. Otherwise the slash in the prefix keeps "sprite" from matching
            // "sprites/coin".
            bool inRoot = wholeRoot && a.json.parent_path().filename() == folder;
            if (folder.empty() || inRoot || p.starts_with(folder + "/")) items.push_back({ItemKind::Sprite, p});
        }
    if (items.empty()) error = "nothing to draw at '" + path + "' (no model, template, sprite or folder)";
    return items;
}

Image ContactSheet::DrawInterface(Scene& scene, Object& subject, Object& element) {
    // An interface template is laid out on a screen canvas the size of the cell, scaled to fit.
    Screen::SetSize({CELL, CELL});
    subject.AddComponent<RectTransform>();
    auto& canvas = subject.AddComponent<Canvas>();
    canvas.SetMode(CanvasMode::ScreenOverlay);
    auto& scaler = subject.AddComponent<CanvasScaler>();
    Vec2 size = RectTransform::Of(element)->Size();
    // A 400 by 200 element gives a 460 by 460 reference, so it is drawn about 278 pixels wide in
    // the 320 pixel cell. The 1 keeps the reference above zero for an element without size.
    float fit = std::max({size.x, size.y, 1.f}) * INTERFACE_MARGIN;
    scaler.SetReferenceResolution({fit, fit});
    scaler.SetMatchWidthOrHeight(1.f);
    Object& eye = scene.CreateObject("Camera");
    auto& camera = eye.AddComponent<Camera>();
    camera.SetOrthographic(true);
    camera.SetBackgroundColor(BACKGROUND);
    // An empty mask selects no layers: the camera supplies the background and the overlay canvas
    // supplies the picture.
    camera.SetCullingMask(0);
    for (int i = 0; i < SETTLE_FRAMES; ++i)
        scene.Tick();
    RenderTargetDesc desc;
    desc.width = CELL;
    desc.height = CELL;
    RenderTarget target(desc);
    m_renderer->Render(scene, &target);
    return target.ReadPixels();
}

Image ContactSheet::DrawScene(const Item& item) {
    Scene scene;
    Object& subject = scene.CreateObject("Subject");
    // What the camera frames: the whole subject, or a wearer's head.
    Object* framed = &subject;
    if (item.kind == ItemKind::Worn) {
        framed = DressWearer(scene, subject, item);
        if (!framed) return Image(CELL, CELL, BACKGROUND.ToColor32());
    } else if (item.kind == ItemKind::Model) {
        auto& view = subject.AddComponent<ModelView>();
        view.SetModel(item.path);
    } else if (Object* made = Templates::Shared().Instantiate(scene, item.path, &subject)) {
        // A RectTransform on the template's root marks it as interface, which needs a canvas
        // instead of ground and a perspective camera.
        if (RectTransform::Of(*made)) return DrawInterface(scene, subject, *made);
    } else {
        // Drawing goes on after this, and the cell shows a bare patch of ground sized for the
        // fallback box.
        Log::Errorf("preview: '{}' could not be made", item.path);
    }

    // Measured before the ground is made, which is why AddGround widens the box itself, and before
    // the first tick, so later motion doesn't change the framing.
    Bounds bounds = RenderedBounds(*framed);
    // A patch of ground a little wider than the subject, framed with it; a head is framed on its own.
    if (item.kind != ItemKind::Worn) AddGround(scene, bounds);
    AddSceneCamera(scene, bounds, item.kind == ItemKind::Worn);

    // A third of a second in, effects have something to show and motion has settled. A pose is asked for
    // after the first frame, once whatever plays it has started.
    for (int i = 0; i < SETTLE_FRAMES; ++i) {
        scene.Tick();
        // Worn items are left out because their state is a rider's name, not an animator state.
        // The remaining 19 ticks let the pose blend in.
        if (i == 0 && item.kind != ItemKind::Worn && !item.state.empty()) {
            Animator* animator = subject.GetComponentInChildren<Animator>(true);
            if (animator && animator->HasState(item.state))
                animator->Play(item.state, 0.3f);
            else
                Log::Errorf("preview: '{}' has no state '{}'", item.path, item.state);
        }
    }
    RenderTargetDesc desc;
    desc.width = CELL;
    desc.height = CELL;
    desc.samples = 4;
    RenderTarget target(desc);
    m_renderer->Render(scene, &target);
    return target.ReadPixels();
}

// Copies the sprite straight from its atlas page, with no scene or renderer. If the sprite isn't
// found or its page doesn't load, the cell stays plain background.
Image ContactSheet::DrawSprite(const Item& item) {
    Image cell(CELL, CELL, BACKGROUND.ToColor32());
    for (const AtlasFile& a : Atlases()) {
        for (const auto& s : a.atlas.Sprites()) {
            if (SpritePath(a, s.name) != item.path) continue;
            auto page = Image::Load((a.json.parent_path() / a.atlas.ImageOf(s)).string());
            if (!page) return cell;
            // The longer side fills 80% of the cell, 256 pixels. A 64 by 32 sprite gets scale 4,
            // becomes 256 by 128 and starts at (32, 96).
            float scale = 0.8f * CELL / static_cast<float>(std::max(s.width, s.height));
            int w = static_cast<int>(s.width * scale), h = static_cast<int>(s.height * scale);
            int ox = (CELL - w) / 2, oy = (CELL - h) / 2;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    // Takes the nearest source pixel. As x stays below w, x / scale stays below
                    // the sprite's width, so neighbours on the page don't bleed in.
                    Color32 p = page->Pixel(s.x + static_cast<int>(x / scale), s.y + static_cast<int>(y / scale));
                    Color under = cell.Pixel(ox + x, oy + y).ToColor();
                    Color over = p.ToColor();
                    // Blends by the sprite's alpha but with its colour made opaque, so the cell
                    // stays opaque even under half-clear pixels.
                    cell.SetPixel(ox + x, oy + y, LerpColor(under, over.WithAlpha(1.f), over.a).ToColor32());
                }
            return cell;
        }
    }
    return cell;
}

void ContactSheet::Label(Image& sheet, int x, int y, const std::string& text) {
    TextSettings settings;
    settings.text = text;
    settings.fontSize = 18.f;
    settings.color = INK;
    // Leaves 8 pixels free on either side; the raster view below shifts the text by the same 8.
    // Long paths shrink from size 18 down to 8 to fit.
    settings.box = {static_cast<float>(CELL - 16), static_cast<float>(LABEL)};
    settings.autoSize = true;
    settings.minSize = 8.f;
    settings.maxSize = 18.f;
    settings.horizontal = HorizontalAlign::Center;
    settings.vertical = VerticalAlign::Middle;
    TextMesh mesh = m_fonts->layout.Build(settings);
    RasterImage raster(CELL, LABEL, Colors::WHITE);
    DrawText(raster, mesh, m_fonts->atlas, RasterView{{8.f, static_cast<float>(LABEL)}, 1.f});
    // Copied without a bounds check: the strip must lie inside the sheet, which Draw ensures by
    // giving each row CELL + LABEL pixels.
    for (int py = 0; py < LABEL; ++py)
        for (int px = 0; px < CELL; ++px)
            sheet.SetPixel(x + px, y + py, raster.At(px, py).ToColor32());
}

Image ContactSheet::Draw(const std::vector<Item>& items) {
    // As near to square as the column limit allows: 10 items give 4 columns and 3 rows, while 50
    // would give 8 columns, are held to 6 and take 9 rows. The lower limit of 1 keeps the
    // divisions below valid for an empty list.
    int columns = std::clamp(static_cast<int>(std::ceil(std::sqrt(static_cast<double>(items.size())))), 1, MAX_COLUMNS);
    int rows = static_cast<int>((items.size() + static_cast<size_t>(columns) - 1) / static_cast<size_t>(columns));
    // An empty list still gives one blank cell, as an image needs some height.
    Image sheet(columns * CELL, std::max(rows, 1) * (CELL + LABEL), Color32{255, 255, 255, 255});
    for (size_t i = 0; i < items.size(); ++i) {
        int x = static_cast<int>(i % static_cast<size_t>(columns)) * CELL;
        int y = static_cast<int>(i / static_cast<size_t>(columns)) * (CELL + LABEL);
        Image cell = items[i].kind == ItemKind::Sprite ? DrawSprite(items[i]) : DrawScene(items[i]);
        Blit(sheet, cell, x, y);
        const std::string& path = items[i].path;
        std::string label = items[i].state.empty() ? path : path + " " + items[i].state;
        // A worn hat is named by its file and its wearer: the folder says nothing the sheet's row does not.
        if (items[i].kind == ItemKind::Worn) label = path.substr(path.rfind('/') + 1) + " on " + items[i].state;
        Label(sheet, x, y + CELL, label);
    }
    return sheet;
}

} // namespace Preview
