#pragma once
/// One page of the critter album: a button per species of a collection, a large picture, the name, the
/// number of sightings and the description of the selected species. A species just spotted is revealed
/// with a little celebration, a completed collection earns its hat once, and a spotted species can be
/// chosen as the pet that follows the mower. Hosted by the profile book and by the collection dialog.

#include "engine/base/Color.h"
#include "engine/records/Record.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/world/critters/CollectionManager.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Object;
class ParticleSystem;
class RawImage;
class RectTransform;
class UIImage;
class UIText;
} // namespace Engine

namespace Tarn {
class UIButton;
}

namespace Game {

class CatalogItemDefinition;
class ItemRenderCamCritter;
class OwnedItem;
class UICollectionButton;

class UICollectionPage : public Engine::Component {
public:
    static constexpr const char* CRITTER_CLASS = "critter";
    static constexpr float REVEAL_WAIT_SECONDS = 1.f;
    static constexpr float FADE_SECONDS = 0.3f;
    static constexpr float FANFARE_DELAY = 0.5f;
    static constexpr float FANFARE_VOLUME = 0.9f;
    static constexpr float CRY_VOLUME = 0.6f;
    static constexpr float CRY_DELAY_RARE = 2.f;
    static constexpr float CRY_DELAY = 1.5f;
    static constexpr int STATIC_RENDER_SIZE = 128;
    static constexpr int CONTINUOUS_RENDER_SIZE = 256;
    static constexpr float RENDER_OFFSET = 20.f;

    /// How the species' name is lettered: common or rare.
    struct NameLook : Engine::Record {
        Engine::Color m_color = Engine::Colors::WHITE;
        float m_outlineWidth = 0.f;
        Engine::Color m_outlineColor{0.f, 0.f, 0.f, 1.f};
        void Fields(Engine::FieldVisitor& v) override;
    };

    /// The species of a collection in page order: sorted by their set order, or else the common ones and
    /// then the rare ones, each in catalogue order, and no others.
    static std::vector<const CatalogItemDefinition*>
    SpeciesFor(const std::vector<const CatalogItemDefinition*>& critters, const std::string& collectionId,
               bool useItemSorting);

    void Init(Tarn::UIButton* doneButton);
    /// Fills the page; `newCritterId` names a critter spotted just now, revealed with a celebration.
    void SetupPage(const CollectionManager::CollectionDefinition& definition, const std::string* newCritterId);
    void SetSelected(UICollectionButton* button);
    void SetMainInfo(const OwnedItem* critter);
    void SetRare(bool rare);
    void ShowCritterTexture();
    /// Makes the selected species the mower's pet; nothing without a selected, spotted one.
    void EquipCritter();
    void Release();

    /// Reveals a species spotted just now on its button, then completes the set if that was the last.
    static Engine::Routine ShowNewCritter(Engine::Ref<UICollectionPage> page, std::string critterId,
                                          Engine::Ref<UICollectionButton> button);
    /// The completion message and the collection's hat, awarded once whatever the answer.
    static Engine::Routine DoSetCompleteSequence(CollectionManager::CollectionDefinition definition);

    const CollectionManager::CollectionDefinition* PageDefinition() const {
        return m_pageDefinition ? &*m_pageDefinition : nullptr;
    }
    const std::vector<Engine::Ref<UICollectionButton>>& Buttons() const { return m_buttons; }
    UICollectionButton* CurrentCritter() const;
    bool IsRareShown() const { return m_rareShown; }

    void Fields(Engine::FieldVisitor& v) override;

private:
    void ClearButtons();
    void ApplyNameLook(const NameLook& look);
    void ClearLargePicture();
    bool AnyOwned() const;
    void SetDoneButtonEnabled(bool enabled);
    void QueueIcon(UICollectionButton& button, bool isNewItem);
    void ShowLargePicture(const CatalogItemDefinition& item);
    Engine::Routine CoShowLargePicture(const CatalogItemDefinition* item);

    Engine::Ref<Engine::UIText> m_speciesName;
    Engine::Ref<Engine::UIText> m_speciesCount;
    Engine::Ref<Engine::UIText> m_description;
    Engine::Ref<Engine::UIText> m_rareText;
    std::string m_critterButtonTemplate;
    Engine::Ref<Engine::UIImage> m_selectedBacking;
    Engine::Ref<Engine::Object> m_buttonHolder;
    Engine::Ref<Engine::RawImage> m_critterTexture;
    Engine::Ref<Engine::RawImage> m_currentEquippedImage;
    Engine::Ref<Engine::RectTransform> m_activePetIndicator;
    Engine::Ref<Engine::ParticleSystem> m_appearParticle;
    /// The pet control; shown only while a spotted species is selected.
    Engine::Ref<Engine::Object> m_equipButton;
    NameLook m_commonMaterial;
    NameLook m_rareMaterial;

    Engine::Ref<Tarn::UIButton> m_doneButton;
    std::vector<Engine::Ref<UICollectionButton>> m_buttons;
    Engine::Ref<ItemRenderCamCritter> m_critterRender;
    Engine::RoutineHandle m_largePicture;
    Engine::Ref<UICollectionButton> m_currentCritter;
    std::optional<CollectionManager::CollectionDefinition> m_pageDefinition;
    bool m_rareShown = false;
};

} // namespace Game
