/*
 * Builds one yard from a plan and carries it through mowing to its clear-up show. Init comes
 * first: it makes the grass mesh, then the border, then the chunks, laid out from a seeded random
 * stream, and last fits the grass to the chunks. InitSession then takes the starting counts that
 * progress is measured against. Cuts go down to the grass mesh, and its report of a cleared chunk
 * comes back through OnChunkGrassCleared to start that chunk's show. Calls that need the mesh do
 * nothing, or answer 0 or false, when there is none.
 */
#include "game/lawn/Level.h"

#include "game/lawn/Chunk.h"
#include "game/lawn/GrassMesh.h"
#include "game/lawn/GrassSettings.h"
#include "game/lawn/LawnLayers.h"
#include "game/lawn/Yard.h"

#include "framework/ui/Sound.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace Game {

using Engine::Vec2;
using Engine::Vec3;

namespace {

// The count must exceed this, so the sparkle show without a primary chunk starts at three
// completed levels.
constexpr int LEVELS_BEFORE_END_SHOW = 2;
// The hint floats a little above the grass it points at.
constexpr float GRASS_HINT_HEIGHT = -0.2f;
// A daily reward's lawn sends up a beam this often while it lasts.
constexpr float DAILY_BEAM_SECONDS = 0.05f;

// Where the beams rise is for the eye alone, so it draws from a stream of its own and never moves the draws
// that lay out the world.
Engine::Random& BeamPlaces() {
    static Engine::Random random;
    return random;
}
// With 6 by 7 points, these steps and the start offset spread the show from (0.25, 0.25) to (8.25,
// 15.25).
constexpr float END_GRID_STEP_X = 1.6f;
constexpr float END_GRID_STEP_Y = 2.5f;
constexpr float END_GRID_START = 0.25f;
constexpr const char* END_SOUND = "glockGlissUp";
constexpr float END_SOUND_VOLUME = 0.4f;
constexpr float END_SOUND_PITCH = 0.8f;
constexpr Engine::Color PICTURE_STRIPE_LIFT{0.15f, 0.15f, 0.15f, 1.f};
/// The soil under the blades: the ground colour, a little darker.
constexpr float GROUND_SHADE = 0.85f;
// Share of color0 in the soil mix; color1 gives the other 0.65.
constexpr float GROUND_BLADE_SHARE = 0.35f;

// Doubles as the validity test for a size: null makes Init fall back to SMALL.
const char* SizeName(LevelSize size) {
    switch (size) {
    case LevelSize::EXTRA_SMALL:
        return "EXTRA SMALL";
    case LevelSize::SMALL:
        return "SMALL";
    case LevelSize::MEDIUM:
        return "MEDIUM";
    case LevelSize::LARGE:
        return "LARGE";
    default:
        return nullptr;
    }
}

} // namespace

int Level::WidthOfSize(LevelSize size) {
    switch (size) {
    case LevelSize::EXTRA_SMALL:
        return GRID_WIDTH_EXTRA_SMALL;
    case LevelSize::SMALL:
        return GRID_WIDTH_SMALL;
    case LevelSize::MEDIUM:
        return GRID_WIDTH_MEDIUM;
    case LevelSize::LARGE:
        return GRID_WIDTH_LARGE;
    default:
        return 0;
    }
}

