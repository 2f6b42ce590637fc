/*
 * Ties the options, dialog and cross-promotion classes to names in the registry the caller passes.
 */
#include "game/screens/OptionsComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/screens/UICrossPromo.h"
#include "game/screens/UIDialogCredits.h"
#include "game/screens/UIDialogLanguage.h"
#include "game/screens/UIDialogXPromo.h"
#include "game/screens/UIOptions.h"
#include "game/screens/UIOptionsToggle.h"

namespace Game {

// Each string repeats its class name; a component added here also needs its header included above.
void OptionsComponents::Register(Engine::ComponentRegistry& c) {
    c.Add<UIOptions>("UIOptions");
    c.Add<UIOptionsToggle>("UIOptionsToggle");
    c.Add<UIDialogLanguage>("UIDialogLanguage");
    c.Add<UIDialogCredits>("UIDialogCredits");
    c.Add<UICrossPromo>("UICrossPromo");
    c.Add<UIDialogXPromo>("UIDialogXPromo");
}

} // namespace Game
