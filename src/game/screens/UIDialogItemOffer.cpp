/*
 * Builds the item card from a queued request and keeps a live picture of the item on it until the
 * card closes. Set-up works out the price, the card's height, the dressing for the item's
 * distribution and the buttons for the variation, then starts the picture. The renderer is either
 * lent by the caller or created here, and a flag set at that moment decides whether closing must
 * release it. The chosen look and height are kept as state for later queries.
 */
#include "game/screens/UIDialogItemOffer.h"

#include "engine/canvas/RawImage.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/tweens/Tweens.h"
#include "features/online/SupportLogging.h"
#include "framework/core/GameTarn.h"
#include "framework/core/Logging.h"
#include "framework/ui/Localisation.h"
#include "framework/ui/Sound.h"
#include "framework/ui/TarnUI.h"
#include "framework/ui/UIButton.h"
#include "game/economy/CatalogItemDefinition.h"
#include "game/flow/Game.h"
#include "game/lawn/Mower.h"
#include "game/screens/ChestDefines.h"
#include "game/screens/UIChest.h"
#include "game/screens/renders/ChestStand.h"
#include "game/screens/renders/ItemRenderCamChest.h"
#include "game/screens/renders/ItemRenderCamMower.h"
#include "game/ui/common/TermDefines.h"
#include "game/ui/common/UIRichTextAnimation.h"