// Returns early when no grass settings can be had: no mesh, border or chunks are made and Built
// does not fire.
void Level::Init(bool canGiveRewards, Vec3 worldShift, const LevelPlan& plan,
                 std::shared_ptr<const GrassSettings> grassSettings) {
    Engine::Object& self = GetObject();
    m_plan = plan;
    self.SetName("Level " + plan.address);
    m_canGiveRewards = canGiveRewards;
    m_hasDailyRewardEffects = false;
    Vec3 position = self.Position();
    position.y = 0.f;
    self.SetPosition(position);

    // One stream serves both the choice of primary chunk and the placement after it, so adding,
    // dropping or reordering a draw changes the layout that a given seed yields.
    Engine::Random levelRandom(plan.levelSeed);
    m_size = plan.size;
    m_isTutorial = plan.yardId == "tutorial";
    if (!SizeName(m_size)) {
        // A width of 0 would leave every grid empty and divide by it later on.
        Engine::Log::Error("Invalid yard size.");
        m_size = LevelSize::SMALL;
    }
    Engine::Log::Infof("Entering {} yard.", SizeName(m_size));
    const int width = WidthOfSize(m_size);
    // Both counts are cut down to whole squares. SMALL is 6 units wide: 12 squares across, and 12
    // * 1.8888888 = 22.67 gives 22 up, a lawn of 6 by 11 units.
    m_gridWidth = static_cast<int>(static_cast<float>(width) / GRID_SIZE);
    m_gridHeight = static_cast<int>(static_cast<float>(m_gridWidth) * LEVEL_ASPECT);
    m_levelBounds = Engine::Bounds(Vec3(0.f), Vec3(GetLevelArea(), 0.f));

    m_placementMap.ClearLevel();
    if (Yard* old = m_yard.Get()) old->GetObject().DestroyImmediate();

    m_grassSettings = grassSettings ? std::move(grassSettings) : GrassSettings::Load();
    if (!m_grassSettings) return;
    GrassStreetInfo street;
    street.colours = plan.grassColours;
    // Plain only when the plan has neither a pattern texture nor a pattern type.
    street.plainPattern = !plan.patternTexture && plan.pattern == GrassPatternType::NONE;
    street.streetNumber = plan.streetNumber;
    street.playerStreet = plan.playerStreet;
    m_grassParams = m_grassSettings->CreateGrassParams(plan.grassSeed, street, plan.houseNum);

    Engine::Object& grassObject = GetScene().CreateObject("grassMesh", &self);
    grassObject.SetLocalPosition(Vec3(0.f));
    GrassMesh& grass = grassObject.AddComponent<GrassMesh>();
    m_grassMesh = grass;
    GrassMesh::Setup setup;
    setup.maxSize = {NUM_GRASS_X, NUM_GRASS_Y};
    // Scales the cell counts with the lawn's width, so cells stay about the same size in each
    // yard. MEDIUM has a share of 7 / 8 = 0.875, hence 78 by 140 cells (78.75 is cut down); LARGE
    // uses the full 90 by 160.
    const float share = static_cast<float>(width) / static_cast<float>(GRID_WIDTH_LARGE);
    setup.sessionSize = {static_cast<int>(share * NUM_GRASS_X), static_cast<int>(share * NUM_GRASS_Y)};
    setup.lawnSize = GetLevelArea();
    setup.params = m_grassParams;
    setup.isPicture = plan.isPicture;
    grass.Init(*m_grassSettings, setup);
    // The way back from the mesh: a chunk whose grass is gone gets its show and is then announced
    // to this level's own listeners.
    grass.ChunkGrassCleared().Subscribe(*this, [this](Chunk& chunk) { OnChunkGrassCleared(chunk); });
    (void)worldShift;

    if (Engine::Object* yardObject = Engine::Templates::Shared().Instantiate(GetScene(), YARD_TEMPLATE, &self)) {
        if (Yard* yard = yardObject->GetComponent<Yard>()) {
            m_yard = yard;
            // Between the blades and under chunks the ground reads as short grass, not as a hole.
            Engine::Color soil =
                (m_grassParams.color1 * (1.f - GROUND_BLADE_SHARE) + m_grassParams.color0 * GROUND_BLADE_SHARE) *
                GROUND_SHADE;
            // The blend and the shade scale alpha along with the colour, so it is set back to
            // opaque.
            soil.a = 1.f;
            yard->Init(*this, GetLevelArea(), Vec2(m_levelBounds.Center()), plan.yardAssets, m_size, soil);
            // The sides stay open until InitSession turns them on; the bottom is not turned on
            // there.
            yard->SetSideCollisionActive(false);
            yard->SetBottomCollisionActive(false);
        } else {
            Engine::Log::Errorf("Level: template '{}' has no Yard", YARD_TEMPLATE);
        }
    }

    ChunkPlacements::PlaceRequest request;
    request.gridSize = {m_gridWidth, m_gridHeight};
    request.level = &self;
    // Reads m_plan, m_isTutorial and m_size, so those must be set by now. An empty result asks for
    // a layout without a primary chunk.
    request.primaryTemplate = PickPrimaryChunk(levelRandom);
    // Points into the level's own copy of the plan, not the caller's. A picture lawn gets no
    // decorations.
    if (!plan.isPicture) request.decorations = &m_plan.decoChunks;
    request.lightColor = plan.lightColor;
    request.darkColor = plan.darkColor;
    request.isTutorial = m_isTutorial;
    request.size = m_size;
    request.derelict = plan.numLevelsCompleted > 0;
    if (auto* physics = GetScene().GetSystem<Engine::PhysicsWorld2D>()) physics->SyncTransforms();
    m_placementMap.PlaceChunks(request, levelRandom);

    m_groundPerchPoints.clear();
    // Half a square is added to reach the centre: square (3, 4) becomes (1.75, 2.25) in the
    // level's frame.
    for (Engine::Vec2i square : m_placementMap.GetRandomEmptyGridSquares(NUM_GROUND_PERCH_POINTS))
        m_groundPerchPoints.push_back(Vec2(square) * GRID_SIZE + Vec2(GRID_SIZE * 0.5f));

    // Needs the chunks in place. Built fires after it, so listeners find the finished yard.
    InitGrass();
    m_built.Invoke();
}

