/*
 * Ties the wheel screens' classes to the names that templates use for them.
 */
#include "game/screens/wheel/WheelComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/screens/wheel/UIPrize.h"
#include "game/screens/wheel/UISpinner.h"
#include "game/screens/wheel/UISpinnerWedge.h"
#include "game/screens/wheel/UIStreetBonus.h"

namespace Game {

void WheelComponents::Register(Engine::ComponentRegistry& c) {
    // A handler is registered by name along with its class, so a template can refer to it.
    c.Add<UIStreetBonus>("UIStreetBonus").Method("OnTapSpin", &UIStreetBonus::OnTapSpin);
    c.Add<UISpinner>("UISpinner");
    c.Add<UISpinnerWedge>("UISpinnerWedge");
    c.Add<UIPrize>("UIPrize").Method("OnTapStop", &UIPrize::OnTapStop);
}

} // namespace Game
