/*
 * Builds a small street asset in memory, three themes with a handful of yards, and checks how
 * StreetManager turns a street number into a StreetDefinition. The manager tests take a fresh
 * asset from MakeStreets, change its fields where the case needs it, and then call Init with a
 * PlanContext before asking for streets; the validation test alone goes without Init. Whole
 * streets are compared through the text that Describe makes, while the other checks read single
 * fields. The StreetChunkSizes test stands apart and picks from a list filled by hand.
 */
#include "game/world/StreetManager.h"
#include "engine/base/Random.h"
#include "engine/records/Json.h"
#include "game/lawn/Chunk.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

using namespace Game;

namespace {

// The defaults describe a chunk for any size with subset 0 and no prop subsets, so a theme spells
// out only what differs.
StreetChunkSet::ChunkReference Ref(std::string path, int subset = 0, std::vector<int32_t> props = {},
                                   LevelSize size = LevelSize::ANY) {
    StreetChunkSet::ChunkReference r;
    r.m_resource = std::move(path);
    r.m_subset = subset;
    r.m_propSubsets = std::move(props);
    r.m_size = size;
    return r;
}

YardDefinition Yard(std::string id, std::string feature, LevelSize size) {
    YardDefinition y;
    y.m_id = std::move(id);
    y.m_feature = std::move(feature);
    y.m_size = size;
    return y;
}

// Each path starts with the theme's name, so a chunk taken from the wrong theme shows up in the
// compared text.
StreetChunkSet Theme(const std::string& name) {
    StreetChunkSet set;
    set.m_setName = name;
    // Only house.c has a size of its own and the other houses stay ANY, so both sizes that
    // Describe lists occur among a theme's houses.
    set.m_houses = {Ref(name + "/house.a"), Ref(name + "/house.b"), Ref(name + "/house.c", 1, {1, 2}, LevelSize::LARGE),
                    Ref(name + "/house.d", 2, {3})};
    set.m_decorations = {Ref(name + "/deco.a"), Ref(name + "/deco.b", 1, {1})};
    set.m_special = {Ref(name + "/chunk.park1"), Ref(name + "/chunk.park2")};
    set.m_sport = {Ref(name + "/chunk.field1")};
    return set;
}

/// A small street asset that meets every requirement.
StreetManager MakeStreets() {
    StreetManager m;
    m.m_levelChunkSets = {Theme("Default"), Theme("Country"), Theme("Seaside")};
    m.m_chunkSetsRange.x = 1;
    m.m_chunkSetsRange.y = 3;
    m.m_propSetsRange.x = 1;
    m.m_propSetsRange.y = 3;
    // houseLarge and houseXL share feature and size, so only the id tells them apart in a planned
    // street.
    m.m_houseYardDefinitions = {
        Yard("house", "house", LevelSize::SMALL), Yard("houseMedium", "house", LevelSize::MEDIUM),
        Yard("houseLarge", "house", LevelSize::LARGE), Yard("houseXL", "house", LevelSize::LARGE)};
    m.m_specialYardDefinitions = {Yard("tutorial", "tutorial", LevelSize::EXTRA_SMALL),
                                  Yard("picture", "picture", LevelSize::MEDIUM),
                                  Yard("park", "park", LevelSize::MEDIUM), Yard("field", "field", LevelSize::LARGE)};
    ColorDefines c;
    m.m_colorDefinitions = {c, c};
    // These names must match the m_setName of a theme, or Validate reports them. Their order
    // counts too: streets 0 to 7 use the first name and street 8 the second.
    m.m_initialChunkSets = {"Default", "Country"};
    m.m_natureStripsBack = {"hedge"};
    m.m_natureStripsSide = {"shrubs"};
    for (int p : {3, 2, 4})
        m.m_patternCycle.emplace_back().pattern = p;
    m.m_grassPictureSummerEvent = {"sun", "flower", "heart"};
    StreetNamesCollection names;
    for (int i = 0; i < 7; ++i)
        names.m_names.push_back(fmt::format("Street {}", i));
    m.UseStreetNames(std::move(names));
    return m;
}

StreetManager::PlanContext Context(int numShortStreets = 3) {
    StreetManager::PlanContext c;
    c.numShortStreets = numShortStreets;
    // Joins the term and its insertion with a colon so that a test can check both: the term
    // GAME/ADDRESS_PARK and a street's name give "GAME/ADDRESS_PARK:" followed by that name.
    c.localise = [](const std::string& term, const std::string& insertion) { return term + ":" + insertion; };
    return c;
}

/// Everything that shapes a street, as one text to compare.
std::string Describe(const StreetDefinition& s) {
    // The theme is dereferenced without a check, so the street must already have been planned.
    std::string out = fmt::format("{} {} {} {} {} {} {} |", s.StreetNum(), s.ChunkSet()->m_setName, s.Pattern(),
                                  s.GetGrassSeed(), s.SpecialCritterYard(), s.GetSpecialChunk(), s.PictureResource());
    for (int i = 0; i < s.GetNumYards(); ++i)
        out += fmt::format(" {}@{}", s.GetYard(i).Id(), s.GetAddressOfYard(i));
    for (LevelSize size : {LevelSize::ANY, LevelSize::LARGE})
        for (const auto& path : s.HouseChunks().List(size))
            out += " " + path;
    for (const auto& [subset, props] : s.PropSubSets()) {
        out += fmt::format(" s{}:", subset);
        for (int p : props)
            out += fmt::format("{},", p);
    }
    return out;
}

} // namespace