// The tutorial wins over all else. A special yard takes its named chunk, or none if the name is
// empty. Other yards, and special ones that are pictures, draw a house chunk by size.
std::optional<std::string> Level::PickPrimaryChunk(Engine::Random& random) const {
    if (m_isTutorial) return std::string(TUTORIAL_CHUNK);
    if (m_plan.isSpecial && !m_plan.isPicture) {
        if (m_plan.specialChunk.empty()) return std::nullopt;
        return m_plan.specialChunk;
    }
    return m_plan.houseChunks.PickRandom(random, m_size);
}

void Level::InitGrass() {
    // The chunks have only just been placed, so physics must take in their transforms before the
    // grass is matched to them. Borders come last, since they depend on what the placements did to
    // the grass.
    if (auto* physics = GetScene().GetSystem<Engine::PhysicsWorld2D>()) physics->SyncTransforms();
    m_placementMap.InitGrass();
    if (GrassMesh* grass = m_grassMesh.Get()) grass->CalcChunkBorders();
}

void Level::CalcChunkBorders() {
    if (GrassMesh* grass = m_grassMesh.Get()) grass->CalcChunkBorders();
}

void Level::InitSession() {
    GrassMesh* grass = m_grassMesh.Get();
    if (!grass) return;
    // Cells already cut before mowing starts are kept out of progress: with 400 cut and 6000 left
    // here, a later cut count of 1900 gives 1500 / 6000 = 0.25.
    m_startingNumGrassCut = grass->NumGrassCut();
    m_totalGrassToCut = grass->NumGrassRemaining();
    if (Yard* yard = m_yard.Get()) yard->SetSideCollisionActive(true);
    // A picture lawn uses its picture as the pattern, with 0.15 added to red, green and blue of
    // the stripe colour.
    if (m_plan.isPicture)
        grass->InitSession(GrassPatternType::TEXTURE, m_plan.pictureTexture, m_plan.stripeColor + PICTURE_STRIPE_LIFT);
    else
        grass->InitSession(m_plan.pattern, m_plan.patternTexture, m_plan.stripeColor);
}

int Level::CutGrassMower(const Engine::Collider2D& collider, float& volume) {
    // Reset before the mesh check, so a caller's old amount never survives the call.
    volume = 0.f;
    GrassMesh* grass = m_grassMesh.Get();
    if (!grass) return 0;
    const int n = grass->CutGrassByMower(collider, volume);
    // The count is returned either way; only the event depends on rewards being on.
    if (n <= 0 || !m_canGiveRewards) return n;
    m_grassCut.Invoke(n, collider.GetObject().Position());
    return n;
}

int Level::CutGrassMisc(const Engine::Collider2D& collider) {
    GrassMesh* grass = m_grassMesh.Get();
    return grass ? grass->CutGrassByChunk(collider, GrassMesh::GROUP_INDEX_MISC) : 0;
}

void Level::CutOutChunk(Chunk& chunk, std::span<Engine::Collider2D* const> colliders, bool trackBorder) {
    if (GrassMesh* grass = m_grassMesh.Get()) grass->CutOutChunk(chunk, colliders, trackBorder);
}

bool Level::IsUncutGrassAtPos(Vec2 pos) const {
    const GrassMesh* grass = m_grassMesh.Get();
    return grass && grass->IsUncutGrassAtPos(pos);
}

int Level::GetNumGrassCut() const {
    const GrassMesh* grass = m_grassMesh.Get();
    return grass ? grass->NumGrassCut() : 0;
}

// The difference between two mesh counts, not a sum of what CutGrassMower returned.
int Level::GetNumGrassCutByMower() const {
    return GetNumGrassCut() - m_startingNumGrassCut;
}

float Level::GetGrassMowedProgressFraction() const {
    // The total stays 0 until InitSession has run, and a lawn may start with nothing to cut; both
    // answer 0 instead of dividing by zero.
    return m_totalGrassToCut > 0 ? static_cast<float>(GetNumGrassCutByMower()) / static_cast<float>(m_totalGrassToCut)
                                 : 0.f;
}

bool Level::IsComplete() const {
    const GrassMesh* grass = m_grassMesh.Get();
    return grass && grass->NumGrassRemaining() == 0;
}

Vec3 Level::Pos() const {
    return GetObject().Position();
}

Vec2 Level::GetLevelCenter() const {
    return Vec2(Pos()) + Vec2(m_levelBounds.Center());
}

Vec2 Level::GetHousePos() const {
    // Falls back to the lawn's centre when the placements have no house position.
    return m_placementMap.GetHousePos(GetLevelCenter()).value_or(GetLevelCenter());
}

