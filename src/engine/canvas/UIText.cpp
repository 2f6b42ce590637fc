/*
 * Turns a string and its settings into positioned glyph quads and feeds them to the canvas mesh.
 * Setters write into m_settings and call Changed(), which marks the work stale; nothing is laid
 * out until Layout(), Measure() or drawing asks. Layout() builds for the current rectangle and
 * keeps the result in m_mesh, which Populate() turns into vertices, while Measure() runs the same
 * layouter on altered settings and keeps just the sizes. Both call FollowFonts() first, so a new
 * font generation discards old results before they are used.
 */
#include "engine/canvas/UIText.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/SpriteLibrary.h"
#include "engine/canvas/UIFonts.h"
#include "engine/canvas/UIMaterials.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/text/TextLayout.h"

namespace Engine {

namespace {

constexpr size_t MEASURES_KEPT = 4;

// Compares summary figures rather than glyphs, as a cheap test for whether listeners need telling.
// A new alignment that shifts the lines shows up through boundsMin, while a change of colour alone
// counts as the same layout.
bool SameLayout(const TextMesh& a, const TextMesh& b) {
    return a.characterCount == b.characterCount && a.visibleCharacterCount == b.visibleCharacterCount &&
           a.fontSize == b.fontSize && a.size == b.size && a.lines.size() == b.lines.size() &&
           a.boundsMin == b.boundsMin;
}

} // namespace

// Defined here because the header only forward-declares TextLayout, and destroying the unique_ptr
// to it needs the complete type.
UIText::UIText() = default;
UIText::~UIText() = default;

void UIText::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    v.Field("m_text", m_settings.text);
    v.Field("m_richText", m_settings.richText);
    v.Field("m_fontSize", m_settings.fontSize);
    v.Field("m_autoSize", m_settings.autoSize);
    v.Field("m_minSize", m_settings.minSize);
    v.Field("m_maxSize", m_settings.maxSize);
    v.Field("m_horizontalAlignment", m_settings.horizontal);
    v.Field("m_verticalAlignment", m_settings.vertical);
    v.Field("m_wrap", m_settings.wrap);
    v.Field("m_lineSpacing", m_settings.lineSpacing);
    v.Field("m_outlineWidth", m_settings.outline.width);
    v.Field("m_outlineColor", m_settings.outline.color);
    v.Field("m_gradient", m_gradientEnabled);
    v.Field("m_gradientTopLeft", m_gradient.topLeft);
    v.Field("m_gradientTopRight", m_gradient.topRight);
    v.Field("m_gradientBottomLeft", m_gradient.bottomLeft);
    v.Field("m_gradientBottomRight", m_gradient.bottomRight);
    v.Field("m_visibleCharacters", m_settings.visibleCharacters);
    // The visitor works on a copy, since names written straight into m_spriteNames would leave
    // m_sprites holding the sprites of the old list. SetSpriteNames() replaces both together.
    std::vector<std::string> sprites = m_spriteNames;
    v.Field("m_sprites", sprites);
    if (sprites != m_spriteNames) SetSpriteNames(std::move(sprites));
    // The visitor gets references to the settings and may write to them without passing through
    // the setters, so the cached results are dropped here whatever it did.
    Changed();
}

// Has to follow each write to a setting that affects the text. It invalidates three things: the
// laid-out mesh, the cached measurements and the vertices held by the graphic.
void UIText::Changed() {
    m_layoutDirty = true;
    m_measured.clear();
    SetVerticesDirty();
}

// Created on first use, so constructing a text does not touch the shared fonts. One layouter
// serves both drawing and measuring.
TextLayout& UIText::Layouter() {
    if (!m_layout) {
        UIFonts& fonts = UIFonts::Shared();
        m_layout = std::make_unique<TextLayout>(fonts.Fonts(), fonts.Atlas());
    }
    return *m_layout;
}

void UIText::SetText(std::string text) {
    // Code that assigns the same string each frame costs a comparison here, not a new layout.
    if (text == m_settings.text) return;
    m_settings.text = std::move(text);
    Changed();
}

void UIText::SetRichText(bool rich) {
    m_settings.richText = rich;
    Changed();
}

void UIText::SetFontSize(float size) {
    if (size == m_settings.fontSize) return;
    m_settings.fontSize = size;
    Changed();
}

void UIText::SetAutoSize(bool autoSize, float minSize, float maxSize) {
    m_settings.autoSize = autoSize;
    m_settings.minSize = minSize;
    m_settings.maxSize = maxSize;
    Changed();
}

void UIText::SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical) {
    m_settings.horizontal = horizontal;
    m_settings.vertical = vertical;
    Changed();
}

void UIText::SetWrap(bool wrap) {
    m_settings.wrap = wrap;
    Changed();
}

void UIText::SetLineSpacing(float spacing) {
    m_settings.lineSpacing = spacing;
    Changed();
}

