/*
 * Fills the shared tables that turn names in content into C++ types, and lists the features the
 * game runs with. Content folders go to the shared resources, component types to one shared
 * registry, and features to the registry the caller passes in. GameApp::Start calls the first two
 * steps before it creates the runtime, and BuildGame adds the features before it loads the boot
 * scene, so the tables are full by the time a scene is built from content.
 */
#include "app/Registration.h"

#include "app/ContentFolders.h"
#include "app/standin/StandInSheet.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Spring.h"
#include "engine/animation/TwoBoneIK.h"
#include "engine/canvas/CanvasComponents.h"
#include "engine/model/ModelView.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/BoxCollider3D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SphereCollider3D.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "features/ads/AdProviderAdMob.h"
#include "features/analytics/AnalyticsProviderPlatform.h"
#include "features/cloudsave/CloudSaveProviderPlatform.h"
#include "features/consent/ConsentComponents.h"
#include "features/consent/ConsentFeature.h"
#include "features/crashreporting/CrashReportingPlatform.h"
#include "features/deeplinks/DynamicLinksPlatform.h"
#include "features/gameservices/GameServicesSocial.h"
#include "features/gameservices/UIGameServicesLauncher.h"
#include "features/notifications/NotificationsFeaturePlatform.h"
#include "features/rating/AppRatingFeaturePlatform.h"
#include "features/rating/SocialSharingPlatform.h"
#include "features/remoteconfig/RemoteConfigPlatform.h"
#include "features/store/StoreManagerPlatform.h"
#include "framework/core/FeatureRegistry.h"
#include "framework/core/FrameworkComponents.h"
#include "framework/ui/UIComponents.h"
#include "game/flow/Game.h"
#include "game/flow/GameCamera.h"
#include "game/flow/Layers.h"
#include "game/lawn/Chunk.h"
#include "game/lawn/ChunkModel.h"
#include "game/lawn/ChunkProp.h"
#include "game/lawn/ChunkPropPickRandomChild.h"
#include "game/lawn/Destructible.h"
#include "game/lawn/GrassMesh.h"
#include "game/lawn/HouseChunk.h"
#include "game/lawn/Level.h"
#include "game/lawn/MowBot.h"
#include "game/lawn/Mower.h"
#include "game/lawn/MowerPartBody.h"
#include "game/lawn/MowerPartCutter.h"
#include "game/lawn/MowerPartHat.h"
#include "game/lawn/MowerPartModel.h"
#include "game/lawn/MowerSpray.h"
#include "game/lawn/Rider.h"
#include "game/lawn/Yard.h"
#include "game/profile/ProfileComponents.h"
#include "game/screens/OptionsComponents.h"
#include "game/screens/ScreenComponents.h"
#include "game/screens/equip/EquipComponents.h"
#include "game/screens/wheel/WheelComponents.h"
// Economy dialogs and the van.
#include "game/dialogs/DialogComponents.h"
#include "game/screens/ShopComponents.h"
#include "game/ui/common/CommonUIComponents.h"
#include "game/world/AnimatePartRotation.h"
#include "game/world/AnimateRotateRange.h"
#include "game/world/AnimationRotate.h"
#include "game/world/Background.h"
#include "game/world/BackgroundFollowCamera.h"
#include "game/world/CrossPromoBillboard.h"
#include "game/world/Street.h"
#include "game/world/StreetEndItem.h"
#include "game/world/StreetSection.h"
#include "game/world/WorldShiftingBgElement.h"
#include "game/world/WorldSprite.h"
#include "game/world/critters/AnimatorSound.h"
#include "game/world/critters/CritterBird.h"
#include "game/world/critters/CritterButterfly.h"
#include "game/world/critters/CritterCat.h"
#include "game/world/critters/CritterCrawler.h"
#include "game/world/critters/CritterDog.h"
#include "game/world/critters/CritterHopper.h"
#include "game/world/critters/CritterHorse.h"
#include "game/world/critters/CritterLivestock.h"
#include "game/world/critters/CritterLurePulse.h"
#include "game/world/critters/CritterPoultry.h"
#include "game/world/critters/CritterSelector.h"
#include "game/world/critters/EventAssetSwitcher.h"
#include "game/world/critters/EventColourSwitcher.h"
#include "game/world/critters/HiddenObject.h"
#include "game/world/critters/HiddenObjectPlacement.h"
#include "game/world/critters/LevelCritters.h"
#include "game/world/critters/PerchPoint.h"
#include "game/world/critters/Toy.h"

