#include "app/Registration.h"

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
#include "features/analytics/AnalyticsProviderPlatform.h"
#include "features/crashreporting/CrashReportingPlatform.h"
#include "features/deeplinks/DynamicLinksPlatform.h"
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
#include "game/screens/ScreenComponents.h"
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

namespace App {

void ConfigureResources() {
    Engine::Resources& r = Engine::Resources::Shared();
    r.ClearRoots();
    r.AddContentDirectory(GS_SOURCE_CONTENT_DIR);
    r.AddContentDirectory(GS_BUILD_CONTENT_DIR);
}

void RegisterComponents() {
    Engine::SortingLayers::Configure(Game::Layers::SortingLayerNamesInDrawOrder());
    Engine::ComponentRegistry& c = Engine::ComponentRegistry::Shared();
    // Engine
    c.Add<Engine::Camera>("Camera");
    c.Add<Engine::MeshRenderer>("MeshRenderer");
    c.Add<Engine::SpriteRenderer>("SpriteRenderer");
    c.Add<Engine::ModelView>("ModelView");
    c.Add<Engine::Rigidbody2D>("Rigidbody2D");
    c.Add<Engine::BoxCollider2D>("BoxCollider2D");
    c.Add<Engine::CircleCollider2D>("CircleCollider2D");
    c.Add<Engine::PolygonCollider2D>("PolygonCollider2D");
    c.Add<Engine::BoxCollider3D>("BoxCollider3D");
    c.Add<Engine::SphereCollider3D>("SphereCollider3D");
    c.Add<Engine::ParticleSystem>("ParticleSystem");
    c.Add<Engine::Animator>("Animator");
    c.Add<Engine::Spring>("Spring");
    c.Add<Engine::TwoBoneIK>("TwoBoneIK");
    Engine::CanvasComponents::Register(c);
    // Framework
    Tarn::RegisterFrameworkComponents(c);
    Tarn::UIComponents::Register(c);
    // Game
    c.Add<Game::Game>("Game");
    c.Add<Game::GameCamera>("GameCamera");
    // The lawn: the level, its grass, yard and chunks.
    c.Add<Game::Level>("Level");
    c.Add<Game::GrassMesh>("GrassMesh");
    c.Add<Game::Yard>("Yard");
    c.Add<Game::Chunk>("Chunk");
    c.Add<Game::HouseChunk>("HouseChunk");
    c.Add<Game::ChunkProp>("ChunkProp");
    c.Add<Game::ChunkPropPickRandomChild>("ChunkPropPickRandomChild");
    c.Add<Game::ChunkModel>("ChunkModel");
    c.Add<Game::Destructible>("Destructible");
    // The mower, its parts, rider, boost and robot.
    c.Add<Game::Mower>("Mower");
    c.Add<Game::MowerPartModel>("MowerPartModel");
    c.Add<Game::MowerPartBody>("MowerPartBody");
    c.Add<Game::MowerPartCutter>("MowerPartCutter");
    c.Add<Game::MowerPartHat>("MowerPartHat");
    c.Add<Game::MowerSpray>("MowerSpray");
    c.Add<Game::Rider>("Rider");
    c.Add<Game::MowBot>("MowBot");
    Game::CommonUIComponents::Register(c);
    // The screens and overlays of the interface.
    Game::ScreenComponents::Register(c);
    // The world: the road, the backdrop and its scenery.
    c.Add<Game::Street>("Street");
    c.Add<Game::StreetSection>("StreetSection");
    c.Add<Game::Background>("Background");
    c.Add<Game::StreetEndItem>("StreetEndItem");
    c.Add<Game::CrossPromoBillboard>("CrossPromoBillboard");
    c.Add<Game::WorldSprite>("WorldSprite");
    c.Add<Game::WorldShiftingBgElement>("WorldShiftingBgElement");
    c.Add<Game::BackgroundFollowCamera>("BackgroundFollowCamera");
    c.Add<Game::AnimationRotate>("AnimationRotate");
    c.Add<Game::AnimatePartRotation>("AnimatePartRotation");
    c.Add<Game::AnimateRotateRange>("AnimateRotateRange");
}

void RegisterFeatures(Tarn::FeatureRegistry& registry) {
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
        .Add<Tarn::DynamicLinksPlatform>();
}

} // namespace App
