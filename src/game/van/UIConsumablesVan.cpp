/*
 * Fills the van's counter with offer buttons and turns their taps into purchases. SetUpConsumables
 * and SetupSpecialOffer both store the lawn state and clear the previous offers before building
 * new ones, so the counter holds one kind at a time. Taps come back through the callbacks given to
 * the buttons, go to the lawn state, and a successful purchase marks the button sold. A mower part
 * needs an extra step: its button stays hidden until an off-screen camera delivers the picture.
 * That camera is made on demand and released when the panel hides.
 */
#include "game/van/UIConsumablesVan.h"

#include "engine/base/Random.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "framework/core/Logging.h"
#include "framework/ui/ExtensionsUI.h"
#include "framework/ui/Localisation.h"
#include "framework/ui/Sound.h"
#include "game/economy/CatalogItemDefinition.h"
#include "game/economy/InventoryLawnMower.h"
#include "game/flow/Game.h"
#include "game/flow/GameStateLawnChange.h"
#include "game/lawn/Mower.h"
#include "game/screens/ChestDefines.h"
#include "game/screens/UI.h"
#include "game/screens/renders/ItemRenderCamMower.h"
#include "game/ui/common/UIButtonMowing.h"
#include "game/van/UIConsumablesButtonItem.h"
#include "game/van/UIConsumablesButtonItemSpecial.h"
#include "game/world/critters/EventDefinesHiddenObject.h"

#include <algorithm>

