/*
 * Fills an album page with one button per species and keeps the selection, the texts and the large
 * picture in step. SetupPage rebuilds the buttons, then either hands a newly spotted critter to
 * ShowNewCritter or selects the first owned one; SetSelected passes the choice to SetMainInfo,
 * which writes the texts and starts or clears the large picture. One render rig, made in Init,
 * serves both the icons and the live picture, so Init has to run before SetupPage. The reveal and
 * the completion sequence are static routines started on the game, so they can outlast the page.
 */
#include "game/profile/UICollectionPage.h"

#include "engine/canvas/RawImage.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/tweens/Tweens.h"
#include "features/analytics/AnalyticsFeature.h"
#include "framework/core/GameTarn.h"
#include "framework/core/Logging.h"
#include "framework/ui/Sound.h"
#include "framework/ui/StringTable.h"
#include "framework/ui/TarnUI.h"
#include "framework/ui/UIButton.h"
#include "framework/ui/UIDialogManager.h"
#include "game/economy/CatalogItemDefinition.h"
#include "game/economy/ItemCounts.h"
#include "game/economy/OwnedItem.h"
#include "game/flow/AnalyticsExtensions.h"
#include "game/flow/Game.h"
#include "game/lawn/Mower.h"
#include "game/profile/UICollectionButton.h"
#include "game/screens/renders/ItemRenderCamCritter.h"
#include "game/ui/common/TermDefines.h"
#include "game/world/critters/CritterBase.h"

#include <algorithm>