namespace Game {

using Tarn::Logging;

namespace {
constexpr const char* NULL_ITEM_LINE = "ShowItemOfferDialog: Null item passed";
constexpr const char* TERM_OK = "Tarn/OK";
constexpr const char* FANFARE_COMMON = "fanfare";
constexpr const char* FANFARE_RARE = "fanfare2";
constexpr const char* BIG_REWARD = "bigReward";
constexpr const char* POP = "pop";
} // namespace

void UIDialogItemOffer::Fields(Engine::FieldVisitor& v) {
    UIDialogBase::Fields(v);
    Engine::LinkRef(v, "m_txtButton0", m_txtButton0);
    Engine::LinkRef(v, "m_txtButton1", m_txtButton1);
    Engine::LinkRef(v, "m_txtButton2", m_txtButton2);
    Engine::LinkRef(v, "m_body", m_body);
    Engine::LinkRef(v, "m_image", m_image);
    Engine::LinkRef(v, "m_descBacking", m_descBacking);
    Engine::LinkRef(v, "m_bigBacking", m_bigBacking);
    Engine::LinkRef(v, "m_itemBacking", m_itemBacking);
    Engine::LinkRef(v, "m_frame", m_frame);
    Engine::LinkRef(v, "m_backing", m_backing);
    Engine::LinkRef(v, "m_coinAnimation", m_coinAnimation);
    v.Field("m_commonDressing", m_commonDressing);
    v.Field("m_rareDressing", m_rareDressing);
    v.Field("m_epicDressing", m_epicDressing);
    v.Field("m_halloweenDressing", m_halloweenDressing);
    v.Field("m_winterDressing", m_winterDressing);
    v.Field("m_springDressing", m_springDressing);
    v.Field("m_summerDressing", m_summerDressing);
    v.Field("m_autumnDressing", m_autumnDressing);
    Engine::LinkRef(v, "m_sparkles", m_sparkles);
    Engine::LinkRef(v, "m_sparklesShort", m_sparklesShort);
    Engine::LinkRefs(v, "m_shines", m_shines);
    Engine::LinkRefs(v, "m_rarityTexts", m_rarityTexts);
    Engine::LinkRef(v, "m_confetti", m_confetti);
    Engine::LinkRef(v, "m_titleOutline", m_titleOutline);
    Engine::LinkRef(v, "m_chest", m_chest);
    Engine::LinkRef(v, "m_dim", m_dim);
}

// The setup holds a plain pointer to the item, so the definition must stay alive until the queued
// card has been set up. The title is taken now, while the description and price are read at
// set-up.
void UIDialogItemOffer::Show(const CatalogItemDefinition* item, OfferModifiers modifier, Variations variation,
                             ItemRenderCamBase* partRenderer, Tarn::UIDialogManager::ResultAction action,
                             bool darkness) {
    Tarn::TarnUI* ui = Tarn::GameTarn::TarnUI();
    // A missing UI takes the same path as a missing item: both are logged and the action gets NO
    // straight away, so the caller is not left waiting.
    if (!item || !ui) {
        Logging::LogWarning(NULL_ITEM_LINE);
        Tarn::SupportLogging::Shared().Log(NULL_ITEM_LINE);
        if (action) action(Tarn::DialogResult::NO);
        return;
    }
    auto setup = std::make_shared<Setup>();
    setup->customDialog = DIALOG_ID;
    setup->title = item->DisplayName();
    setup->action = std::move(action);
    setup->item = item;
    setup->offerModifier = modifier;
    setup->variation = variation;
    setup->partRenderer = partRenderer;
    setup->darkness = darkness;
    ui->DialogManager().QueueDialog(std::move(setup));
}

// Several distributions share a look: REWARD and SECRET are dressed as epic, and the PURCHASE_
// values match their plain counterparts. Anything not listed is common, so a new distribution
// shows without sparkles or label until it gets a case.
UIDialogItemOffer::Look UIDialogItemOffer::LookOf(InventoryLawnMower::ItemDistribution distribution) {
    using D = InventoryLawnMower::ItemDistribution;
    switch (distribution) {
    case D::RARE:
    case D::PURCHASE_RARE:
        return Look::RARE;
    case D::EPIC:
    case D::REWARD:
    case D::PURCHASE_EPIC:
    case D::SECRET:
        return Look::EPIC;
    case D::EVENT_HALLOWEEN:
        return Look::HALLOWEEN;
    case D::EVENT_WINTER:
        return Look::WINTER;
    case D::EVENT_SPRING:
        return Look::SPRING;
    case D::EVENT_SUMMER:
        return Look::SUMMER;
    case D::EVENT_AUTUMN:
        return Look::AUTUMN;
    default:
        return Look::COMMON;
    }
}

// Written as a list of the tall variations, so one added later is short unless it is named here.
// REWARD_NO_EQUIP is short although REWARD is tall.
bool UIDialogItemOffer::IsShort(Variations variation) {
    return variation != Variations::PURCHASE && variation != Variations::REWARD &&
           variation != Variations::CHEST_REWARD_NEW;
}

const ItemDressing& UIDialogItemOffer::DressingFor(Look look) const {
    switch (look) {
    case Look::RARE:
        return m_rareDressing;
    case Look::EPIC:
        return m_epicDressing;
    case Look::HALLOWEEN:
        return m_halloweenDressing;
    case Look::WINTER:
        return m_winterDressing;
    case Look::SPRING:
        return m_springDressing;
    case Look::SUMMER:
        return m_summerDressing;
    case Look::AUTUMN:
        return m_autumnDressing;
    case Look::COMMON:
        break;
    }
    // COMMON leaves the switch for this line, which also catches a value outside the enum, so
    // there is always a dressing to refer to.
    return m_commonDressing;
}

const std::string& UIDialogItemOffer::Button0Text() const {
    // The function returns a reference, so the empty text must outlive the call; a local string
    // would leave it dangling.
    static const std::string NONE;
    return m_txtButton0 ? m_txtButton0->Text() : NONE;
}

void UIDialogItemOffer::SetUpDialog(Tarn::UIDialogManager::UIDialogSetupBase& setup) {
    auto* own = dynamic_cast<Setup*>(&setup);
    // A setup of another type has no item to show, so only the base set-up runs, without item,
    // dimming or back button.
    if (!own) {
        Logging::LogError("UIDialogItemOffer: wrong setup");
        UIDialogBase::SetUpDialog(setup);
        return;
    }
    SetUpItem(*own);
    if (Engine::Object* dim = m_dim.Get()) dim->SetActive(own->darkness);
    // Button 1 is the one that answers NO, so the back key declines the card. OnClosed takes the
    // registration back.
    if (Tarn::TarnUI* ui = Tarn::GameTarn::TarnUI()) ui->RegisterBackButton(m_button1.Get());
    UIDialogBase::SetUpDialog(setup);
}

void UIDialogItemOffer::SetButtonText(const Engine::Ref<Engine::UIText>& text, const std::string& value) {
    if (Engine::UIText* t = text.Get()) t->SetText(value);
}

void UIDialogItemOffer::SetButtonActive(int index, bool active) {
    if (Tarn::UIButton* button = Button(index)) button->GetObject().SetActive(active);
}

void UIDialogItemOffer::SetUpItem(const Setup& setup) {
    // Without an item the card is left as it is: no dressing, button texts, picture or confetti.
    if (!setup.item) return;
    const CatalogItemDefinition& item = *setup.item;
    InventoryLawnMower* inventory = Game::Inventory();

    // Only the first listed price counts, and an item without prices costs 0. The discount is
    // applied in float and the cast drops the fraction: 45 coins at a multiplier of 0.75 give
    // 33.75, shown as 33.
    int price = 0;
    std::string currency;
    if (!item.PricesSerialised.empty()) {
        price = item.PricesSerialised.front().amount;
        currency = item.PricesSerialised.front().code;
    }
    // The card shows what the purchase flow will charge: the discounted price cut to a whole coin.
    if (OfferDefines::IsDiscounted(setup.offerModifier))
        price = static_cast<int>(OfferDefines::GetDiscountMult(setup.offerModifier) * static_cast<float>(price));

    m_isTall = !IsShort(setup.variation);
    // Only the short card is resized; a tall one keeps the height it was authored with.
    if (!m_isTall)
        if (Engine::RectTransform* card = m_backing.Get())
            card->SetSizeWithCurrentAnchors(Engine::RectTransform::VERTICAL, SHORT_HEIGHT);

    SetButtonActive(0, true);

    if (Engine::UIText* body = m_body.Get()) {
        std::string text = Tarn::Localisation::Localise(item.Description());
        const CatalogItemDefinition::CustomData* data = item.GetCustomData();
        // A part that belongs to a skin set named after another item shows the description of the
        // first part found in that set. If the set yields no parts, or there is no inventory, the
        // text is empty. A part whose set carries its own id keeps its own description.
        if (item.ItemClass == InventoryLawnMower::ITEM_CLASS_MOWER_PART && data && !data->m_skinSet.empty() &&
            data->m_skinSet != item.ItemId) {
            const auto parts = inventory ? inventory->GetMowerPartsBySkinSet(data->set, data->m_skinSet)
                                         : std::vector<const CatalogItemDefinition*>{};
            text = parts.empty() ? std::string() : Tarn::Localisation::Localise(parts.front()->Description());
        }
        body->SetText(text);
        body->GetObject().SetActive(true);
    }

    // Every label is hidden first because only the one of the current look is switched on below; a
    // common item shows none.
    for (auto& label : m_rarityTexts)
        if (label) label->SetActive(false);
    m_look = LookOf(InventoryLawnMower::GetDistribution(item));
    const ItemDressing& dressing = DressingFor(m_look);
    // Here and below, a sprite is replaced only if the dressing names one, so an empty name keeps
    // the present picture. Colours are always applied.
    if (Engine::UIImage* backing = m_itemBacking.Get()) {
        if (!dressing.ItemBacking().empty()) backing->SetSpriteName(dressing.ItemBacking());
        backing->SetColor(dressing.ItemBackingColor());
    }
    if (Engine::UIImage* frame = m_frame.Get(); frame && !dressing.Frame().empty())
        frame->SetSpriteName(dressing.Frame());
    if (Engine::UIImage* band = m_descBacking.Get()) band->SetColor(dressing.DescBacking());
    // The outline's present width is passed back in, so only its colour changes.
    if (Engine::UIText* outline = m_titleOutline.Get())
        outline->SetOutline(outline->Outline().width, dressing.TitleOutline());
    if (Engine::UIImage* big = m_bigBacking.Get(); big && !dressing.BigBacking().empty())
        big->SetSpriteName(dressing.BigBacking());
    const bool common = m_look == Look::COMMON;
    SetFlourishColor(common, dressing.Shine(), m_isTall);
    if (!common)
        if (Engine::Object* label = dressing.Text()) label->SetActive(true);

    // Equip starts hidden, and only REWARD and CHEST_REWARD_NEW bring it back, so purchases,
    // duplicates and progress prizes can't answer OTHER through it.
    SetButtonActive(2, false);

    UIRichTextAnimation* coins = m_coinAnimation.Get();
    // The coin animation is optional, so the check sits in one place. It is on for a paid purchase
    // and for a duplicate's resale value, and off for free items and plain prizes.
    auto setCoins = [coins](bool on) {
        if (coins) coins->SetEnabled(on);
    };
    // This card sells for coins only. A price in "RM" is logged and gets no button texts or
    // sounds, while the picture and confetti below still follow.
    if (currency == "RM") {
        Logging::LogError(RM_ERROR);
    } else if (setup.variation == Variations::PURCHASE) {
        // A price of 0 shows the localised FREE text in place of a number, without the coin
        // animation.
        setCoins(price > 0);
        SetButtonText(m_txtButton0,
                      price > 0 ? std::to_string(price) : Tarn::Localisation::Localise(TermDefines::FREE));
        SetButtonActive(1, true);
        SetButtonText(m_txtButton1, Tarn::Localisation::Localise(TermDefines::BACK));
    } else {
        // The fanfare is held back by half a second while the other two sounds start at once, so
        // it follows them.
        Tarn::Sound::Play(common ? FANFARE_COMMON : FANFARE_RARE, 1.f, {}, FANFARE_DELAY);
        Tarn::Sound::Play(BIG_REWARD);
        Tarn::Sound::Play(POP);
        switch (setup.variation) {
        case Variations::REWARD:
        case Variations::REWARD_NO_EQUIP:
        case Variations::CHEST_REWARD_NEW:
            setCoins(false);
            SetButtonText(m_txtButton0, Tarn::Localisation::Localise(TERM_OK));
            SetButtonText(m_txtButton2, Tarn::Localisation::Localise(TermDefines::EQUIP));
            SetButtonActive(2, setup.variation != Variations::REWARD_NO_EQUIP);
            SetButtonActive(1, false);
            break;
        // A duplicate is turned into coins: button 0 carries the resale value, or 0 without an
        // inventory. The owned notice replaces the description set earlier, so this must run after
        // the body was filled.
        case Variations::CHEST_REWARD_DUPLICATE:
            setCoins(true);
            SetButtonText(m_txtButton0, std::to_string(inventory ? inventory->GetResaleValue(item) : 0));
            if (Engine::UIText* body = m_body.Get())
                body->SetText(Tarn::Localisation::Localise(TermDefines::ITEM_OWNED));
            SetButtonActive(1, false);
            break;
        case Variations::PROGRESS:
            setCoins(false);
            SetButtonText(m_txtButton0, Tarn::Localisation::Localise(TERM_OK));
            SetButtonActive(1, false);
            break;
        // Purchases took the branch above; the case is here only so that the switch names every
        // variation.
        case Variations::PURCHASE:
            break;
        }
    }
    SetUpImage(item, setup.partRenderer.Get());
    if (Engine::ParticleSystem* confetti = m_confetti.Get()) confetti->Play();
}

// Common items lose all flourishes. For the others exactly one set of sparkles is on, chosen by
// the card's height: a rare item on a short card gets the short set and not the tall one.
void UIDialogItemOffer::SetFlourishColor(bool common, const std::string& shine, bool tall) {
    Engine::Object* sparkles = m_sparkles.Get();
    Engine::Object* sparklesShort = m_sparklesShort.Get();
    if (sparkles) sparkles->SetActive(!common && tall);
    if (sparklesShort) sparklesShort->SetActive(!common && !tall);
    if (Engine::UIText* title = m_titleOutline.Get()) title->SetGradientEnabled(!common);
    for (auto& image : m_shines) {
        if (!image) continue;
        image->GetObject().SetActive(!common);
        // An empty shine name leaves the sprite as it is, though the shine itself is still shown.
        if (!common && !shine.empty()) image->SetSpriteName(shine);
    }
}

// A lent renderer is used whatever the item's class. Without one, a part or a chest gets a
// renderer of its own in this scene, and any other class is logged and goes without a picture.
void UIDialogItemOffer::SetUpImage(const CatalogItemDefinition& item, ItemRenderCamBase* lent) {
    const bool isChest = item.ItemClass == InventoryLawnMower::ITEM_CLASS_CHEST;
    const bool isPart = item.ItemClass == InventoryLawnMower::ITEM_CLASS_MOWER_PART;
    m_partRenderer = lent;
    // Cleared before the choice below, and set only where a renderer is created here. OnClosed
    // relies on it to tell the card's own renderer from a lent one.
    m_selfContainedPartRenderer = false;
    if (!lent) {
        Game* game = Game::Instance();
        if (isPart) {
            ItemRenderCamMower& rig = ItemRenderCamMower::Create(GetScene());
            rig.Init(game ? game->MowerTemplatePath() : std::string(), 0, RENDER_SIZE);
            m_partRenderer = rig;
            m_selfContainedPartRenderer = true;
        } else if (isChest) {
            ItemRenderCamChest& rig = ItemRenderCamChest::Create(GetScene());
            rig.Init(0, RENDER_SIZE);
            m_partRenderer = rig;
            m_selfContainedPartRenderer = true;
        } else {
            Logging::LogError(UNSUPPORTED_ERROR);
        }
    }
    std::shared_ptr<Engine::RenderTarget> picture;
    if (ItemRenderCamBase* rig = m_partRenderer.Get()) picture = rig->StartContinuousRender(&item);
    if (Engine::RawImage* image = m_image.Get()) {
        // The image is hidden when there is no picture, and its target is set either way, so a
        // picture from an earlier item can't remain.
        image->GetObject().SetActive(picture != nullptr);
        image->SetRenderTarget(picture);
    }
    // Without a picture a chest still shows itself, drawn flat.
    if (UIChest* chest = m_chest.Get()) {
        // The flat chest and the rendered picture exclude each other: it appears only for a chest
        // without a picture and is hidden for everything else.
        chest->GetObject().SetActive(isChest && !picture);
        if (isChest && !picture) chest->SetChestType(ChestDefines::Shared().GetChestDefinition(item.ItemId));
    }
}

// The image lets go of the picture before the renderer is stopped and released, so it doesn't go
// on showing a target that is no longer drawn. If the renderer has already gone, this part is
// skipped.
void UIDialogItemOffer::OnClosed() {
    if (ItemRenderCamBase* rig = m_partRenderer.Get()) {
        if (Engine::RawImage* image = m_image.Get()) image->SetRenderTarget(nullptr);
        // A lent booth stays as its owner left it; the card's own goes with the card.
        if (m_selfContainedPartRenderer) {
            rig->StopContinuousRender();
            rig->Release();
        }
    }
    // The reference is dropped for a lent renderer too, so a closed card holds no link to its
    // owner's booth.
    m_partRenderer = {};
    if (Tarn::TarnUI* ui = Tarn::GameTarn::TarnUI()) ui->UnregisterBackButton(m_button1.Get());
}

} // namespace Game
