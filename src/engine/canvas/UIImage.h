#pragma once
/// A sprite drawn in a canvas, tinted by the graphic's colour.
///
///   Simple   the sprite stretched over the rectangle, or fitted inside it keeping its shape (preserve aspect).
///   Sliced   nine-slice: the corners keep their size in canvas units (the sprite's border divided by its
///            pixels per unit), the edges stretch along, the middle both ways; all shrink evenly when the
///            rectangle is smaller than the corners.
///   Tiled    the sprite repeated at its own size from the bottom-left corner, the last row and column cut.
///   Filled   a radial wipe: `fillAmount` of a full turn, starting at `fillOrigin` and going clockwise or not.
///
/// Without a sprite it draws a plain rectangle in its colour. Its preferred layout size is the sprite's own.

#include "engine/canvas/Graphic.h"

#include <memory>
#include <string>

namespace Engine {

struct Sprite;

enum class ImageType { Simple, Sliced, Tiled, Filled };
/// Where a radial fill starts.
enum class FillOrigin { Bottom, Right, Top, Left };

class UIImage : public Graphic {
public:
    const std::shared_ptr<const Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    /// By library name ("sprites/coin"); an unknown name clears the sprite (and logs).
    void SetSpriteName(std::string_view name);
    const std::string& SpriteName() const { return m_spriteName; }

    ImageType Type() const { return m_type; }
    void SetType(ImageType type);
    bool PreservesAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool preserve);
    float FillAmount() const { return m_fillAmount; }
    /// 0 to 1 of a full turn.
    void SetFillAmount(float amount);
    FillOrigin GetFillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(FillOrigin origin);
    bool FillsClockwise() const { return m_fillClockwise; }
    void SetFillClockwise(bool clockwise);

    /// Sizes the rectangle to the sprite's own size.
    void SetNativeSize();
    /// The sprite's size in canvas units.
    Vec2 NativeSize() const;

    float PreferredWidth() const override { return NativeSize().x; }
    float PreferredHeight() const override { return NativeSize().y; }

    void Fields(FieldVisitor& v) override;

protected:
    void Populate(UIMesh& mesh, const Engine::Rect& rect) override;

private:
    void PopulateSimple(UIChunk& chunk, const Engine::Rect& rect) const;
    void PopulateSliced(UIChunk& chunk, const Engine::Rect& rect) const;
    void PopulateTiled(UIChunk& chunk, const Engine::Rect& rect) const;
    void PopulateRadial(UIChunk& chunk, const Engine::Rect& rect) const;

    std::shared_ptr<const Sprite> m_sprite;
    std::string m_spriteName;
    ImageType m_type = ImageType::Simple;
    bool m_preserveAspect = false;
    float m_fillAmount = 1.f;
    FillOrigin m_fillOrigin = FillOrigin::Top;
    bool m_fillClockwise = true;
};

} // namespace Engine
