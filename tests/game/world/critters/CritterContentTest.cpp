/*
 * Holds the shipped critter content together: every critter item in the real inventory record is
 * matched against its template, its animator states and the sound groups under the content folder.
 * SetUp loads that record into m_game, while the host keeps handing out the fixture's small
 * catalogue, so the tests ask m_game directly. The first test instantiates and initialises one
 * critter at a time and tallies them by set and perch type. The second counts species per set and
 * compares the farm's sounds with the names in the cue table.
 */
#include "CritterFixture.h"

#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "game/flow/SoundDefines.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>

using namespace CritterTest;

namespace {

// Gathers the top-level keys of each sounds.json below the audio folder into one set, so a group
// defined in two files counts once. A missing folder or a malformed file throws, which fails the
// calling test instead of leaving it with a short list.
std::set<std::string> SoundGroups() {
    std::set<std::string> groups;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TestEnv::SourceDir() / "content" / "audio"))
        if (entry.path().filename() == "sounds.json") {
            std::ifstream in(entry.path());
            const nlohmann::json table = nlohmann::json::parse(in);
            // Iterators are used because a range-for over a json object gives the values without
            // their keys.
            for (auto it = table.begin(); it != table.end(); ++it)
                groups.insert(it.key());
        }
    return groups;
}

class CritterContent : public CritterFixture {
protected:
    void SetUp() override {
        CritterFixture::SetUp();
        m_game = std::make_unique<InventoryLawnMower>();
        std::string error;
        // A failed load returns before Init, and GoogleTest then skips the test body, so no test
        // reads a half-loaded m_game.
        ASSERT_TRUE(Engine::Resources::Shared().LoadRecord("inventory", *m_game, &error)) << error;
        // Shares m_save with the fixture's inventory; the base SetUp has already bound it to its
        // store.
        m_game->Init(&m_save);
    }
    std::unique_ptr<InventoryLawnMower> m_game;
};

// A critter without an animator counts as lacking the state, so it fails the expectation instead
// of dereferencing null.
bool HasState(CritterBase& c, const std::string& state) {
    Engine::Animator* anim = c.PoseAnimator();
    return anim && anim->HasState(state);
}

} // namespace

// Every catalogue critter has a template of its perch kind's species, the seated ones with every pose their
// perches may ask for, and each bird its own call.
TEST_F(CritterContent, EveryCatalogueCritterHasItsTemplatePosesAndCalls) {
    const std::set<std::string> sounds = SoundGroups();
    // Set name, then perch type, to the number of critters with dist 0; those with dist 1 go to
    // rare instead.
    std::map<std::string, std::map<int, int>> normalsBySet;
    int rare = 0;
    for (const CatalogItemDefinition* item : m_game->GetCatalogItemsByClass(InventoryLawnMower::ITEM_CLASS_CRITTER)) {
        SCOPED_TRACE(item->ItemId);
        const auto* data = item->GetCustomData();
        ASSERT_TRUE(data && data->hasItemData);
        const auto kind = static_cast<CritterPerches>(data->perchType);
        if (data->dist == 0) ++normalsBySet[data->set][data->perchType];
        if (data->dist == 1) ++rare;
        Engine::Object* o =
            Engine::Templates::Shared().Instantiate(m_scene, CollectionManager::CritterResourcePath(*item));
        ASSERT_NE(o, nullptr);
        o->SetName(item->ItemId);
        CritterBase* c = o->GetComponent<CritterBase>();
        ASSERT_NE(c, nullptr);
        c->Init(nullptr, false);
        switch (kind) {
        case CritterPerches::butterfly:
        case CritterPerches::bird:
            EXPECT_TRUE(dynamic_cast<CritterWanderer*>(c)) << "a wanderer";
            // Chosen by class and not by perch kind, so a butterfly passes this case with the
            // wanderer check alone.
            if (auto* bird = dynamic_cast<CritterBird*>(c)) {
                EXPECT_TRUE(sounds.contains(item->ItemId)) << "a bird calls in its own sound group";
                EXPECT_GE(bird->InGameScale(), CritterBird::SMALL_SCALE);
                EXPECT_LE(bird->InGameScale(), CritterBird::LARGE_SCALE);
                for (const char* part : {"body", "wing_up_l", "wing_up_r", "wing_down_l", "wing_down_r", "wing_l",
                                         "wing_r", "legs", "tail", "tail_fly"})
                    EXPECT_NE(o->FindDescendant(part), nullptr) << part;
                EXPECT_NE(o->FindDescendant("fauna"), nullptr);
            }
            break;
        case CritterPerches::cat:
            ASSERT_TRUE(dynamic_cast<CritterCat*>(c));
            // Walks the enum from 0 up to TOTAL, so a pose added before TOTAL is checked without
            // touching this test. Cat and dog states carry the "Armature|" prefix; the farm
            // species below use the bare pose name.
            for (int p = 0; p < static_cast<int>(CritterCat::CatPoses::TOTAL); ++p)
                EXPECT_TRUE(HasState(*c, std::string("Armature|") +
                                             CritterCat::PoseName(static_cast<CritterCat::CatPoses>(p))));
            break;
        case CritterPerches::dog:
            ASSERT_TRUE(dynamic_cast<CritterDog*>(c));
            for (int p = 0; p < static_cast<int>(CritterDog::DogPoses::TOTAL); ++p)
                EXPECT_TRUE(HasState(*c, std::string("Armature|") +
                                             CritterDog::PoseName(static_cast<CritterDog::DogPoses>(p))));
            break;
        case CritterPerches::farmPoultry:
            ASSERT_TRUE(dynamic_cast<CritterPoultry*>(c));
            for (int p = 0; p < static_cast<int>(CritterPoultry::Poses::TOTAL); ++p)
                EXPECT_TRUE(HasState(*c, CritterPoultry::PoseName(static_cast<CritterPoultry::Poses>(p))));
            break;
        case CritterPerches::farmLivestock:
            ASSERT_TRUE(dynamic_cast<CritterLivestock*>(c));
            for (int p = 0; p < static_cast<int>(CritterLivestock::Poses::TOTAL); ++p)
                EXPECT_TRUE(HasState(*c, CritterLivestock::PoseName(static_cast<CritterLivestock::Poses>(p))));
            break;
        case CritterPerches::farmHorse:
            ASSERT_TRUE(dynamic_cast<CritterHorse*>(c));
            for (int p = 0; p < static_cast<int>(CritterHorse::Poses::TOTAL); ++p)
                EXPECT_TRUE(HasState(*c, CritterHorse::PoseName(static_cast<CritterHorse::Poses>(p))));
            break;
        default:
            // Not fatal: the remaining critters are still checked when one has a perch kind
            // without a case here.
            ADD_FAILURE() << "perch kind " << data->perchType;
        }
        if (auto* skinned = dynamic_cast<CritterSkinned*>(c)) {
            EXPECT_TRUE(sounds.contains(skinned->Sound())) << skinned->Sound();
        }
        o->DestroyImmediate();
    }
    // The opening rule stalls on an empty set, and each farm perch kind needs a critter to seat.
    for (const char* set : {"butterfly", "bird", "cat", "dog", "farm"})
        EXPECT_FALSE(normalsBySet[set].empty()) << set;
    // These are perchType values: in the fixture's catalogue the hen has 4, the cow 5 and the
    // horse 6. A kind with no critter reads as 0 through operator[] and fails the comparison.
    for (int farm : {4, 5, 6})
        EXPECT_GT(normalsBySet["farm"][farm], 0) << farm;
    EXPECT_GT(rare, 0);
    for (const char* s : {"cat", "smallDog", "mediumDog", "bigDog", "reward0", "chestJump", "ballHitAndLand", "ballHit",
                          "ballLand", "homeRun", "goal"})
        EXPECT_TRUE(sounds.contains(s)) << s;
}