TEST(StreetManager, PlansEachStreetTheSameEveryTimeAndLeavesTheSharedGeneratorAlone) {
    StreetManager a = MakeStreets();
    StreetManager b = MakeStreets();
    a.Init(Context());
    b.Init(Context());
    // The reseed and the snapshot come after both Init calls, so the comparison below covers the
    // forty plans made by the first manager and says nothing about Init.
    Engine::SharedRandom().Reseed(1234);
    Engine::RandomState before = Engine::SharedRandom().State();
    std::vector<std::string> plans;
    for (int n = 0; n < 40; ++n) {
        a.GenerateCurrentStreetDefinition(n);
        // Kept as text because the next pass makes another street the current one.
        plans.push_back(Describe(*a.CurrentStreetDefinition()));
    }
    EXPECT_EQ(Engine::SharedRandom().State(), before);
    // The other manager plans them in another order: each street depends on its number alone.
    for (int n = 39; n >= 0; --n) {
        b.GenerateCurrentStreetDefinition(n);
        EXPECT_EQ(Describe(*b.CurrentStreetDefinition()), plans[static_cast<size_t>(n)]) << "street " << n;
    }
    // The loop ends on street 0 and planned street 1 just before it. The previous definition is
    // thus the one generated last, not the one with the next lower number.
    EXPECT_EQ(b.PrevStreetDefinition()->StreetNum(), 1);
}

TEST(StreetManager, StreetZeroIsTheTutorialThenPlainHousesAndANegativeStreetIsStreetZero) {
    StreetManager m = MakeStreets();
    m.Init(Context());
    // No street has been asked for yet: Init itself leaves street 0 as the current one. Its text
    // is taken now, before the calls below make other streets current.
    const StreetDefinition& zero = *m.CurrentStreetDefinition();
    std::string expected = Describe(zero);
    EXPECT_EQ(zero.GetNumYards(), 2);
    EXPECT_EQ(zero.GetYard(0).Feature(), "tutorial");
    EXPECT_EQ(zero.GetYard(1).Id(), "house");
    // House numbers count from 1 while yards count from 0, so the yard at index 1 has the address
    // "2 " and the street's name.
    EXPECT_EQ(zero.GetAddressOfYard(1), "2 " + zero.Name());
    EXPECT_EQ(zero.ChunkSet()->m_setName, "Default");
    // Of the yards in MakeStreets only the tutorial is EXTRA_SMALL. Street 0 has this mesh path,
    // and street 1, which opens with a house, has an empty one.
    EXPECT_EQ(zero.YardAssets().fenceMeshExtraSmall, "Default/Fenceextrasmall/Default.fenceextrasmall");

    m.GenerateCurrentStreetDefinition(-3);
    EXPECT_EQ(Describe(*m.CurrentStreetDefinition()), expected);

    m.GenerateCurrentStreetDefinition(1);
    EXPECT_EQ(m.CurrentStreetDefinition()->GetYard(0).Id(), "house");
    EXPECT_TRUE(m.CurrentStreetDefinition()->YardAssets().fenceMeshExtraSmall.empty());
}