void UIText::SetOutline(float width, Color color) {
    m_settings.outline = {width, color};
    Changed();
}

void UIText::SetGradient(std::optional<TextGradient> gradient) {
    m_gradientEnabled = gradient.has_value();
    // Switching off with an empty optional keeps the old corner colours, so
    // SetGradientEnabled(true) can bring them back.
    if (gradient) m_gradient = *gradient;
    Changed();
}

void UIText::SetGradientEnabled(bool enabled) {
    m_gradientEnabled = enabled;
    Changed();
}

void UIText::SetSpriteNames(std::vector<std::string> names) {
    m_spriteNames = std::move(names);
    // m_sprites stays parallel to m_spriteNames, one entry per name, because `<sprite=N>` is an
    // index into it.
    m_sprites.clear();
    for (const std::string& name : m_spriteNames)
        m_sprites.push_back(SpriteLibrary::Shared().Find(name));
    Changed();
}

void UIText::SetVisibleCharacters(int count) {
    if (count == m_settings.visibleCharacters) return;
    m_settings.visibleCharacters = count;
    Changed();
}

// Builds the settings for one layout run from a copy, so m_settings never picks up the box, the
// white colour or the resolved sprites.
TextSettings UIText::SettingsFor(Vec2 box) const {
    TextSettings s = m_settings;
    s.box = box;
    s.color = Colors::WHITE; // the graphic's colour multiplies at drawing, so a tint needs no new layout
    if (m_gradientEnabled) s.gradient = m_gradient;
    s.sprites.clear();
    for (const auto& sprite : m_sprites) {
        InlineSprite inline_;
        inline_.height = INLINE_SPRITE_EMS;
        // A sprite that can't be used still gets an entry, with default coordinates. Skipping it
        // would shift the later ones, and `<sprite=2>` would show the wrong picture.
        if (sprite && sprite->texture && sprite->rect.height > 0.f) {
            Vec2 size(sprite->texture->Width(), sprite->texture->Height());
            // The rectangle's y counts upwards, so its top edge is y + height. A 64x64 sprite at
            // (0, 0) in a 256x128 texture gives top left (0, 0.5), bottom right (0.25, 0) and
            // aspect 1.
            inline_.uvTopLeft = Vec2(sprite->rect.x, sprite->rect.y + sprite->rect.height) / size;
            inline_.uvBottomRight = Vec2(sprite->rect.x + sprite->rect.width, sprite->rect.y) / size;
            inline_.aspect = sprite->rect.width / sprite->rect.height;
        }
        s.sprites.push_back(inline_);
    }
    return s;
}

void UIText::FollowFonts() {
    Layouter(); // loads the fonts on first use, so the first layout is not redone at once
    uint64_t generation = UIFonts::Shared().Generation();
    if (generation == m_fontGeneration) return;
    m_fontGeneration = generation;
    Changed();
}

const UIMesh& UIText::CanvasMesh() {
    // Runs before the base class looks at its mesh, so that a font change has already marked the
    // vertices dirty by then.
    FollowFonts();
    return Graphic::CanvasMesh();
}

const TextMesh& UIText::Layout() {
    FollowFonts();
    // An object without a RectTransform is laid out in a zero box.
    Vec2 box = RectTransform::Of(GetObject()) ? Rect().Size() : Vec2(0.f);
    if (!m_layoutDirty && box == m_builtBox) return m_mesh;
    // The old mesh is set aside for the comparison below; m_mesh is replaced on the next line.
    TextMesh previous = std::move(m_mesh);
    m_mesh = Layouter().Build(SettingsFor(box));
    // m_builtBox starts at -1, which differs from an ordinary rectangle's size, so the first
    // layout counts as a change.
    bool changed = m_builtBox != box || !SameLayout(previous, m_mesh);
    m_builtBox = box;
    m_layoutDirty = false;
    SetVerticesDirty();
    // Invoked last, when the box and the dirty flag are settled. A listener that calls Layout()
    // then gets the finished mesh instead of starting another build.
    if (changed) m_layoutChanged.Invoke();
    return m_mesh;
}

void UIText::ForceMeshUpdate() {
    // Marking everything stale gets Layout() past its early return. LayoutChanged still fires only
    // if the result differs.
    Changed();
    Layout();
}

float UIText::LaidOutFontSize() {
    return Layout().fontSize;
}

int UIText::CharacterCount() {
    return Layout().characterCount;
}

Engine::Rect UIText::TextBounds() {
    const TextMesh& mesh = Layout();
    // The mesh is measured from the box's minimum corner, as in Populate(). With boundsMin (10, 5)
    // and a rectangle starting at (-50, -20), the bounds start at (-40, -15).
    Vec2 offset = Rect().GetRect().Min();
    Vec2 size = mesh.boundsMax - mesh.boundsMin;
    return {mesh.boundsMin.x + offset.x, mesh.boundsMin.y + offset.y, size.x, size.y};
}