float Level::GetTotalLevelWidth() const {
    return static_cast<float>(m_gridWidth) * GRID_SIZE + 2.f * Yard::GetTotalEdgeSize();
}

Engine::Color Level::BackgroundColor() const {
    return m_grassParams.color1 * BACKGROUND_DARKEN;
}

void Level::OnChunkGrassCleared(Chunk& chunk) {
    // The show starts first, so listeners see a chunk that is already clearing.
    ClearChunk(chunk);
    m_chunkCleared.Invoke(chunk);
}

void Level::ClearChunk(Chunk& chunk) {
    chunk.DoAllGrassClear(Chunk::MAX_CLEAR_PARTICLES, m_size == LevelSize::EXTRA_SMALL);
    SpawnClearEffects(chunk.ClearParticlePoints());
}

void Level::SpawnClearEffects(std::span<const Vec3> points) {
    if (!m_spawnEffect) return;
    for (const Vec3& point : points)
        m_spawnEffect(CHUNK_CLEAR_EFFECT, point);
}

void Level::OnUpdate() {
    m_time += GetScene().Time().DeltaTime();
    UpdateGrassHint();
    UpdateDailyRewardBeams();
}

void Level::UpdateGrassHint() {
    GrassMesh* grass = m_grassMesh.Get();
    if (!grass) return;
    if (grass->NumGrassRemaining() >= HINT_THRESHOLD) {
        // Keeps the clock fresh while 32 or more cells remain, so the first hint waits over 0.2
        // seconds after the count drops to 31.
        m_lastGrassHint = m_time;
        return;
    }
    if (m_time - m_lastGrassHint <= HINT_INTERVAL) return;
    // A search that finds nothing leaves the time alone, so the next frame searches on.
    if (auto point = grass->FindUncutGrass()) {
        m_lastGrassHint = m_time;
        if (m_spawnEffect) m_spawnEffect(GRASS_HINT_EFFECT, Vec3(point->x, point->y, GRASS_HINT_HEIGHT));
        // Fires even without an effect spawner, so listeners still learn the point.
        m_grassHint.Invoke(*point);
    }
}

void Level::UpdateDailyRewardBeams() {
    if (!m_hasDailyRewardEffects || !m_spawnEffect) return;
    // A beam needs a timer below zero. At 0.02 seconds a frame it runs 0.05, 0.03, 0.01, -0.01,
    // and the next frame sends the beam.
    if (m_shineTimer >= 0.f) {
        m_shineTimer -= GetScene().Time().DeltaTime();
        return;
    }
    Engine::Random& random = BeamPlaces();
    const float x = random.Range(0.f, static_cast<float>(m_gridWidth) * GRID_SIZE);
    const float y = random.Range(0.f, static_cast<float>(m_gridHeight) * GRID_SIZE);
    // The place is picked in the level's frame and turned into a world point here. If no effect
    // was made the timer stays below zero, so the next frame tries again.
    if (!m_spawnEffect(DAILY_REWARD_BEAM_EFFECT, GetObject().TransformPoint(Vec3(x, y, 0.f)))) return;
    m_shineTimer = DAILY_BEAM_SECONDS;
}

void Level::OnEndLevel() {
    if (Yard* yard = m_yard.Get()) {
        yard->SetSideCollisionActive(false);
        yard->SetBottomCollisionActive(false);
    }
    // Stays empty unless the lawn-wide show below fills it.
    m_endEffectPoints.clear();
    if (Chunk* primary = GetPrimaryChunk()) {
        ClearChunk(*primary);
    } else if (m_plan.numLevelsCompleted > LEVELS_BEFORE_END_SHOW) {
        // Without a house of its own the lawn itself sparkles, all over.
        for (int i = 0; i < END_GRID_X; ++i)
            for (int j = 0; j < END_GRID_Y; ++j)
                m_endEffectPoints.emplace_back(END_GRID_STEP_X * static_cast<float>(i) + END_GRID_START,
                                               END_GRID_STEP_Y * static_cast<float>(j) + END_GRID_START, 0.f);
        SpawnClearEffects(m_endEffectPoints);
        Tarn::Sound::Play(END_SOUND, END_SOUND_VOLUME, END_SOUND_PITCH);
    }
    // Fires on each path, even when there was no show to play.
    m_ended.Invoke();
}

void Level::Despawn() {
    GetObject().Destroy();
}

void Level::SetupDailyRewardEffects() {
    Engine::Log::Info("Level: Set up effects for daily reward.");
    m_hasDailyRewardEffects = true;
    // Zero still counts as waiting, so the first beam comes one frame after the timer's first
    // step.
    m_shineTimer = 0.f;
}

void Level::OnFirstYardRewardReceived() {
    m_hasDailyRewardEffects = false;
}

} // namespace Game
