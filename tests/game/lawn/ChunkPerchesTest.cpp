// The perches that the chunks of every theme offer: a perch that takes a cat, a dog or a farm animal can seat
// it in some pose, since the yard's critter choice counts every such perch as a seat; and a farm yard has a
// seat for each kind of farm animal.

#include "LawnFixture.h"
#include "ThemeChunkTemplates.h"

#include <set>
#include <string>

using namespace LawnTest;

namespace {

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
    std::set<CritterPerches> farmSeats;
    ForEachThemeChunk(m_scene, {"m_houses", "m_special", "m_sport", "m_civic", "m_shop", "m_farm", "m_decorations"},
                      [&](const std::string&, const std::string& list, Engine::Object& o) {
                          for (const PerchPoint* perch : o.GetComponentsInChildren<PerchPoint>(true)) {
                              if (perch->IsHiddenPerch()) continue;
                              for (const SeatedKind& s : SEATED) {
                                  if (!perch->HasSupportForCritter(s.kind)) continue;
                                  EXPECT_NE((perch->*s.pick)(), s.none)
                                      << perch->GetObject().Name() << " takes kind " << static_cast<int>(s.kind)
                                      << " but offers it no pose";
                                  if (list == "m_farm") farmSeats.insert(s.kind);
                              }
                          }
                      });
    for (CritterPerches farm : {CritterPerches::farmPoultry, CritterPerches::farmLivestock, CritterPerches::farmHorse})
        EXPECT_TRUE(farmSeats.contains(farm)) << "no farm yard seats farm kind " << static_cast<int>(farm);
}
