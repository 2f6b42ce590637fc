/*
 * Builds the table of sound cues at compile time and answers lookups by name or by id. The ids are
 * not stored with the names but follow from their places, so the order of CUE_NAMES is the data
 * that must stay stable. All, Find and FindById read the same constant table and need no setup
 * call. The music cue in MusicDefines has id 1, below FIRST_ID, and is not found through these
 * lookups.
 */
#include "game/flow/SoundDefines.h"

#include <array>

namespace Game {

namespace {

// In id order: the place of a name is its id minus FIRST_ID. New cues go at the end.
constexpr std::array<std::string_view, 140> CUE_NAMES{
    "defaultAmbience",
    "defaultWind",
    "farmAmbience",
    "summerAmbience",
    "clothesLine",
    "goal",
    "homeRun",
    "soccerBall",
    "bigDog0",
    "bigDog1",
    "bigDog2",
    "cat0",
    "cat1",
    "cat2",
    "cat3",
    "cat4",
    "critterAlpaca",
    "critterAlpaca2",
    "critterAlpaca3",
    "critterBison",
    "critterBison2",
    "critterChicken",
    "critterChicken2",
    "critterChicken3",
    "critterCow",
    "critterCow2",
    "critterCow3",
    "critterCow4",
    "critterDonkey",
    "critterDonkey2",
    "critterDuck",
    "critterDuck2",
    "critterDuck3",
    "critterGoat",
    "critterGoat2",
    "critterGoat3",
    "critterGoat4",
    "critterGoat5",
    "critterGoose",
    "critterGoose2",
    "critterGoose3",
    "critterHorse",
    "critterHorse2",
    "critterHorse3",
    "critterRooster",
    "critterRooster2",
    "critterSheep",
    "critterSheep2",
    "critterSheep3",
    "critterSheep4",
    "critterTurkey",
    "critterTurkey2",
    "critterTurkey3",
    "mediumDog0",
    "mediumDog1",
    "mediumDog2",
    "smallDog0",
    "smallDog1",
    "smallDog2",
    "smallDog3",
    "chunkLanding",
    "critterLure",
    "critterLureCallback",
    "glockGlissUp",
    "mowbotDeathElectricity",
    "mowbotIdleShort",
    "mowbotOn",
    "nosPurchase2",
    "nosRunningOut",
    "nosRunningOut2",
    "enginePop",
    "enginePopV1",
    "enginePopV2",
    "enginePopV3",
    "engineStart",
    "mowerDrone",
    "mowerDroneWinter",
    "mowerGrind0",
    "mowerGrind1",
    "mowerGrind2",
    "mowerGrind3",
    "mowerImpact0",
    "nosBoostLoop",
    "airExplosion",
    "bigReward",
    "chestJump",
    "chestLand",
    "chestOpen",
    "chestOpenBuild",
    "coinTally",
    "coinTick",
    "dailyCharge",
    "dailyDrumHit",
    "dailyDrumroll",
    "dailySpin",
    "dingA",
    "dingB",
    "dingC",
    "dingC2",
    "dingD",
    "dingE",
    "dingF",
    "dingG",
    "equipCrunch",
    "equipDrill",
    "equipDrill2",
    "equipHard0",
    "equipHard1",
    "equipHard2",
    "equipHat0",
    "equipHat1",
    "equipPneumatic",
    "equipRatchet0",
    "equipRatchet1",
    "equipSoft0",
    "equipSoft1",
    "equipSoft2",
    "fanfare",
    "fanfare2",
    "hidePanel",
    "holyChoir",
    "openBook",
    "openEquip",
    "openShop",
    "pageTurn0",
    "pageTurn1",
    "pop",
    "progressUp",
    "reward0",
    "reward1",
    "reward2",
    "rooster",
    "showPanel",
    "spend",
    "sunriseChime",
    "uiAppear",
    "uiButtonClick",
    "uiButtonDown",
    "uiButtonUp",
    "whoosh",
};

// The size written on CUE_NAMES has to grow with the list: one name too many fails to compile,
// while a size too large leaves cues with blank names at the end.
constexpr std::array<SoundCue, CUE_NAMES.size()> MakeCues() {
    std::array<SoundCue, CUE_NAMES.size()> cues{};
    // Place 0 becomes id 2 and place 5, "goal", becomes id 7; the last of the 140 gets id 141.
    for (size_t i = 0; i < CUE_NAMES.size(); ++i)
        cues[i] = {CUE_NAMES[i], SoundDefines::FIRST_ID + static_cast<int64_t>(i)};
    return cues;
}

constexpr auto CUES = MakeCues();

} // namespace

// The span views the static table, so it stays valid for the whole run and callers own nothing.
std::span<const SoundCue> SoundDefines::All() {
    return CUES;
}

// Compares whole names, case included, from the front; an unknown name gives nullopt.
std::optional<SoundCue> SoundDefines::Find(std::string_view name) {
    for (const SoundCue& cue : CUES)
        if (cue.name == name) return cue;
    return std::nullopt;
}

std::optional<SoundCue> SoundDefines::FindById(int64_t id) {
    int64_t index = id - FIRST_ID;
    // The index is checked while still signed: id 1 gives -1 and is refused here, where a cast to
    // size_t would have made it a huge index.
    if (index < 0 || index >= static_cast<int64_t>(CUES.size())) return std::nullopt;
    return CUES[static_cast<size_t>(index)];
}

} // namespace Game