TEST(StreetManager, ThemesYardCountsSeedsAndPictureStreets) {
    StreetManager m = MakeStreets();
    // Two short streets in place of the default three: street 1 has two yards and street 2 already
    // has three.
    m.Init(Context(2));
    // The result refers to the manager's current street, so it has to be read before the next call
    // to plan.
    auto plan = [&](int n) -> const StreetDefinition& {
        m.GenerateCurrentStreetDefinition(n);
        return *m.CurrentStreetDefinition();
    };
    EXPECT_EQ(plan(1).GetNumYards(), 2);
    EXPECT_EQ(plan(2).GetNumYards(), 3);
    for (int n = 0; n < 8; ++n)
        EXPECT_EQ(plan(n).ChunkSet()->m_setName, "Default");
    EXPECT_EQ(plan(8).ChunkSet()->m_setName, "Country");
    // The computed seed is ten times the street number plus the yard index: 4 * 10 + 1 = 41.
    EXPECT_EQ(plan(4).GetLevelSeed(1), 41);

    // One picture street in each interval of six from street 5; its special yard is the picture kind.
    int pictures = 0;
    for (int n = 5; n < 11; ++n) {
        const StreetDefinition& s = plan(n);
        if (s.PictureResource().empty()) continue;
        ++pictures;
        // A picture street has no special chunk, although it does have a special yard.
        EXPECT_TRUE(s.GetSpecialChunk().empty());
        // Stays -1 if no yard is a picture, which fails the check below. That check also refuses
        // index 0, so the picture may not be the street's first yard.
        int yard = -1;
        for (int i = 0; i < s.GetNumYards(); ++i)
            if (s.GetYard(i).IsPicture()) yard = i;
        EXPECT_GE(yard, 1);
        EXPECT_EQ(s.GetAddressOfYard(yard), "GAME/ADDRESS_FIELD:" + s.Name());
        // Within the interval 5 to 10 the picture may fall only on street 5, 6 or 7.
        EXPECT_LE(n, 7);
    }
    EXPECT_EQ(pictures, 1);
}

TEST(StreetManager, AuthoredSeedsOverrideTheComputedOnes) {
    StreetManager m = MakeStreets();
    StreetManager::InitialStreetSeeds seeds;
    // A seed of 0 counts as not authored: yard 0 of street 4 keeps the computed 40, while 77
    // replaces the computed 41 of yard 1.
    seeds.yardSeeds = {0, 77};
    // Five equal entries, so that street 4 has one as well.
    m.m_initialStreetSeeds = {seeds, seeds, seeds, seeds, seeds};
    m.Init(Context());
    m.GenerateCurrentStreetDefinition(4);
    EXPECT_EQ(m.CurrentStreetDefinition()->GetLevelSeed(0), 40);
    EXPECT_EQ(m.CurrentStreetDefinition()->GetLevelSeed(1), 77);
}

