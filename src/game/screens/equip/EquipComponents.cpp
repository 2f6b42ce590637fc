/*
 * Binds component types, and the tap handlers of UIEquip, to the string names by which authored
 * data refers to them.
 */
#include "game/screens/equip/EquipComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/screens/equip/UIEquip.h"
#include "game/screens/equip/UIEquipButton.h"
#include "game/screens/equip/UIEquipInfoBox.h"
#include "game/screens/equip/UIEquipSetIcon.h"
#include "game/screens/renders/ChestStand.h"
#include "game/screens/renders/HatStand.h"

namespace Game {

// The strings are the contract with the authored screens: renaming a class or handler in code is
// harmless as long as its string stays the same.
void EquipComponents::Register(Engine::ComponentRegistry& c) {
    c.Add<UIEquip>("UIEquip")
        .Method("OnTapDone", &UIEquip::OnTapDone)
        .Method("OnTapNextSetRight", &UIEquip::OnTapNextSetRight)
        .Method("OnTapNextSetLeft", &UIEquip::OnTapNextSetLeft)
        .Method("OnTapCloseInfo", &UIEquip::OnTapCloseInfo)
        .Method("OnTapShare", &UIEquip::OnTapShare)
        .Method("OnTapSwapCharacter", &UIEquip::OnTapSwapCharacter);
    c.Add<UIEquipButton>("UIEquipButton");
    c.Add<UIEquipSetIcon>("UIEquipSetIcon");
    c.Add<UIEquipInfoBox>("UIEquipInfoBox");
    c.Add<ChestStand>("ChestStand");
    c.Add<HatStand>("HatStand");
}

} // namespace Game
