#pragma once
/// One authored piece of yard layout (a house, a park, a flower bed, a shed) made from a template and
/// placed on the yard's half-unit grid by ChunkPlacements. Inside sit props in numbered slots, of
/// which one variant is picked per yard from the level's seeded stream, groups that keep only some
/// random children, hidden-object spots and critter perches. A chunk cuts its footprint out of the
/// grass when the yard is built. From the second lawn on chunks start greyed and derelict; when the
/// ring of grass round a decoration has been mowed, or the lawn is complete for the house, the chunk
/// plays its clear-up show: a hop, sounds, full colour, and its props come alive one after another.

#include "game/lawn/ChunkFootprint.h"
#include "game/lawn/ChunkPlacementType.h"
#include "game/lawn/LevelSize.h"

#include "engine/base/Color.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Object;
class Random;
class MeshRenderer;
} // namespace Engine

namespace Game {

class ChunkProp;

class Chunk : public Engine::Component {
public:
    enum class ChunkDistribution : int {
        DECORATION = 0,
        HOUSE = 1,
        PARK = 2,
        SPORT = 3,
        CIVIC = 4,
        SHOP = 5,
        FARM = 6,
        TOTAL = 7,
    };
    static constexpr ChunkDistribution FIRST_OTHER_SPECIAL = ChunkDistribution::SPORT;

    enum class Address : int {
        DEFAULT = 0,
        PARK,
        FIELD,
        HALL,
        COURTHOUSE,
        MUSEUM,
        LIBRARY,
        CEMETERY,
        SHOP,
        FARM,
        SQUARE,
    };

    /// Which special yards a chunk may decorate (bit 2^(distribution - 1)).
    enum YardAvailability : int {
        AVAILABLE_HOUSE = 1,
        AVAILABLE_PARK = 2,
        AVAILABLE_SPORT = 4,
        AVAILABLE_CIVIC = 8,
        AVAILABLE_SHOP = 16,
        AVAILABLE_FARM = 32,
        AVAILABLE_ALL = 63,
    };

    struct PropSlot {
        int m_id = 0;
        std::vector<Engine::Ref<ChunkProp>> m_props;
    };

    static constexpr const char* COLOR_LABEL = "_Color";
    static constexpr const char* COLOR_LABEL_2 = "_Color2";
    static constexpr const char* SHADER_VAR_DESATCH = "_desaturation";
    static constexpr float SHADER_DESATCH_DERRO = 0.5f;
    static constexpr float SQUARES_PER_PARTICLE = 2.f;
    static constexpr int MAX_CLEAR_PARTICLES = 26;

    /// Picks props, colours the chunk and collects its hidden spots and perches. Draws advance the
    /// level's stream in a fixed order. `derelict`: start greyed (every lawn after the first).
    void Init(Engine::Color lightColor, Engine::Color darkColor, bool isPrimary, Engine::Random& randomState,
              bool derelict);
    /// Every 2D collider of the chunk's active hierarchy cuts its footprint out of the grass;
    /// decorations get a border ring, the primary chunk does not.
    void InitGrass();
    void SetFlipped(bool flipped);
    /// The clear-up show. `idleParticles` is how many clear-up effects the pool can give now; with
    /// none (or a one-cell footprint) the hop and sounds still happen.
    void DoAllGrassClear(int idleParticles, bool extraSmallYard);
    void SetDerroLooking(bool looksDerro);
    /// Revives every animated prop of that name not yet revived, 0.1 s apart; the total delay.
    float ForceReviveProp(std::string_view propName);

    void PopulatePropSlots(bool runtime);
    void RandomisePropsVisible(Engine::Random& randomState, bool runtime);
    void ApplyPickRandomChild(Engine::Random& randomState, bool runtime);

    ChunkPlacementType Placement() const { return m_chunkPos; }
    ChunkDistribution Distibution() const { return m_distibution; }
    bool IsDecoration() const { return m_distibution == ChunkDistribution::DECORATION; }
    Address AddressStyle() const { return m_addressStyle; }
    Engine::Object* BubblePos() const { return m_bubblePos.Get(); }
    bool CenterHorizontally() const { return m_centerHorizontally; }
    const ChunkFootprint& FootPrint() const { return m_footprint; }
    void SetFootPrint(const ChunkFootprint& footprint) { m_footprint = footprint; }
    int YardRestriction() const { return m_canAppearIn; }
    LevelSize SizeRestriction() const { return m_sizeRestriction; }
    int SubSet() const { return m_subSet; }
    bool IsPrimary() const { return m_isPrimary; }
    bool IsFlipped() const { return m_flipped; }
    bool IsDerelict() const { return m_derelict; }
    bool IsCleared() const { return m_cleared; }
    const std::vector<Engine::Ref<ChunkProp>>& AnimatedProps() const { return m_animatedProps; }
    /// The particles the last clear-up show spawned, at these world points (the effects layer
    /// draws them).
    const std::vector<Engine::Vec3>& ClearParticlePoints() const { return m_clearParticlePoints; }

    /// Authoring rules offered to the chunk's editor.
    bool ValidateAddress() const;
    bool ValidateHorizontal() const;
    bool ValidateBubble() const;

    void Fields(Engine::FieldVisitor& v) override;

protected:
    void OnDestroy() override;

private:
    void ApplyColours(bool derelict);
    void ReviveLater(ChunkProp& prop, float delay);
    Engine::Routine CoHop();

    ChunkPlacementType m_chunkPos = ChunkPlacementType::CENTER;
    ChunkDistribution m_distibution = ChunkDistribution::DECORATION;
    Address m_addressStyle = Address::DEFAULT;
    Engine::Ref<Engine::Object> m_bubblePos;
    bool m_centerHorizontally = false;
    ChunkFootprint m_footprint;
    int m_canAppearIn = AVAILABLE_ALL;
    LevelSize m_sizeRestriction = LevelSize::ANY;
    int m_subSet = 0;

    Engine::Color m_lightColor{1.f, 1.f, 1.f, 1.f};
    Engine::Color m_darkColor{1.f, 1.f, 1.f, 1.f};
    bool m_isPrimary = false;
    bool m_flipped = false;
    bool m_derelict = false;
    bool m_cleared = false;
    std::vector<PropSlot> m_propSlots;
    std::vector<Engine::Ref<ChunkProp>> m_animatedProps;
    std::vector<Engine::Ref<Engine::MeshRenderer>> m_allRenderers;
    std::vector<Engine::Vec3> m_clearParticlePoints;
};

} // namespace Game
