/*
 * Pairs four dialog classes with the strings the registry knows them by; each string repeats the
 * class name but is separate text, so renaming a class does not change it.
 */
#include "game/dialogs/DialogComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/dialogs/UICurrencyDialog.h"
#include "game/dialogs/UIDialogChest.h"
#include "game/dialogs/UIDialogCoinsNeeded.h"
#include "game/dialogs/UIDialogConsumable.h"

namespace Game {

void DialogComponents::Register(Engine::ComponentRegistry& c) {
    c.Add<UIDialogChest>("UIDialogChest");
    c.Add<UIDialogConsumable>("UIDialogConsumable");
    c.Add<UIDialogCoinsNeeded>("UIDialogCoinsNeeded");
    c.Add<UICurrencyDialog>("UICurrencyDialog");
}

} // namespace Game