// A page is a collection only with enough to find: ten species at least, some of them rare. The farm keeps
// every animal that the cue table has a cry for ("critterGoose2" is the goose's).
TEST_F(CritterContent, EveryPageHoldsTenWithRareOnesAndTheFarmEveryAnimalOfTheCueTable) {
    constexpr size_t AT_LEAST = 10;
    std::set<std::string> cries;
    for (const SoundCue& cue : SoundDefines::All()) {
        std::string name(cue.name);
        if (!name.starts_with("critter") || name.starts_with("critterLure")) continue;
        // Folds numbered variants into one cry: "critterGoose2" loses its 2 and becomes
        // "critterGoose". The cast is needed because isdigit is undefined for negative char
        // values.
        while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back())))
            name.pop_back();
        cries.insert(name);
    }
    // Pins the number of distinct cries after folding, so a cry added to or dropped from the cue
    // table has to be matched here.
    EXPECT_EQ(cries.size(), 12u);

    std::map<std::string, int> common, rare;
    std::set<std::string> farmCries;
    for (const CatalogItemDefinition* item : m_game->GetCatalogItemsByClass(InventoryLawnMower::ITEM_CLASS_CRITTER)) {
        const auto* data = item->GetCustomData();
        ASSERT_TRUE(data && data->hasItemData) << item->ItemId;
        // The conditional yields a reference to one of the two maps, so the increment lands in the
        // original. Anything other than dist 1 counts as common here.
        ++(data->dist == 1 ? rare : common)[data->set];
        if (data->set != "farm") continue;
        Engine::Object* o =
            Engine::Templates::Shared().Instantiate(m_scene, CollectionManager::CritterResourcePath(*item));
        ASSERT_NE(o, nullptr) << item->ItemId;
        // Read without calling Init, so the sound has to come from the template itself.
        if (auto* skinned = o->GetComponent<CritterSkinned>()) farmCries.insert(skinned->Sound());
        o->DestroyImmediate();
    }
    for (const char* set : {"butterfly", "bird", "cat", "dog", "farm"}) {
        // operator[] makes a missing set 0 + 0, which fails; 8 common and 2 rare give 10 and just
        // pass.
        EXPECT_GE(static_cast<size_t>(common[set] + rare[set]), AT_LEAST) << set;
        EXPECT_GT(rare[set], 0) << set;
    }
    // Checked one way only: a farm animal may use a sound that is not among the cries.
    for (const std::string& cry : cries)
        EXPECT_TRUE(farmCries.contains(cry)) << "no farm animal cries " << cry;
}