namespace App {

void ConfigureResources() {
    Engine::Resources& r = Engine::Resources::Shared();
    // Clearing first makes a repeated call replace the roots; without it a second call would add
    // the same two folders again.
    r.ClearRoots();
    r.AddContentDirectory(ContentFolders::Current().authored);
    // GameApp takes its audio folders from the same ContentFolders::Current(), so pictures,
    // screens and sounds come from one installation or one build tree, never a mix.
    r.AddContentDirectory(ContentFolders::Current().baked);
}

namespace {

// Each string is the name a type is registered under, and it is independent of the C++ name.
// Renaming a class therefore leaves content working as long as its string stays, while changing a
// string cuts off the content that still uses the old one.
void RegisterEngineComponents(Engine::ComponentRegistry& c) {
    c.Add<Engine::Camera>("Camera");
    c.Add<Engine::MeshRenderer>("MeshRenderer");
    c.Add<Engine::SpriteRenderer>("SpriteRenderer");
    c.Add<Engine::ModelView>("ModelView");
    c.Add<Engine::Rigidbody2D>("Rigidbody2D");
    c.Add<Engine::BoxCollider2D>("BoxCollider2D");
    c.Add<Engine::CircleCollider2D>("CircleCollider2D");
    c.Add<Engine::PolygonCollider2D>("PolygonCollider2D");
    // The 2D and 3D colliders are separate types, and the suffix is part of the registered name:
    // there is a BoxCollider2D and a BoxCollider3D, but no plain BoxCollider in this list.
    c.Add<Engine::BoxCollider3D>("BoxCollider3D");
    c.Add<Engine::SphereCollider3D>("SphereCollider3D");
    c.Add<Engine::ParticleSystem>("ParticleSystem");
    c.Add<Engine::Animator>("Animator");
    c.Add<Engine::Spring>("Spring");
    c.Add<Engine::TwoBoneIK>("TwoBoneIK");
    // The canvas types are listed in their own Register function, which fills the same registry. A
    // new canvas component belongs there and not in this list.
    Engine::CanvasComponents::Register(c);
}

// The framework's components come from three grouped calls, followed by two types added by hand.
// All of them end up in the one registry passed in, so a name has to be unique across every group
// and not just within its own.
void RegisterTarnComponents(Engine::ComponentRegistry& c) {
    Tarn::RegisterFrameworkComponents(c);
    Tarn::UIComponents::Register(c);
    Tarn::ConsentComponents::Register(c);
    // This type belongs to the app and not to the framework, unlike its neighbours here.
    c.Add<App::StandInSheet>("StandInSheet");
    // Besides the type, this registers one of its methods under a name. The string and the member
    // pointer are separate, so after renaming the method the pointer must follow, while the string
    // has to stay as content spells it.
    c.Add<Tarn::UIGameServicesLauncher>("UIGameServicesLauncher")
        .Method("OnTapGameServices", &Tarn::UIGameServicesLauncher::OnTapGameServices);
}

// The game's root and camera, the lawn and the mower.
void RegisterLawnComponents(Engine::ComponentRegistry& c) {
    // The class has the same name as its namespace, hence Game::Game. The boot scene's root object
    // is called "Game" too.
    c.Add<Game::Game>("Game");
    c.Add<Game::GameCamera>("GameCamera");
    // The level, its grass, yard and chunks.
    c.Add<Game::Level>("Level");
    c.Add<Game::GrassMesh>("GrassMesh");
    c.Add<Game::Yard>("Yard");
    // An Add covers exactly the type in its angle brackets. Chunk and HouseChunk, or ChunkProp and
    // ChunkPropPickRandomChild, each need a line of their own, because registering one does
    // nothing for the other.
    c.Add<Game::Chunk>("Chunk");
    c.Add<Game::HouseChunk>("HouseChunk");
    c.Add<Game::ChunkProp>("ChunkProp");
    c.Add<Game::ChunkPropPickRandomChild>("ChunkPropPickRandomChild");
    c.Add<Game::ChunkModel>("ChunkModel");
    c.Add<Game::Destructible>("Destructible");
    // The mower, its parts, rider, boost and robot.
    c.Add<Game::Mower>("Mower");
    // A new kind of mower part needs its header included above and a line here; nothing in this
    // function finds part types by itself.
    c.Add<Game::MowerPartModel>("MowerPartModel");
    c.Add<Game::MowerPartBody>("MowerPartBody");
    c.Add<Game::MowerPartCutter>("MowerPartCutter");
    c.Add<Game::MowerPartHat>("MowerPartHat");
    c.Add<Game::MowerSpray>("MowerSpray");
    c.Add<Game::Rider>("Rider");
    c.Add<Game::MowBot>("MowBot");
}

// Each call hands the registry to a group that keeps its own list, so a new screen or dialog
// component is added in its group's Register and this function changes only when a whole group is
// added.
void RegisterInterfaceComponents(Engine::ComponentRegistry& c) {
    Game::CommonUIComponents::Register(c);
    // The screens and overlays of the interface.
    Game::ScreenComponents::Register(c);
    // The options screen, its dialogs and the cross-promotion.
    Game::OptionsComponents::Register(c);
    // The equip screen and the item photo booths.
    Game::EquipComponents::Register(c);
    // Economy dialogs and the van.
    Game::DialogComponents::Register(c);
    // The shop, its offer dialogs and the advert prompts.
    Game::ShopComponents::Register(c);
    // The profile book, the membership card and the critter album.
    Game::ProfileComponents::Register(c);
    // The street bonus wheel and the prize roulette.
    Game::WheelComponents::Register(c);
}

// The road, the backdrop and its scenery; critters, perches, toys and the hidden-object event.
void RegisterWorldComponents(Engine::ComponentRegistry& c) {
    // Unlike the interface groups, the world's types are all written out here, so a new critter or
    // piece of scenery is added to this list directly.
    c.Add<Game::Street>("Street");
    c.Add<Game::StreetSection>("StreetSection");
    c.Add<Game::Background>("Background");
    c.Add<Game::StreetEndItem>("StreetEndItem");
    c.Add<Game::CrossPromoBillboard>("CrossPromoBillboard");
    c.Add<Game::WorldSprite>("WorldSprite");
    c.Add<Game::WorldShiftingBgElement>("WorldShiftingBgElement");
    c.Add<Game::BackgroundFollowCamera>("BackgroundFollowCamera");
    // These three names are easy to confuse: AnimationRotate, AnimatePartRotation and
    // AnimateRotateRange are different types. Compare them letter by letter when editing content
    // or this list.
    c.Add<Game::AnimationRotate>("AnimationRotate");
    c.Add<Game::AnimatePartRotation>("AnimatePartRotation");
    c.Add<Game::AnimateRotateRange>("AnimateRotateRange");
    c.Add<Game::PerchPoint>("PerchPoint");
    c.Add<Game::CritterSelector>("CritterSelector");
    c.Add<Game::CritterBird>("CritterBird");
    c.Add<Game::CritterButterfly>("CritterButterfly");
    c.Add<Game::CritterCrawler>("CritterCrawler");
    c.Add<Game::CritterHopper>("CritterHopper");
    c.Add<Game::CritterCat>("CritterCat");
    c.Add<Game::CritterDog>("CritterDog");
    c.Add<Game::CritterHorse>("CritterHorse");
    c.Add<Game::CritterLivestock>("CritterLivestock");
    c.Add<Game::CritterPoultry>("CritterPoultry");
    c.Add<Game::AnimatorSound>("AnimatorSound");
    c.Add<Game::CritterLurePulse>("CritterLurePulse");
    c.Add<Game::LevelCritters>("LevelCritters");
    c.Add<Game::Toy>("Toy");
    c.Add<Game::HiddenObject>("HiddenObject");
    c.Add<Game::HiddenObjectPlacement>("HiddenObjectPlacement");
    c.Add<Game::EventAssetSwitcher>("EventAssetSwitcher");
    // The registered name has the spelling "Colour", and content has to use the same.
    c.Add<Game::EventColourSwitcher>("EventColourSwitcher");
}

} // namespace

void RegisterComponents() {
    // The game supplies the layer names and the engine receives them as a list whose order is the
    // drawing order, so moving a name in that list changes what is drawn in front.
    Engine::SortingLayers::Configure(Game::Layers::SortingLayerNamesInDrawOrder());
    Engine::ComponentRegistry& c = Engine::ComponentRegistry::Shared();
    RegisterEngineComponents(c);
    RegisterTarnComponents(c);
    RegisterLawnComponents(c);
    RegisterInterfaceComponents(c);
    RegisterWorldComponents(c);
}

// BuildGame adds the framework's own StatsFeature to the same registry before calling this, under
// the module "framework"; everything here goes under "features".
void RegisterFeatures(Tarn::FeatureRegistry& registry) {
    // Privacy comes first: adverts and analytics ask it for the player's answers.
    registry.Module("features").Add<Tarn::ConsentFeature>();
    // Each Add is called on the result of the one before, so the order of the lines is the order
    // of registration. Nearly every feature is followed directly by the part that ties it to the
    // platform, as CrashReportingFeature is by CrashReportingPlatform. Counting consent as the
    // first, GameServicesFeature is the sixteenth and CloudSaveFeature the eighteenth; a new pair
    // must not break up an existing one or move cloud save ahead of game services.
    registry.Module("features")
        .Add<Tarn::CrashReportingFeature>()
        .Add<Tarn::CrashReportingPlatform>()
        .Add<Tarn::AnalyticsFeature>()
        .Add<Tarn::AnalyticsProviderPlatform>()
        .Add<Tarn::RemoteConfigFeature>()
        .Add<Tarn::RemoteConfigPlatform>()
        .Add<Tarn::StoreManagerFeature>()
        .Add<Tarn::StoreManagerPlatform>()
        .Add<Tarn::DynamicLinksFeature>()
        .Add<Tarn::DynamicLinksPlatform>()
        // Adverts: the feature on the phone's advert service.
        .Add<Tarn::AdProviderFeature>()
        .Add<Tarn::AdProviderAdMob>()
        // Notifications, game services before the cloud save that signs in through them, rating, sharing.
        .Add<Tarn::NotificationFeature>()
        .Add<Tarn::NotificationsFeaturePlatform>()
        .Add<Tarn::GameServicesFeature>()
        .Add<Tarn::GameServicesSocial>()
        .Add<Tarn::CloudSaveFeature>()
        .Add<Tarn::CloudSaveProviderPlatform>()
        .Add<Tarn::AppRatingFeature>()
        .Add<Tarn::AppRatingFeaturePlatform>()
        .Add<Tarn::SocialSharingFeature>()
        .Add<Tarn::SocialSharingPlatform>();
}

} // namespace App
