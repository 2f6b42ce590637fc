#pragma once
/// One species on an album page. A species the player has spotted shows its picture (which fades in when its
/// render arrives) and can be selected; one not yet spotted shows the faint mystery icon. A rare species wears
/// a frame. Pressed, the button dips and darkens; selected, its backing turns white.

#include "engine/base/Color.h"
#include "engine/canvas/PointerHandler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <string>

namespace Engine {
class Object;
class RawImage;
class Texture;
class UIImage;
} // namespace Engine

namespace Game {

class CatalogItemDefinition;
class OwnedItem;
class UICollectionPage;

class UICollectionButton : public Engine::Component, public Engine::PointerHandler {
public:
    static constexpr float MYSTERY_ALPHA = 0.2f;
    static constexpr float PRESSED_SCALE = 0.95f;
    static constexpr float PRESSED_SHADE = 0.8f;
    static constexpr float FADE_SECONDS = 0.3f;

    /// `species` is the catalogue entry the button stands for; `owned` the player's critter, or null.
    void Init(UICollectionPage& page, const CatalogItemDefinition& species, const OwnedItem* owned, bool rare);
    void SetOwned();
    void SetUnowned();
    void SetSelected(bool selected);
    void UpdateIcon(std::shared_ptr<Engine::Texture> texture, bool isNewItem);
    void AppearAsNewItem();

    void OnClick();
    void OnButtonDown();
    void OnButtonUp();

    const CatalogItemDefinition* Species() const { return m_species; }
    /// The owned critter's id, empty while the species is a mystery.
    const std::string& ItemId() const { return m_ownedId; }
    OwnedItem* Item() const;
    bool IsUnlocked() const { return !m_ownedId.empty(); }
    bool IsOwnedShown() const { return m_owned; }
    bool IsRare() const { return m_rare; }
    bool IsSelected() const { return m_selected; }
    std::shared_ptr<Engine::Texture> GetTexture() const;

    uint32_t HandledPointerEvents() const override;
    void OnPointerDown(Engine::PointerEventData& event) override;
    void OnPointerUp(Engine::PointerEventData& event) override;
    void OnPointerClick(Engine::PointerEventData& event) override;

    void Fields(Engine::FieldVisitor& v) override;

private:
    Engine::Color ButtonColor() const;
    Engine::Color RestingColor() const;

    Engine::Ref<UICollectionPage> m_parent;
    Engine::Ref<Engine::RawImage> m_critterImage;
    /// Stands in for the picture while the species is a mystery.
    Engine::Ref<Engine::UIImage> m_mysteryImage;
    Engine::Ref<Engine::UIImage> m_backing;
    Engine::Ref<Engine::Object> m_rareFrame;
    std::string m_unseletedSprite;
    std::string m_selectedSprite;
    const CatalogItemDefinition* m_species = nullptr;
    std::string m_ownedId;
    bool m_owned = false;
    bool m_rare = false;
    bool m_selected = false;
};

} // namespace Game