TEST(StreetManager, ValidateNamesEveryBrokenRequirement) {
    // The untouched asset gives no errors, so whatever is reported further down comes from the
    // three changes made to the copy.
    EXPECT_TRUE(MakeStreets().Validate().empty());
    StreetManager broken = MakeStreets();
    broken.m_patternCycle.clear();
    broken.m_initialChunkSets = {"Nowhere"};
    // Index 1 is the theme "Country", the name expected in the message.
    broken.m_levelChunkSets[1].m_houses.clear();
    // One call has to report all three faults, so Validate must go on collecting after the first
    // one it finds.
    std::vector<std::string> errors = broken.Validate();
    auto mentions = [&](const std::string& text) {
        return std::any_of(errors.begin(), errors.end(),
                           [&](const std::string& e) { return e.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(mentions("m_patternCycle"));
    EXPECT_TRUE(mentions("\"Nowhere\""));
    EXPECT_TRUE(mentions("theme \"Country\": needs a house chunk"));
}

TEST(StreetChunkSizes, PicksOverTheAnyListThenTheSizesOwn) {
    StreetChunkSizes set;
    set.Add("any0", LevelSize::ANY);
    set.Add("any1", LevelSize::ANY);
    for (const char* s : {"small0", "small1", "small2"})
        set.Add(s, LevelSize::SMALL);
    // SMALL counts the two ANY entries and its own three, 2 + 3 = 5, while ANY counts only its own
    // two.
    EXPECT_EQ(set.GetCountAvailable(LevelSize::SMALL), 5);
    EXPECT_EQ(set.GetCountAvailable(LevelSize::ANY), 2);
    Engine::Random any(1);
    // LARGE has no entries of its own, so the pick can only come from the ANY list.
    EXPECT_TRUE(set.PickRandom(any, LevelSize::LARGE).value().starts_with("any"));
    // The same draw the picker makes, mapped by hand.
    for (int seed = 0; seed < 20; ++seed) {
        // Two generators with the same seed give the same first draw, so one can predict what the
        // other makes the picker choose. The draw runs from 0 to 4: 0 and 1 are the ANY entries,
        // and 3 becomes small1, since 3 - 2 = 1.
        Engine::Random draw(seed), pick(seed);
        int i = draw.Range(0, 5);
        std::string expected = i < 2 ? fmt::format("any{}", i) : fmt::format("small{}", i - 2);
        EXPECT_EQ(set.PickRandom(pick, LevelSize::SMALL), expected);
    }
    // An empty set answers with no value.
    EXPECT_FALSE(StreetChunkSizes().PickRandom(any, LevelSize::SMALL).has_value());
}

TEST(StreetManager, ASpecialYardTakesItsChunksAddressStyle) {
    StreetManager m = MakeStreets();
    // The civic chunk is the only path that contains "Square", so a square address shows that the
    // hall yard was given this chunk. Each theme gets one because the theme changes along the
    // streets.
    for (StreetChunkSet& set : m.m_levelChunkSets)
        set.m_civic = {Ref(set.m_setName + "/chunk.hallSquare1")};
    m.m_specialYardDefinitions.push_back(Yard("hall", "hall", LevelSize::MEDIUM));
    StreetManager::PlanContext context = Context();
    // Parks and squares name their street; the sports field is left a plain number.
    context.chunkAddress = [](const std::string& path) {
        if (path.find("park") != std::string::npos) return static_cast<int>(Chunk::Address::PARK);
        if (path.find("Square") != std::string::npos) return static_cast<int>(Chunk::Address::SQUARE);
        return static_cast<int>(Chunk::Address::DEFAULT);
    };
    m.Init(std::move(context));
    int parks = 0, fields = 0, squares = 0;
    for (int n = 3; n < 40; ++n) {
        m.GenerateCurrentStreetDefinition(n);
        const StreetDefinition& s = *m.CurrentStreetDefinition();
        // Picture streets are among those skipped here, as they have no special chunk.
        if (s.GetSpecialChunk().empty()) continue;
        for (int i = 1; i < s.GetNumYards(); ++i) {
            const std::string& id = s.GetYard(i).Id();
            if (id == "park") {
                ++parks;
                EXPECT_EQ(s.GetAddressOfYard(i), "GAME/ADDRESS_PARK:" + s.Name()) << "street " << n;
            } else if (id == "field") {
                ++fields;
                // The plain number is the yard's place counted from 1: a field at index 2 has
                // number 3.
                EXPECT_EQ(s.GetAddressOfYard(i), fmt::format("{} {}", i + 1, s.Name())) << "street " << n;
            } else if (id == "hall") {
                ++squares;
                EXPECT_EQ(s.GetAddressOfYard(i), "GAME/ADDRESS_SQUARE:" + s.Name()) << "street " << n;
            }
        }
    }
    // Without these counts the test would pass even if no special yard had turned up in the loop.
    EXPECT_GT(parks, 0);
    EXPECT_GT(fields, 0);
    EXPECT_GT(squares, 0);
}