namespace Game {

namespace {
// Starts a coloured stretch of rich text; END_COLOUR has to follow, or the colour would run on
// through the rest of the title.
constexpr const char* PART_TITLE_COLOUR = "<color=#ffff60>";
constexpr const char* END_COLOUR = "</color>";
} // namespace

UIConsumablesVan::~UIConsumablesVan() {
    // The test matters when a newer panel has run Init before this one is destroyed: the pointer
    // then belongs to the newer panel and must stay.
    if (s_current == this) s_current = nullptr;
}

void UIConsumablesVan::Fields(Engine::FieldVisitor& v) {
    // The base class visits its own fields first, so the panel's inherited links are bound along
    // with the ones below.
    UIPanel::Fields(v);
    v.Field("m_buttonTemplate", m_buttonTemplate);
    v.Field("m_specialButtonTemplate", m_specialButtonTemplate);
    Engine::LinkRef(v, "m_consumableItemParent", m_consumableItemParent);
    Engine::LinkRef(v, "m_title", m_title);
    Engine::LinkRef(v, "m_subTitle", m_subTitle);
}

void UIConsumablesVan::Init() {
    UIPanel::Init();
    s_current = this;
}

float UIConsumablesVan::ShowPanel(bool animate) {
    // The scale is zeroed before the object becomes active, so the panel does not appear at full
    // size before its opening starts. Nothing in this class restores the scale; that is left to
    // UIPanel::ShowPanel.
    GetObject().SetLocalScale(Engine::Vec3(0.f));
    GetObject().SetActive(true);
    Tarn::Sound::Play(OPEN_SOUND);
    return UIPanel::ShowPanel(animate);
}

float UIConsumablesVan::HidePanel(bool animate) {
    // The camera is let go as soon as the panel starts to hide. Clearing the reference makes the
    // next mower-part offer create a new one.
    if (ItemRenderCamMower* camera = m_partRenderCam.Get()) camera->Release();
    m_partRenderCam = {};
    return UIPanel::HidePanel(animate);
}

void UIConsumablesVan::ClearOffers() {
    // An offer's object may already be gone, so each reference is resolved before use. The
    // tutorial target is dropped too, since it points into the first of these buttons.
    for (auto& offer : m_offers)
        if (Engine::Object* object = offer.Get()) object->Destroy();
    m_offers.clear();
    m_tutorialItem = nullptr;
}

ItemRenderCamMower* UIConsumablesVan::PartRenderCam() const {
    return m_partRenderCam.Get();
}

void UIConsumablesVan::SetupRenderCamera() {
    // Overwrites the held reference without releasing an earlier camera, so call it only when none
    // is held, as SetupSpecialOffer does. Pictures are square, 256 by 256, and without a running
    // game the template path is empty.
    ItemRenderCamMower& camera = ItemRenderCamMower::Create(GetScene());
    Game* game = Game::Instance();
    camera.Init(game ? game->MowerTemplatePath() : std::string(), RENDER_RES_BUTTONS, RENDER_RES_BUTTONS);
    m_partRenderCam = camera;
}

void UIConsumablesVan::SetTitle(const std::string& text) {
    Tarn::ExtensionsUI::SetTextNonLocalised(m_title.Get(), text);
}

void UIConsumablesVan::SetUpConsumables(const std::vector<const CatalogItemDefinition*>& items,
                                        GameStateLawnChange* state) {
    m_parentState = state;
    ClearOffers();
    if (m_subTitle) m_subTitle->SetActive(true);
    // Without an authored parent the buttons hang directly under the panel.
    Engine::Object* parent = m_consumableItemParent ? m_consumableItemParent.Get() : &GetObject();
    for (const CatalogItemDefinition* item : items) {
        if (!item) continue;
        Engine::Object* object = Engine::Templates::Shared().Instantiate(GetScene(), m_buttonTemplate, parent);
        auto* button = object ? object->GetComponent<UIConsumablesButtonItem>() : nullptr;
        // An instance that lacks the expected component is destroyed and skipped, so m_offers
        // receives only working buttons and the other wares still appear.
        if (!button) {
            Tarn::Logging::LogError("UIConsumablesVan: no consumable button template " + m_buttonTemplate);
            if (object) object->Destroy();
            continue;
        }
        m_offers.emplace_back(object);
        button->Init(*item, this, ChestDefines::Shared().GetChestDefinition(item->ItemId),
                     [this](UIConsumablesButtonItem& tapped) { OnConsumableTapped(tapped); });
        // Rarity is set by hand for each ware after Init: the robot-mower bundle is rare, the lure
        // is epic and sparkles, and the rest are common.
        if (item->ItemId == InventoryLawnMower::ITEM_ID_MOWBOT_BUNDLE) {
            button->OverrideButtonRarity(UIConsumablesButtonItem::Rarity::RARE);
        } else if (item->ItemId == InventoryLawnMower::ITEM_ID_CRITTER_LURE) {
            button->OverrideButtonRarity(UIConsumablesButtonItem::Rarity::EPIC);
            button->ActivateSparkles();
        } else {
            button->OverrideButtonRarity(UIConsumablesButtonItem::Rarity::COMMON);
        }
    }
    // The guided first visit points at the first ware's own button, which is what it waits for.
    m_tutorialItem = nullptr;
    // With no wares, or a first ware that has no button, the target stays null, so users of
    // GetTutorialItem must expect that.
    if (!m_offers.empty() && m_offers.front())
        if (auto* first = m_offers.front()->GetComponent<UIConsumablesButtonItem>(); first && first->Button())
            m_tutorialItem = &first->Button()->GetObject();
    SetTitle(Tarn::Localisation::Localise(TITLE_CONSUMABLES));
}

// The list is taken by value because it is shuffled here; the caller's order is untouched.
void UIConsumablesVan::SetupSpecialOffer(std::vector<const CatalogItemDefinition*> items, GameStateLawnChange* state) {
    m_parentState = state;
    // The old buttons go before the old offer does, because a special button keeps only a plain
    // pointer to the item inside m_specialOffer.
    ClearOffers();
    m_specialOffer.reset();
    // Shuffles from the back: with three items i is 3 and then 2, so slots 2 and 1 are each
    // swapped with a drawn slot. Lists of one or none skip the loop. Whatever lands in front
    // becomes the offer.
    for (size_t i = items.size(); i > 1; --i)
        std::swap(items[i - 1], items[static_cast<size_t>(Engine::SharedRandom().Range(0, static_cast<int>(i)))]);
    if (items.empty() || !items.front()) {
        Tarn::Logging::LogError("SetupSpecialOffer: No offers added!");
        Tarn::Logging::LogError("Error - no special items found!");
        return;
    }
    // A copy, so that what the van does to its offer never reaches the catalogue.
    m_specialOffer = std::make_shared<CatalogItemDefinition>(*items.front());
    const CatalogItemDefinition& offer = *m_specialOffer;
    Engine::Object* parent = m_consumableItemParent ? m_consumableItemParent.Get() : &GetObject();
    // Shared by both kinds of offer. It records the button in m_offers at once, so ClearOffers
    // also removes a part button that is still waiting for its picture.
    auto makeButton = [&]() -> UIConsumablesButtonItemSpecial* {
        Engine::Object* object = Engine::Templates::Shared().Instantiate(GetScene(), m_specialButtonTemplate, parent);
        auto* button = object ? object->GetComponent<UIConsumablesButtonItemSpecial>() : nullptr;
        if (!button) {
            Tarn::Logging::LogError("UIConsumablesVan: no special button template " + m_specialButtonTemplate);
            if (object) object->Destroy();
            return nullptr;
        }
        m_offers.emplace_back(object);
        return button;
    };
    // Captures the panel alone and no locals, because copies of it are kept by the buttons and the
    // picture callback after this function has returned.
    auto onTapped = [this](UIConsumablesButtonItemSpecial& tapped) { OnSpecialTapped(tapped); };
    if (offer.ItemClass == "mowerPart") {
        if (m_subTitle) m_subTitle->SetActive(true);
        // A part without custom data asks for the title of event 0.
        const CatalogItemDefinition::CustomData* data = offer.GetCustomData();
        const std::string event = EventDefinesHiddenObject::GetEventTitle(data ? data->dist : 0);
        SetTitle(Tarn::Localisation::LocaliseWithInsertions(
            TITLE_PARTS, std::string(PART_TITLE_COLOUR) + Tarn::Localisation::Localise(event) + END_COLOUR));
        // The button shows once the part has been photographed; until then it waits hidden.
        if (UIConsumablesButtonItemSpecial* button = makeButton()) {
            button->DisableObjects();
            button->GetObject().SetActive(false);
            // A camera left from an earlier offer in the same visit is used again.
            if (!m_partRenderCam) SetupRenderCamera();
            Engine::Ref<UIConsumablesButtonItemSpecial> ref(*button);
            Engine::Ref<UIConsumablesVan> self(*this);
            m_partRenderCam->AddItemToStaticRenderQueue(
                offer.ItemId, [ref, self, onTapped](const std::string&, std::shared_ptr<Engine::Texture> picture) {
                    // The picture arrives later, when the button, the panel or the offer may be
                    // gone; each is checked before use.
                    if (!ref || !self || !self->m_specialOffer) return;
                    // The order counts: Init fills the texts and wires the tap, then the picture
                    // goes in, and only then does the button become visible, so it is not seen
                    // half filled.
                    ref->Init(*self->m_specialOffer, self.Get(), std::string(), &self->m_partRenderCam->GetObject(),
                              UIConsumablesButtonItemSpecial::ButtonType::MOWER_PART, onTapped);
                    ref->UpdateItemPic(std::move(picture));
                    ref->GetObject().SetActive(true);
                });
        }
    } else if (offer.ItemClass == "purchase") {
        if (m_subTitle) m_subTitle->SetActive(false);
        SetTitle(Tarn::Localisation::Localise(TITLE_PREMIUM));
        if (UIConsumablesButtonItemSpecial* button = makeButton()) {
            // The sprite is named after the regular product, so an id ending in "special" uses the
            // picture of the same id without it. No camera is passed, as only mower parts need
            // one.
            const std::string picture = ITEM_SPRITES + UIConsumablesButtonItemSpecial::RegularId(offer.ItemId);
            button->Init(offer, this, picture, nullptr,
                         offer.ItemId == NO_ADS_SPECIAL ? UIConsumablesButtonItemSpecial::ButtonType::NO_ADS_SPECIAL
                                                        : UIConsumablesButtonItemSpecial::ButtonType::GEM_SPECIALS,
                         onTapped);
        }
    }
}

void UIConsumablesVan::OnConsumableTapped(UIConsumablesButtonItem& button) {
    if (!m_parentState || !button.Item()) return;
    // The result can come after the button has been destroyed, so the callback holds a testable
    // reference. A failed purchase changes nothing, and the ware can be tapped again.
    Engine::Ref<UIConsumablesButtonItem> ref(button);
    m_parentState->UITryPurchaseVanItem(*button.Item(), [ref](bool success) {
        if (!success || !ref) return;
        ref->SetClaimed(true, true);
        if (UI* ui = UI::Get()) ui->TallyCash();
    });
}

void UIConsumablesVan::OnSpecialTapped(UIConsumablesButtonItemSpecial& button) {
    if (!m_parentState || !button.Item()) return;
    Engine::Ref<UIConsumablesButtonItemSpecial> ref(button);
    // Works like OnConsumableTapped: only a successful purchase marks the offer sold and starts
    // the cash tally.
    m_parentState->UITryPurchaseVanItem(*button.Item(), [ref](bool success) {
        if (!success || !ref) return;
        ref->SetClaimed(true, true);
        if (UI* ui = UI::Get()) ui->TallyCash();
    });
}

void UIConsumablesVan::DisableOffersTutorial() {
    // The flag follows the position in the list, not the first living button: three wares get
    // true, false, false, and if the first is gone, the others still get false. Special offers
    // lack this component and are passed over.
    bool first = true;
    for (auto& offer : m_offers) {
        if (Engine::Object* object = offer.Get())
            if (auto* button = object->GetComponent<UIConsumablesButtonItem>()) button->SetTouchEnabled(first);
        first = false;
    }
}

// Undoes DisableOffersTutorial by letting every remaining ware take taps again; sold wares keep
// their claimed state.
void UIConsumablesVan::EnableOffersTutorial() {
    for (auto& offer : m_offers)
        if (Engine::Object* object = offer.Get())
            if (auto* button = object->GetComponent<UIConsumablesButtonItem>()) button->SetTouchEnabled(true);
}

} // namespace Game
