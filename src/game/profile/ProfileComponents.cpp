#include "game/profile/ProfileComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/profile/MoreGamesRandomiser.h"
#include "game/profile/UICollectionButton.h"
#include "game/profile/UICollectionPage.h"
#include "game/profile/UIDialogCollection.h"
#include "game/profile/UIMembershipDialog.h"
#include "game/profile/UIMoreGames.h"
#include "game/profile/UIProfile.h"
#include "game/profile/UIProfileTab.h"
#include "game/profile/UIProgress.h"

namespace Game {

void ProfileComponents::Register(Engine::ComponentRegistry& c) {
    c.Add<UIProgress>("UIProgress");
    c.Add<UIMembershipDialog>("UIMembershipDialog");
    c.Add<UIProfile>("UIProfile")
        .Method("OnTapDone", &UIProfile::OnTapDone)
        .Method("OnTapGameServices", &UIProfile::OnTapGameServices)
        .Method("OnTapReefRunner", &UIProfile::OnTapReefRunner)
        .Method("OnTapVaultBird", &UIProfile::OnTapVaultBird)
        .Method("OnTapCloudLeaper", &UIProfile::OnTapCloudLeaper);
    c.Add<UIProfileTab>("UIProfileTab");
    c.Add<UIMoreGames>("UIMoreGames");
    c.Add<MoreGamesRandomiser>("MoreGamesRandomiser");
    c.Add<UICollectionPage>("UICollectionPage").Method("EquipCritter", &UICollectionPage::EquipCritter);
    c.Add<UICollectionButton>("UICollectionButton");
    c.Add<UIDialogCollection>("UIDialogCollection");
}

} // namespace Game
