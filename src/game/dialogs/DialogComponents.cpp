#include "game/dialogs/DialogComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/dialogs/UICurrencyDialog.h"
#include "game/dialogs/UIDialogChest.h"
#include "game/dialogs/UIDialogCoinsNeeded.h"
#include "game/dialogs/UIDialogConsumable.h"
#include "game/van/ConsumablesVan.h"
#include "game/van/Npc.h"
#include "game/van/UIConsumablesButtonItem.h"
#include "game/van/UIConsumablesButtonItemSpecial.h"
#include "game/van/UIConsumablesVan.h"
#include "game/van/UIVanIntro.h"

namespace Game {

void DialogComponents::Register(Engine::ComponentRegistry& c) {
    c.Add<UIDialogChest>("UIDialogChest");
    c.Add<UIDialogConsumable>("UIDialogConsumable");
    c.Add<UIDialogCoinsNeeded>("UIDialogCoinsNeeded");
    c.Add<UICurrencyDialog>("UICurrencyDialog");
    c.Add<UIConsumablesVan>("UIConsumablesVan").Method("OnTapDone", &UIConsumablesVan::OnTapDone);
    c.Add<UIConsumablesButtonItem>("UIConsumablesButtonItem");
    c.Add<UIConsumablesButtonItemSpecial>("UIConsumablesButtonItemSpecial");
    c.Add<UIVanIntro>("UIVanIntro").Method("OnTapDone", &UIVanIntro::OnTapDone);
    c.Add<Npc>("Npc");
    c.Add<ConsumablesVan>("ConsumablesVan");
}

} // namespace Game
