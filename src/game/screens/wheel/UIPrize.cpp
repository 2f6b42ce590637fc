/*
 * Runs the prize roulette as a chain of coroutines. SequenceAwardPrize collects the unowned items
 * and passes them to SequenceHasPrizes, or goes to SequenceNoPrizes when there are none. OnTapStop
 * only raises m_pressedStop, which both loops poll once per frame, and m_waiting tells others when
 * a loop is running.
 */
#include "game/screens/wheel/UIPrize.h"

#include "engine/base/Random.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "framework/toolkit/ExtensionsContainers.h"
#include "framework/ui/Sound.h"
#include "framework/ui/TweenExtensions.h"
#include "game/economy/CatalogItemDefinition.h"
#include "game/economy/InventoryLawnMower.h"
#include "game/flow/Game.h"
#include "game/flow/GameDefines.h"

#include <span>

namespace Game {

void UIPrize::Fields(Engine::FieldVisitor& v) {
    UIPanel::Fields(v);
    Engine::LinkRef(v, "m_prizeImage", m_prizeImage);
    Engine::LinkRef(v, "m_noItemsLeft", m_noItemsLeft);
    Engine::LinkRef(v, "m_buttonText", m_buttonText);
}

std::string UIPrize::GetCardSprite(const CatalogItemDefinition& item) {
    return std::string(ResourceDefines::SPRITE_PATH) + item.ItemId;
}

void UIPrize::SetButtonText(const char* text) {
    if (Engine::UIText* label = m_buttonText.Get()) label->SetText(text);
}

Engine::Routine UIPrize::SequenceAwardPrize() {
    m_awarded.clear();
    const InventoryLawnMower* inventory = Game::Inventory();
    std::vector<const CatalogItemDefinition*> items;
    if (inventory) items = inventory->GetUnownedItems(PRIZE_ITEM_CLASS);
    // Cleared before the panel opens, so a tap made while it is still opening counts.
    m_pressedStop = false;
    if (!items.empty())
        co_await SequenceHasPrizes(std::move(items));
    else
        co_await SequenceNoPrizes();
}

// The list is taken by value so that it lives in the coroutine across its waits.
Engine::Routine UIPrize::SequenceHasPrizes(std::vector<const CatalogItemDefinition*> items) {
    Engine::UIImage* image = m_prizeImage.Get();
    if (image) image->GetObject().SetActive(false);
    if (Engine::Object* none = m_noItemsLeft.Get()) none->SetActive(false);
    SetButtonText(STOP_TEXT);
    co_await Engine::WaitSeconds(ShowPanel(true));

    Tarn::ExtensionsContainers::Shuffle(std::span<const CatalogItemDefinition*>(items));
    // Built after the shuffle, so one index serves both the sprite and the item.
    std::vector<std::string> sprites;
    for (const CatalogItemDefinition* item : items)
        sprites.push_back(GetCardSprite(*item));
    const int count = static_cast<int>(items.size());
    Engine::Random& random = Engine::SharedRandom();
    float timer = 0.f;
    float extra = 0.f;
    int chosen = 0;
    const float step = random.Range(STEP_MIN, STEP_MAX);
    const float limit = static_cast<float>(random.Range(LIMIT_TENTHS_MIN, LIMIT_TENTHS_END)) * 0.1f;
    if (image) image->GetObject().SetActive(true);

    m_waiting = true;
    while (true) {
        // Before stop is pressed the timer never exceeds 0.1, well short of the limit of 0.4 or
        // 0.5, so the cards keep flicking. The comparison sees the timer after a frame has been
        // taken off: with a limit of 0.4 and 60 frames a second, a wait of 0.4 has shrunk to 0.383
        // and does not win, while a following 0.5 does, one frame after its card appears.
        if (timer >= limit) {
            const CatalogItemDefinition* won = items[static_cast<size_t>(chosen)];
            if (InventoryLawnMower* inventory = Game::Inventory()) {
                inventory->AwardItem(*won, 1);
                // Awarded and saved before the sound and the closing waits, so the prize does not
                // depend on the sequence finishing.
                inventory->Save();
            }
            m_awarded = won->ItemId;
            break;
        }
        if (timer <= 0.f) {
            chosen = (chosen + 1) % count;
            if (Engine::UIImage* picture = m_prizeImage.Get())
                picture->SetSpriteName(sprites[static_cast<size_t>(chosen)]);
            timer = extra + PRIZE_CHANGE_TIME;
            // Raised after the timer is set, so the first flick after the press still waits the
            // old time. A step of 0.1 then gives waits of 0.1, 0.2, 0.3 and so on.
            if (m_pressedStop) extra += step;
            Tarn::Sound::Play(FLICK_SOUND);
        }
        timer -= GetScene().Time().DeltaTime();
        co_await Engine::NextFrame{};
    }
    m_waiting = false;
    Tarn::Sound::Play(AWARD_SOUND);

    co_await Engine::WaitSeconds(AWARD_WAIT);
    if (Engine::UIImage* picture = m_prizeImage.Get())
        Tarn::TweenExtensions::ScaleWobbleSimple(picture->GetObject(), WOBBLE_OVERSHOOT);
    co_await Engine::WaitSeconds(AWARD_WAIT);
    co_await Engine::WaitSeconds(HidePanel(true));
}

Engine::Routine UIPrize::SequenceNoPrizes() {
    if (Engine::UIImage* image = m_prizeImage.Get()) image->GetObject().SetActive(false);
    if (Engine::Object* none = m_noItemsLeft.Get()) none->SetActive(true);
    SetButtonText(OK_TEXT);
    co_await Engine::WaitSeconds(ShowPanel(true));
    m_waiting = true;
    // The same flag serves as the OK press here.
    while (!m_pressedStop)
        co_await Engine::NextFrame{};
    m_waiting = false;
    co_await Engine::WaitSeconds(HidePanel(true));
}

} // namespace Game