// Returns the size the text would like in the given box, without touching m_mesh or raising
// LayoutChanged. Results are kept per box until Changed() clears them.
Vec2 UIText::Measure(Vec2 box) {
    FollowFonts();
    for (const Measured& m : m_measured)
        if (m.box == box) return m.size;
    TextSettings s = SettingsFor(box);
    // Shrinking would make the answer depend on the space already given. With a range of 10 to 40
    // the text is measured at 40, and Layout() shrinks it later if it must.
    if (s.autoSize) s.fontSize = s.maxSize;
    s.autoSize = false;
    // Measures the whole text, so a typewriter effect does not make the surrounding layout grow
    // with each character.
    s.visibleCharacters = -1;
    // The layout object's own mesh is scratch: what is drawn is the copy kept in m_mesh.
    Vec2 size = Layouter().Build(s).size;
    // A rectangle that keeps changing width (a tween) would otherwise grow the list without end.
    if (m_measured.size() >= MEASURES_KEPT) m_measured.erase(m_measured.begin());
    m_measured.push_back({box, size});
    return size;
}

float UIText::MeasuredWidth() {
    return Measure({0.f, 0.f}).x;
}

void UIText::CalculateLayoutInputHorizontal() {
    m_preferred.x = Measure({0.f, 0.f}).x;
}

void UIText::CalculateLayoutInputVertical() {
    // The height of wrapped text depends on the rectangle's present width, so that width must be
    // settled before this runs. Without wrapping the width is passed as 0, as in the horizontal
    // measure.
    float width = m_settings.wrap ? Rect().Size().x : 0.f;
    m_preferred.y = Measure({width, 0.f}).y;
}

std::shared_ptr<Material> UIText::DefaultMaterial() const {
    return UIMaterials::DefaultText();
}

void UIText::Populate(UIMesh& mesh, const Engine::Rect& rect) {
    // Brings the layout up to date, so the quads match the present settings and rectangle size.
    const TextMesh& text = Layout();
    Vec2 origin = rect.Min();
    Color tint = GetColor();
    std::shared_ptr<Material> glyphMaterial = GetMaterial();
    float outlineColor = UIMaterials::PackOutlineColor(text.outlineColor);
    UIFonts& fonts = UIFonts::Shared();

    for (const TextQuad& q : text.quads) {
        std::shared_ptr<Texture> texture;
        UIShading shading = UIShading::DistanceField;
        std::shared_ptr<Material> material = glyphMaterial;
        // Per-glyph values for the distance-field shading: weight, then the outline width packed
        // with the outline's alpha, then the packed outline colour.
        Vec3 extra(q.weight, UIMaterials::PackOutlineWidth(q.outline, text.outlineColor.a), outlineColor);
        Color quadTint = tint;
        if (q.IsSprite()) {
            // A coin stays gold in ink-coloured text: sprites take only the text's fade.
            quadTint = Colors::WHITE.WithAlpha(tint.a);
            // q.sprite indexes the same list that SettingsFor() handed to the layouter, which
            // holds because SetSpriteNames() marks the layout stale.
            const auto& sprite = m_sprites[size_t(q.sprite)];
            if (!sprite) continue;
            texture = sprite->texture;
            shading = UIShading::Tinted;
            material = UIMaterials::DefaultTinted();
            extra = Vec3(0.f);
        } else {
            texture = fonts.PageTexture(q.page);
        }
        UIChunk& chunk = mesh.Use(texture, material, shading);
        Vec2 min = origin + q.min, max = origin + q.max;
        // Corners run bottom left, top left, top right, bottom right. The two mixed corners take u
        // from one stored texture corner and v from the other.
        UIVertex corners[4] = {
            {Vec3(min.x, min.y, 0.f), q.colors[BOTTOM_LEFT] * quadTint, {q.uvTopLeft.x, q.uvBottomRight.y}, extra},
            {Vec3(min.x, max.y, 0.f), q.colors[TOP_LEFT] * quadTint, q.uvTopLeft, extra},
            {Vec3(max.x, max.y, 0.f), q.colors[TOP_RIGHT] * quadTint, {q.uvBottomRight.x, q.uvTopLeft.y}, extra},
            {Vec3(max.x, min.y, 0.f), q.colors[BOTTOM_RIGHT] * quadTint, q.uvBottomRight, extra},
        };
        UIMesh::AddQuad(chunk, corners);
    }
    for (const StrikeLine& strike : text.strikes) {
        // Strike lines are plain coloured rectangles without a texture, added after the glyphs.
        // Unlike sprites they take the full tint.
        UIChunk& chunk = mesh.Use(nullptr, UIMaterials::DefaultTinted());
        UIMesh::AddQuad(chunk, origin + strike.min, origin + strike.max, Vec2(0.5f), Vec2(0.5f), strike.color * tint);
    }
}

} // namespace Engine
