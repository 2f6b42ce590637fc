#pragma once
/// Text in a canvas, laid out by the text module inside the rectangle and drawn from the shared distance-field
/// atlas, so it stays crisp at any scale. It wraps (Chinese, Japanese and Korean included), shrinks to fit when
/// asked (and keeps shrinking below the minimum rather than clip), takes rich-text tags and inline sprites
/// (`<sprite=0>` is the first name in its sprite list), and can be outlined, graded over four corners, or typed
/// out one character at a time.
///
/// Layout happens when something asks for it (a count, a measurement, the canvas's layout or drawing), never
/// needs a GPU, and is redone only after a change; LayoutChanged fires whenever a new layout differs from the
/// last in its characters, size or box. Its preferred layout size is the text's own at its font size (the
/// largest size when shrinking to fit), the height measured at the rectangle's width.

#include "engine/canvas/Graphic.h"
#include "engine/scene/Event.h"
#include "engine/text/TextMesh.h"
#include "engine/text/TextSettings.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class TextLayout;
struct Sprite;

class UIText : public Graphic {
public:
    /// How tall an inline sprite is, in ems.
    static constexpr float INLINE_SPRITE_EMS = 1.15f;

    UIText();
    ~UIText() override;

    const std::string& Text() const { return m_settings.text; }
    void SetText(std::string text);
    bool IsRichText() const { return m_settings.richText; }
    void SetRichText(bool rich);

    /// The size asked for; LaidOutFontSize() is what shrinking to fit chose.
    float FontSize() const { return m_settings.fontSize; }
    void SetFontSize(float size);
    void SetAutoSize(bool autoSize, float minSize, float maxSize);
    bool IsAutoSize() const { return m_settings.autoSize; }
    float LaidOutFontSize();

    void SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical);
    HorizontalAlign HorizontalAlignment() const { return m_settings.horizontal; }
    VerticalAlign VerticalAlignment() const { return m_settings.vertical; }
    void SetWrap(bool wrap);
    void SetLineSpacing(float spacing);

    void SetOutline(float width, Color color);
    const TextOutline& Outline() const { return m_settings.outline; }
    /// A four-corner gradient over the text, multiplied with its colour; nothing turns it off.
    void SetGradient(std::optional<TextGradient> gradient);
    void SetGradientEnabled(bool enabled);
    bool IsGradientEnabled() const { return m_gradientEnabled; }

    /// Inline sprites by library name, in <sprite=N> order.
    void SetSpriteNames(std::vector<std::string> names);

    /// Typewriter: only the first N characters show; negative shows all.
    void SetVisibleCharacters(int count);
    int VisibleCharacters() const { return m_settings.visibleCharacters; }
    /// Characters after tags are taken out (an inline sprite counts as one).
    int CharacterCount();
    /// The width of the text on one line at its font size, as a layout would want it.
    float MeasuredWidth();
    /// The laid-out lines' box in the rectangle's space.
    Engine::Rect TextBounds();
    /// The current layout, brought up to date.
    const TextMesh& Layout();
    /// Lays out again now even if nothing seems changed.
    void ForceMeshUpdate();

    Event<>& LayoutChanged() { return m_layoutChanged; }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    float PreferredWidth() const override { return m_preferred.x; }
    float PreferredHeight() const override { return m_preferred.y; }

    void Fields(FieldVisitor& v) override;

protected:
    void OnLateUpdate() override { Layout(); }
    void Populate(UIMesh& mesh, const Engine::Rect& rect) override;
    /// A text laid out before the fonts changed (another language's face) lays out again before it is drawn.
    const UIMesh& CanvasMesh() override;
    std::shared_ptr<Material> DefaultMaterial() const override;

private:
    void Changed();
    /// Drops the layout and measures when the fonts changed since they were made.
    void FollowFonts();
    TextLayout& Layouter();
    TextSettings SettingsFor(Vec2 box) const;
    Vec2 Measure(Vec2 box);

    TextSettings m_settings;
    bool m_gradientEnabled = false;
    TextGradient m_gradient;
    std::vector<std::string> m_spriteNames;
    std::vector<std::shared_ptr<const Sprite>> m_sprites;

    std::unique_ptr<TextLayout> m_layout;
    TextMesh m_mesh;
    Vec2 m_builtBox{-1.f};
    bool m_layoutDirty = true;
    uint64_t m_fontGeneration = 0;
    Vec2 m_preferred{0.f};
    // Measurements since the last change, by box: the canvas asks for both axes every frame.
    struct Measured {
        Vec2 box;
        Vec2 size;
    };
    std::vector<Measured> m_measured;
    Event<> m_layoutChanged;
};

} // namespace Engine
