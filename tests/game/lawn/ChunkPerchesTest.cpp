// The perches that the chunks of every theme offer: a perch that takes a cat, a dog or a farm animal can seat
// it in some pose, since the yard's critter choice counts every such perch as a seat; and a farm yard has a
// seat for each kind of farm animal.

#include "LawnFixture.h"

#include "engine/resources/Templates.h"
#include "engine/scene/Object.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <string>

using namespace LawnTest;

namespace {

nlohmann::json StreetAsset() {
    std::ifstream in(TestEnv::SourceDir() / "content/world/StreetManager/streetManager.json");
    return nlohmann::json::parse(in);
}

struct SeatedKind {
    CritterPerches kind;
    int (PerchPoint::*pick)() const;
    int none;
};

const SeatedKind SEATED[] = {
    {CritterPerches::cat, &PerchPoint::PickSupportedCatPose, PerchPoint::CAT_POSE_COUNT},
    {CritterPerches::dog, &PerchPoint::PickSupportedDogPose, PerchPoint::DOG_POSE_COUNT},
    {CritterPerches::farmPoultry, &PerchPoint::PickSupportedPoultryPose, PerchPoint::POULTRY_POSE_COUNT},
    {CritterPerches::farmLivestock, &PerchPoint::PickSupportedLivestockPose, PerchPoint::LIVESTOCK_POSE_COUNT},
    {CritterPerches::farmHorse, &PerchPoint::PickSupportedHorsePose, PerchPoint::HORSE_POSE_COUNT},
};

class ChunkPerches : public LawnFixture {};

} // namespace

TEST_F(ChunkPerches, EverySeatAChunkOffersHasAPoseAndFarmsSeatEveryFarmAnimal) {
    const nlohmann::json asset = StreetAsset();
    std::set<std::string> seen;
    std::set<CritterPerches> farmSeats;
    for (const auto& set : asset["m_levelChunkSets"])
        for (const char* list : {"m_houses", "m_special", "m_sport", "m_civic", "m_shop", "m_farm", "m_decorations"})
            for (const auto& ref : set.value(list, nlohmann::json::array())) {
                const std::string path = ref["m_resource"].get<std::string>();
                if (!seen.insert(path).second) continue;
                SCOPED_TRACE(path);
                Engine::Object* o = Engine::Templates::Shared().Instantiate(m_scene, path);
                ASSERT_TRUE(o);
                for (const PerchPoint* perch : o->GetComponentsInChildren<PerchPoint>(true)) {
                    if (perch->IsHiddenPerch()) continue;
                    for (const SeatedKind& s : SEATED) {
                        if (!perch->HasSupportForCritter(s.kind)) continue;
                        EXPECT_NE((perch->*s.pick)(), s.none) << perch->GetObject().Name() << " takes kind "
                                                              << static_cast<int>(s.kind) << " but offers it no pose";
                        if (std::string(list) == "m_farm") farmSeats.insert(s.kind);
                    }
                }
                o->DestroyImmediate();
            }
    for (CritterPerches farm : {CritterPerches::farmPoultry, CritterPerches::farmLivestock, CritterPerches::farmHorse})
        EXPECT_TRUE(farmSeats.contains(farm)) << "no farm yard seats farm kind " << static_cast<int>(farm);
}