namespace Game {

using Tarn::StringTable;
using Distribution = InventoryLawnMower::ItemDistribution;

namespace {
// The reveal picks from these by rarity: a reward sound at once, then a fanfare half a second
// later.
constexpr const char* REWARD_SOUND = "reward2";
constexpr const char* RARE_REWARD_SOUND = "bigReward";
constexpr const char* FANFARE_SOUND = "fanfare";
constexpr const char* RARE_FANFARE_SOUND = "fanfare2";
constexpr const char* HOME_STATE = "home";

// Any distribution other than RARE counts as common here, whereas SpeciesFor without item sorting
// drops what is neither NORMAL nor RARE.
bool IsRare(const CatalogItemDefinition& item) {
    return InventoryLawnMower::GetDistribution(item) == Distribution::RARE;
}
} // namespace

void UICollectionPage::NameLook::Fields(Engine::FieldVisitor& v) {
    v.Field("m_color", m_color);
    v.Field("m_outlineWidth", m_outlineWidth);
    v.Field("m_outlineColor", m_outlineColor);
}

// Only the links, the template name and the two lettering styles are visited; the buttons, the
// selection, the rig, the done button and the page definition are run-time state.
void UICollectionPage::Fields(Engine::FieldVisitor& v) {
    Engine::LinkRef(v, "m_speciesName", m_speciesName);
    Engine::LinkRef(v, "m_speciesCount", m_speciesCount);
    Engine::LinkRef(v, "m_description", m_description);
    Engine::LinkRef(v, "m_rareText", m_rareText);
    v.Field("m_critterButtonTemplate", m_critterButtonTemplate);
    Engine::LinkRef(v, "m_selectedBacking", m_selectedBacking);
    Engine::LinkRef(v, "m_buttonHolder", m_buttonHolder);
    Engine::LinkRef(v, "m_critterTexture", m_critterTexture);
    Engine::LinkRef(v, "m_currentEquippedImage", m_currentEquippedImage);
    Engine::LinkRef(v, "m_activePetIndicator", m_activePetIndicator);
    Engine::LinkRef(v, "m_appearParticle", m_appearParticle);
    Engine::LinkRef(v, "m_equipButton", m_equipButton);
    v.Field("m_commonMaterial", m_commonMaterial);
    v.Field("m_rareMaterial", m_rareMaterial);
}

// Filters by set id, skipping null entries, then orders what is left in one of two ways. The
// pointers are those passed in, so the result is good only while the catalogue entries live.
std::vector<const CatalogItemDefinition*>
UICollectionPage::SpeciesFor(const std::vector<const CatalogItemDefinition*>& critters, const std::string& collectionId,
                             bool useItemSorting) {
    std::vector<const CatalogItemDefinition*> inSet;
    for (const CatalogItemDefinition* item : critters)
        if (item && InventoryLawnMower::GetSetId(*item) == collectionId) inSet.push_back(item);
    if (useItemSorting) {
        // An entry without custom data counts as order 0, and the stable sort keeps catalogue
        // order among equals: orders 2, none, 1 come out as none, 1, 2.
        std::stable_sort(inSet.begin(), inSet.end(),
                         [](const CatalogItemDefinition* a, const CatalogItemDefinition* b) {
                             const auto* da = a->GetCustomData();
                             const auto* db = b->GetCustomData();
                             return (da ? da->m_setOrder : 0) < (db ? db->m_setOrder : 0);
                         });
        return inSet;
    }
    // One pass over the set per group: rare A, normal B, normal C come out as B, C, A. An entry of
    // any other distribution matches neither pass and gets no button.
    std::vector<const CatalogItemDefinition*> out;
    for (Distribution group : {Distribution::NORMAL, Distribution::RARE})
        for (const CatalogItemDefinition* item : inSet)
            if (InventoryLawnMower::GetDistribution(*item) == group) out.push_back(item);
    return out;
}

UICollectionButton* UICollectionPage::CurrentCritter() const {
    return m_currentCritter.Get();
}

// Without the rig made here QueueIcon returns at once and no icon is requested. The done button
// may be null, in which case SetDoneButtonEnabled does nothing.
void UICollectionPage::Init(Tarn::UIButton* doneButton) {
    ItemRenderCamCritter& rig = ItemRenderCamCritter::Create(GetScene());
    rig.Init("", STATIC_RENDER_SIZE, CONTINUOUS_RENDER_SIZE);
    m_critterRender = &rig;
    m_doneButton = doneButton;
}

// The species is read from the button, so this comes after the button's Init. The texture arrives
// later through the callback, with `isNewItem` passed along unchanged.
void UICollectionPage::QueueIcon(UICollectionButton& button, bool isNewItem) {
    ItemRenderCamCritter* rig = m_critterRender.Get();
    const CatalogItemDefinition* species = button.Species();
    if (!rig || !species) return;
    // A refill destroys the button; its picture then has nowhere to go and is dropped.
    Engine::Ref<UICollectionButton> ref(&button);
    rig->AddItemToStaticRenderQueue(species->ItemId,
                                    [ref, isNewItem](const std::string&, std::shared_ptr<Engine::Texture> texture) {
                                        if (ref) ref->UpdateIcon(std::move(texture), isNewItem);
                                    });
}

void UICollectionPage::ShowLargePicture(const CatalogItemDefinition& item) {
    // Only the latest request may survive: an earlier selection still waiting for the icons would
    // otherwise wake as well and could put the wrong critter in the picture.
    m_largePicture.Kill();
    m_largePicture = StartRoutine(CoShowLargePicture(&item));
}

// `item` is a plain pointer held across the wait, so the catalogue entry must outlive the routine.
Engine::Routine UICollectionPage::CoShowLargePicture(const CatalogItemDefinition* item) {
    ItemRenderCamCritter* rig = m_critterRender.Get();
    if (!rig || !m_critterTexture) co_return;
    // The live picture takes the rig's camera, so the icons are finished first: those queued, the one being
    // taken, and those taken on a frame that was never drawn.
    Engine::Ref<ItemRenderCamCritter> ref(rig);
    // A rig that has gone also ends the wait, or the routine would poll for as long as it lived.
    co_await Engine::WaitUntil([ref] {
        return !ref || (ref->IsQueueEmpty() && ref->UndrawnCount() == 0 &&
                        ref->State() == ItemRenderCamBase::RenderState::IDLE);
    });
    // Both pointers are fetched again because either object may have been destroyed during the
    // wait.
    rig = ref.Get();
    Engine::RawImage* picture = m_critterTexture.Get();
    if (!rig || !picture) co_return;
    // The target goes in first, as ShowCritterTexture does nothing for a picture without a
    // texture.
    picture->SetRenderTarget(rig->StartContinuousRender(item));
    ShowCritterTexture();
}

void UICollectionPage::ClearButtons() {
    // A selection on a button about to go would leave the pet choice pointing at nothing.
    m_currentCritter = {};
    for (const auto& button : m_buttons)
        if (button) button->GetObject().Destroy();
    m_buttons.clear();
}

// Rebuilds the page on each call. `newCritterId` may be null and is read only during the call,
// since ShowNewCritter takes its own copy of the string.
void UICollectionPage::SetupPage(const CollectionManager::CollectionDefinition& definition,
                                 const std::string* newCritterId) {
    // Kept as a copy because SetMainInfo and ShowNewCritter read it later through PageDefinition;
    // it has to be stored before the SetMainInfo call below.
    m_pageDefinition = definition;
    if (Engine::RectTransform* indicator = m_activePetIndicator.Get()) indicator->GetObject().SetActive(false);
    if (Engine::UIText* name = m_speciesName.Get()) name->SetColor(Engine::Colors::WHITE);
    if (Engine::UIText* count = m_speciesCount.Get()) count->SetColor(definition.textColor);
    if (Engine::UIText* description = m_description.Get()) description->SetColor(definition.textColor);
    if (Engine::UIImage* backing = m_selectedBacking.Get()) backing->SetColor(definition.pageBorderColor);

    ClearButtons();
    InventoryLawnMower* inventory = Game::Inventory();
    Engine::Object* holder = m_buttonHolder.Get();
    Engine::Templates& templates = Engine::Templates::Shared();
    Engine::Ref<UICollectionButton> defaultSelection;
    Engine::Ref<UICollectionButton> newButton;
    if (inventory && holder && templates.Exists(m_critterButtonTemplate)) {
        for (const CatalogItemDefinition* species : SpeciesFor(inventory->GetCatalogItemsByClass(CRITTER_CLASS),
                                                               definition.collection, definition.useItemSorting)) {
            Engine::Object* object = templates.Instantiate(GetScene(), m_critterButtonTemplate, holder);
            UICollectionButton* button = object ? object->GetComponent<UICollectionButton>() : nullptr;
            if (!button) {
                if (object) object->Destroy();
                continue;
            }
            m_buttons.emplace_back(button);
            const OwnedItem* owned = inventory->GetOwnedItem(species->ItemId);
            const bool isNew = owned && newCritterId && owned->ItemId == *newCritterId;
            // A new critter's button starts as a mystery although the species is already owned;
            // ShowNewCritter calls Init again with the critter to uncover it. Its icon is queued
            // now all the same, marked as new.
            button->Init(*this, *species, isNew ? nullptr : owned, IsRare(*species));
            if (owned) QueueIcon(*button, isNew);
            if (isNew) newButton = button;
            // The first owned species in page order wins: with a mystery, then two owned ones, the
            // second button is chosen.
            if (owned && !isNew && !defaultSelection) defaultSelection = button;
        }
    } else if (!templates.Exists(m_critterButtonTemplate)) {
        Tarn::Logging::LogError("Collection page: no button template " + m_critterButtonTemplate);
    }
    // Comes after the buttons are filled, because the prompt depends on AnyOwned. If the new
    // critter is the only one owned, the page still reads as having none until the reveal.
    SetMainInfo(nullptr);

    Game* game = Game::Instance();
    // Holds only when the id names an owned critter that has a button here; otherwise the page
    // opens in the ordinary way. The early return skips the default selection and the set check,
    // which ShowNewCritter makes itself at its end.
    if (newButton && newCritterId) {
        SetDoneButtonEnabled(false);
        if (game) game->StartRoutine(ShowNewCritter(Engine::Ref<UICollectionPage>(this), *newCritterId, newButton));
        return;
    }
    if (defaultSelection) SetSelected(defaultSelection.Get());
    // The hat's id is the prefix joined to the collection id. ShowNewCritter and
    // DoSetCompleteSequence build it the same way, and the three must agree.
    const std::string hat = std::string(TermDefines::HAT_PREFIX) + definition.collection;
    // A set with no species on the page (the statistics, our other games) is never complete.
    if (inventory && game && !m_buttons.empty() && ItemCounts::HasAllCrittersInSet(*inventory, definition.collection) &&
        !inventory->IsUnlocked(hat))
        game->StartRoutine(DoSetCompleteSequence(definition));
}

// Null clears the selection. Choosing the current button again returns early, so the large picture
// is not restarted. ClearButtons empties m_currentCritter, which lets the default selection
// through after a refill.
void UICollectionPage::SetSelected(UICollectionButton* button) {
    if (button == m_currentCritter.Get()) return;
    for (const auto& other : m_buttons)
        if (other) other->SetSelected(other.Get() == button);
    m_currentCritter = button;
    SetMainInfo(button ? button->Item() : nullptr);
}

bool UICollectionPage::AnyOwned() const {
    for (const auto& button : m_buttons)
        if (button && button->IsUnlocked()) return true;
    return false;
}

// Has two outcomes: the details of a critter whose catalogue entry can be found, or, for null or a
// critter without an entry, the page prompt with the equip control hidden and the picture dropped.
void UICollectionPage::SetMainInfo(const OwnedItem* critter) {
    Engine::UIText* name = m_speciesName.Get();
    Engine::UIText* count = m_speciesCount.Get();
    Engine::UIText* description = m_description.Get();
    const CatalogItemDefinition* item = critter ? critter->CatalogItem() : nullptr;
    if (critter && !item) {
        const InventoryLawnMower* inventory = Game::Inventory();
        item = inventory ? inventory->GetCatalogItemById(critter->ItemId) : nullptr;
    }
    if (critter && item) {
        Tarn::Logging::LogIfDebug("Selected " + critter->ItemId);
        if (name) name->SetText(StringTable::Localise(item->DisplayName()));
        // RemainingUses serves as the number of sightings, so a critter with 4 uses reads as found
        // four times.
        if (count)
            count->SetText(StringTable::LocaliseWithInsertions(TermDefines::CRITTERS_FOUND, critter->RemainingUses));
        if (description) {
            description->GetObject().SetActive(true);
            description->SetText(StringTable::Localise(item->Description()));
        }
        ShowLargePicture(*item);
        SetRare(IsRare(*item));
        if (Engine::Object* equip = m_equipButton.Get()) equip->SetActive(true);
        return;
    }
    const CollectionManager::CollectionDefinition* definition = PageDefinition();
    if (name && definition) {
        name->SetText(AnyOwned() ? StringTable::LocaliseWithInsertions(TermDefines::CRITTERS_SELECT,
                                                                       StringTable::Localise(definition->SetName()))
                                 : StringTable::LocaliseWithInsertions(
                                       TermDefines::CRITTERS_NONE, StringTable::Localise(definition->SetNamePlural())));
    }
    if (description) description->GetObject().SetActive(false);
    if (count) count->SetText("");
    if (Engine::Object* equip = m_equipButton.Get()) equip->SetActive(false);
    ClearLargePicture();
    SetRare(false);
}

void UICollectionPage::ApplyNameLook(const NameLook& look) {
    Engine::UIText* name = m_speciesName.Get();
    if (!name) return;
    name->SetColor(look.m_color);
    name->SetOutline(look.m_outlineWidth, look.m_outlineColor);
}

// Colour, outline, gradient and label change together here, so a common species chosen after a
// rare one keeps none of the rare look. The flag is recorded even when the texts are not linked.
void UICollectionPage::SetRare(bool rare) {
    m_rareShown = rare;
    ApplyNameLook(rare ? m_rareMaterial : m_commonMaterial);
    if (Engine::UIText* label = m_rareText.Get()) label->GetObject().SetActive(rare);
    if (Engine::UIText* name = m_speciesName.Get()) name->SetGradientEnabled(rare);
}

void UICollectionPage::ClearLargePicture() {
    Engine::RawImage* picture = m_critterTexture.Get();
    if (!picture) return;
    // The fade and the waiting routine are stopped before the render; a routine left waiting would
    // start the live render again once the icons were done.
    Tweens().Cancel(*picture);
    m_largePicture.Kill();
    if (ItemRenderCamCritter* rig = m_critterRender.Get()) rig->StopContinuousRender();
    picture->SetTexture(nullptr);
    picture->SetEnabled(false);
}

void UICollectionPage::ShowCritterTexture() {
    Engine::RawImage* picture = m_critterTexture.Get();
    if (!picture || !picture->GetTexture()) return;
    picture->SetEnabled(true);
    // Set before the tween starts, so the picture does not flash at full strength. The tween is
    // unscaled, so the fade takes its 0.3 seconds whatever the game's time scale.
    picture->SetAlpha(0.f);
    Engine::Ref<Engine::RawImage> ref(picture);
    Tweens()
        .Value(*picture, 0.f, 1.f, FADE_SECONDS,
               [ref](float alpha) {
                   if (ref) ref->SetAlpha(alpha);
               })
        .Unscaled();
}

void UICollectionPage::SetDoneButtonEnabled(bool enabled) {
    if (Tarn::UIButton* done = m_doneButton.Get()) done->SetEnabled(enabled);
}

// The checks come before the first change, so an id missing from the catalogue leaves the present
// pet equipped.
void UICollectionPage::EquipCritter() {
    UICollectionButton* button = m_currentCritter.Get();
    InventoryLawnMower* inventory = Game::Inventory();
    if (!button || !button->IsUnlocked() || !inventory) return;
    const std::string id = button->ItemId();
    const CatalogItemDefinition* item = inventory->GetCatalogItemById(id);
    if (!item) return;
    // Clearing the class first leaves just one critter equipped afterwards. The equipped picture
    // and the mower are then brought into line with the inventory.
    ItemCounts::UnequipAllInClass(*inventory, CRITTER_CLASS);
    inventory->EquipOwnedItem(id);
    if (Engine::RawImage* equipped = m_currentEquippedImage.Get()) {
        equipped->SetTexture(button->GetTexture());
        equipped->GetObject().SetActive(true);
        equipped->SetEnabled(true);
    }
    if (Game* game = Game::Instance())
        if (Mower* mower = game->GetMower()) mower->SetActiveCritter(item);
    AnalyticsExtensions::ItemEquipped(Tarn::GameTarn::GetFeature<Tarn::AnalyticsFeature>(), id,
                                      InventoryLawnMower::GetSetId(*item));
}

// The live render is stopped while the rig is still there, then the buttons go, then the rig. The
// page's own object is destroyed last, so callers must drop their pointer.
void UICollectionPage::Release() {
    ClearLargePicture();
    ClearButtons();
    if (ItemRenderCamCritter* rig = m_critterRender.Get()) rig->Release();
    m_critterRender = {};
    GetObject().Destroy();
}

// Takes its arguments by value because it outlasts the call that starts it. The critter and its
// entry are looked up after the wait rather than held across it, and a page closed meanwhile ends
// the routine.
Engine::Routine UICollectionPage::ShowNewCritter(Engine::Ref<UICollectionPage> page, std::string critterId,
                                                 Engine::Ref<UICollectionButton> button) {
    co_await Engine::WaitRealSeconds(REVEAL_WAIT_SECONDS);
    InventoryLawnMower* inventory = Game::Inventory();
    const OwnedItem* critter = inventory ? inventory->GetOwnedItem(critterId) : nullptr;
    const CatalogItemDefinition* item = inventory ? inventory->GetCatalogItemById(critterId) : nullptr;
    if (!page) co_return;
    if (critter && item && button) {
        const bool rare = IsRare(*item);
        page->SetMainInfo(critter);
        button->Init(*page, *item, critter, rare);
        button->AppearAsNewItem();
        if (Engine::ParticleSystem* particle = page->m_appearParticle.Get()) {
            particle->GetObject().SetPosition(button->GetObject().Position());
            particle->Play();
        }
        // The delays count from the same moment: a rare critter has its fanfare at 0.5 seconds and
        // its cry at 2, a common one its cry at 1.5. The cry is the sound named by the critter's
        // id, skipped if there is none.
        Tarn::Sound::Play(rare ? RARE_REWARD_SOUND : REWARD_SOUND);
        Tarn::Sound::Play(rare ? RARE_FANFARE_SOUND : FANFARE_SOUND, FANFARE_VOLUME, 1.f, FANFARE_DELAY);
        if (Tarn::Sound::Exists(critterId))
            Tarn::Sound::Play(critterId, CRY_VOLUME, 1.f, rare ? CRY_DELAY_RARE : CRY_DELAY);
    }
    // Outside the branch above, so the player gets the button back even when the critter or its
    // button could not be found.
    page->SetDoneButtonEnabled(true);
    const CollectionManager::CollectionDefinition* definition = page->PageDefinition();
    if (!definition || !inventory) co_return;
    const std::string hat = std::string(TermDefines::HAT_PREFIX) + definition->collection;
    if (ItemCounts::HasAllCrittersInSet(*inventory, definition->collection) && !inventory->IsUnlocked(hat)) {
        // The definition lives in the page, which may go while the message is up, so the sequence
        // gets its own copy.
        CollectionManager::CollectionDefinition copy = *definition;
        co_await DoSetCompleteSequence(std::move(copy));
    }
}

// Needs no page. A collection whose hat is not in the catalogue ends here without a message or an
// award.
Engine::Routine UICollectionPage::DoSetCompleteSequence(CollectionManager::CollectionDefinition definition) {
    InventoryLawnMower* inventory = Game::Inventory();
    const std::string hat = std::string(TermDefines::HAT_PREFIX) + definition.collection;
    if (!inventory || !inventory->GetCatalogItemById(hat)) co_return;
    Tarn::TarnUI* ui = Tarn::GameTarn::TarnUI();
    if (!ui) co_return;
    const std::string title = StringTable::LocaliseWithInsertions(TermDefines::DIALOG_COLLECTION_COMPLETE_TITLE,
                                                                  StringTable::Localise(definition.SetNamePlural()));
    const std::string body = StringTable::LocaliseWithInsertions(TermDefines::DIALOG_COLLECTION_COMPLETE_BODY,
                                                                 StringTable::Localise(definition.SetName()));
    ui->DialogManager().ShowDialogOk(title, body, {}, Tarn::UIDialogManager::BUTTONS);
    // The pause is lifted only in the home state; in other states it is left as it stands.
    if (Game* game = Game::Instance(); game && game->CurrentStateId() == HOME_STATE) game->SetGamePaused(false);
    co_await ui->DialogManager().CoWaitForDialogClose();
    // The hat is awarded whatever the answer, and only here, so a page that finds it owned runs nothing.
    if (!inventory->IsUnlocked(hat)) {
        // The unlock test is repeated after the wait because the hat may have been awarded while
        // the message was open.
        inventory->AwardItem(hat, 1);
        inventory->Save();
    }
}

} // namespace Game
