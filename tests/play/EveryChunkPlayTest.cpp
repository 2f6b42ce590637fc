// Every chunk of every theme in a yard that the autopilot finishes: unmirrored, and mirrored too where the
// yard builder may mirror it. For each yard the street plan is narrowed to the chunks under test (a theme whose
// house list, decoration list or special lists hold just them, and the street's and yard's seeds), so that the
// street planner and the yard builder choose them in their own way; the yard is rebuilt from the progress record,
// as after a restore, until it shows them the way round that is wanted, and the autopilot mows it. The player
// owns every critter, so cats, dogs and farm animals come back to sit on the chunks' perches, blockers and all. A yard
// the autopilot cannot finish is a trap: the test names its chunks and the reason, cuts the lawn and goes on. CI runs a
// cut spread over every theme; scripts/soak sets GS_SOAK_CHUNK_YARDS=0 for every chunk both ways.

#include "DrivenGame.h"
#include "GuideAnswers.h"
#include "TestPaths.h"

#include "engine/records/Json.h"
#include "engine/scene/Scene.h"
#include "game/economy/InventoryLawnMower.h"
#include "game/flow/Game.h"
#include "game/flow/PlayerData.h"
#include "game/lawn/Chunk.h"
#include "game/lawn/Level.h"
#include "game/world/StreetManager.h"
#include "game/world/critters/LevelCritters.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

using Drive::Json;

constexpr const char* MANAGER_FILE = "content/world/StreetManager/streetManager.json";
/// The yards that CI's cut mows; 0 mows every yard of the plan.
constexpr int SHORT_CUT_YARDS = 20;
/// Rebuilds of one yard, on other seeds, before a chunk counts as never coming up the way wanted.
constexpr int ATTEMPTS = 16;
/// The first yards draw every house slot; before it a street starts with the plain house.
constexpr int FIRST_DRAWN_STREET = 3;
const char* const SPECIAL_LISTS[] = {"m_special", "m_sport", "m_civic", "m_shop", "m_farm"};

/// One yard to mow: the primary chunk (a house or a special one), the way round it should come, and the
/// decoration it comes with.
struct Trial {
    std::string theme;
    Json primary;
    bool special = false;
    bool mirrored = false;
    Json deco;
};

/// How one chunk stood in a built yard: the ways round it came, and whether the builder may mirror it at all
/// (a chunk centred across the yard never is).
struct Placed {
    std::set<bool> ways;
    bool mirrorable = true;
};

/// What the yards showed of one chunk.
struct Seen {
    bool placed = false;
    bool mirrorable = true;
    std::set<bool> finished;
    std::vector<std::string> faults;
};

/// Under the address checker every frame costs many times more: the cut shrinks by half there.
#if defined(__SANITIZE_ADDRESS__)
constexpr int SHORT_CUT_DIVISOR = 2;
#else
constexpr int SHORT_CUT_DIVISOR = 1;
#endif

int CutSize() {
    const char* value = std::getenv("GS_SOAK_CHUNK_YARDS");
    return value && *value ? std::atoi(value) : SHORT_CUT_YARDS / SHORT_CUT_DIVISOR;
}

Json ReadManager() {
    std::ifstream in(TestEnv::SourceDir() / MANAGER_FILE);
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str());
}

/// Houses both ways round, each with the theme's next decoration; then the decorations no house took; then
/// every special chunk with the theme's decorations. A chunk that two themes share is tried in the first.
std::vector<Trial> PlanTrials(const Json& manager) {
    std::vector<Trial> trials;
    std::set<std::string> planned;
    for (const Json& theme : manager["m_levelChunkSets"]) {
        const std::string name = theme["m_setName"];
        std::vector<Json> decos;
        for (const Json& d : theme["m_decorations"])
            if (planned.insert(d["m_resource"].get<std::string>()).second) decos.push_back(d);
        if (theme["m_decorations"].empty() || theme["m_houses"].empty()) continue;
        size_t next = 0;
        auto deco = [&] { return decos.empty() ? theme["m_decorations"][0] : decos[next++ % decos.size()]; };
        for (const Json& house : theme["m_houses"]) {
            if (!planned.insert(house["m_resource"].get<std::string>()).second) continue;
            for (bool mirrored : {false, true})
                trials.push_back({name, house, false, mirrored, deco()});
        }
        for (; next < decos.size();)
            trials.push_back({name, theme["m_houses"][0], false, false, deco()});
        for (const char* list : SPECIAL_LISTS)
            for (const Json& special : theme.value(list, Json::array()))
                if (planned.insert(special["m_resource"].get<std::string>()).second)
                    trials.push_back({name, special, true, false, deco()});
    }
    return trials;
}

/// The street plan narrowed to one trial's chunks, on street `street`, with the street's and yards' seeds.
Json Narrowed(const Json& manager, const Trial& trial, int street, int seed) {
    Json m = manager;
    m["m_initialChunkSets"] = Json::array();
    for (int block = 0; block <= street / Game::StreetManager::STREETS_PER_CHUNK_SET; ++block)
        m["m_initialChunkSets"].push_back(trial.theme);
    m["m_forceChunkSetOnUpdate"] = "";
    m["m_firstPictureStreet"] = 1 << 30;
    m["m_firstParkStreet"] = 0;
    m["m_chanceOfSpecialYardOnStreet"] = trial.special ? 1.0 : 0.0;
    Json seeds = Json::array();
    for (int s = 0; s <= street; ++s)
        seeds.push_back({{"streetSeed", 0}, {"yardSeeds", Json::array()}});
    seeds[street] = {{"streetSeed", 7919 * seed + 1},
                     {"yardSeeds", {104729 * seed + 3, 104729 * seed + 5, 104729 * seed + 7}}};
    m["m_initialStreetSeeds"] = seeds;
    auto only = [](Json ref) {
        ref["m_subset"] = 0;
        return Json::array({ref});
    };
    for (Json& theme : m["m_levelChunkSets"]) {
        if (theme["m_setName"] != trial.theme) continue;
        theme["m_decorations"] = only(trial.deco);
        if (!trial.special) theme["m_houses"] = only(trial.primary);
        if (trial.special)
            for (const char* list : SPECIAL_LISTS)
                theme[list] = only(trial.primary);
    }
    return m;
}

class EveryChunkPlay : public PlayTest::DrivenGame {
protected:
    EveryChunkPlay() : DrivenGame("every-chunk", 11) {}

    Game::Game& TheGame() { return *Game::Game::Instance(); }

    /// Builds the trial's yard at home until its primary chunk comes the way round wanted: the yard's chunks
    /// by path, or nothing and why.
    std::optional<std::map<std::string, Placed>> BuildYard(const Json& manager, const Trial& trial, std::string& why) {
        Game::PlayerData& player = TheGame().GetPlayerData();
        const std::string primaryPath = trial.primary["m_resource"];
        const std::string decoPath = trial.deco["m_resource"];
        why = "never placed";
        for (int seed = 1; seed <= ATTEMPTS; ++seed) {
            const std::string text = Narrowed(manager, trial, player.currentStreet, seed).dump();
            if (!Engine::FromJson(text, *Game::Game::Streets())) return std::nullopt;
            Game::Game::Streets()->GenerateCurrentStreetDefinition(player.currentStreet);
            const Game::StreetDefinition& street = *Game::Game::Streets()->CurrentStreetDefinition();
            int yard = -1;
            for (int i = 0; i < street.GetNumYards() && yard < 0; ++i)
                if (street.GetYard(i).IsSpecial() == trial.special && !street.GetYard(i).IsPicture()) yard = i;
            if (yard < 0) {
                why = "no yard kind matches it";
                continue;
            }
            player.currentHouse = yard;
            TheGame().ResetHomeStateProgress();
            Ask("wait 0.05");
            const Game::Level* level = TheGame().GetLevel();
            const Game::Chunk* primary = level ? level->GetPrimaryChunk() : nullptr;
            if (!primary) continue;
            if (!primary->CenterHorizontally() && primary->IsFlipped() != trial.mirrored) {
                why = "never came the way round wanted";
                continue;
            }
            std::map<std::string, Placed> chunks;
            auto note = [&](const std::string& path, const Game::Chunk& chunk) {
                chunks[path].ways.insert(chunk.IsFlipped());
                chunks[path].mirrorable = !chunk.CenterHorizontally();
            };
            note(primaryPath, *primary);
            for (const Engine::Ref<Game::Chunk>& ref : level->Placements().Placed())
                if (const Game::Chunk* chunk = ref.Get(); chunk && chunk != primary) note(decoPath, *chunk);
            return chunks;
        }
        return std::nullopt;
    }

    /// Every blade goes at once, so that the lawn change can take the game on past a trap.
    void ClearLawn() { PlayTest::ClearLawn(app->GetScene()); }
};

TEST_F(EveryChunkPlay, EveryChunkIsInAYardTheAutopilotFinishesBothWaysRound) {
    ASSERT_TRUE(Ask("play 1")["ok"]) << "the first yard";
    TheGame().GetPlayerData().currentStreet = FIRST_DRAWN_STREET;
    Game::InventoryLawnMower& inventory = *Game::Game::Inventory();
    for (const Game::CatalogItemDefinition* critter :
         inventory.GetCatalogItemsByClass(Game::InventoryLawnMower::ITEM_CLASS_CRITTER))
        inventory.AwardItem(*critter, 1);
    const Json manager = ReadManager();
    std::vector<Trial> trials = PlanTrials(manager);
    ASSERT_FALSE(trials.empty());
    const int cut = CutSize();
    if (cut > 0 && static_cast<size_t>(cut) < trials.size()) {
        // A cut spread over the plan, so that every theme and the special yards have their share.
        std::vector<Trial> spread;
        for (int i = 0; i < cut; ++i)
            spread.push_back(trials[i * trials.size() / static_cast<size_t>(cut)]);
        trials = spread;
    }

    std::map<std::string, Seen> seen;
    size_t errorsBefore = 0;
    int mowed = 0;
    int shots = 0;
    size_t seated = 0;
    for (const Trial& trial : trials) {
        const std::string primaryPath = trial.primary["m_resource"];
        std::string why;
        const auto chunks = BuildYard(manager, trial, why);
        if (!chunks) {
            seen[primaryPath].faults.push_back(
                fmt::format("{} ({}{})", why, trial.theme, trial.mirrored ? ", mirrored" : ""));
            continue;
        }
        for (const auto& [path, placed] : *chunks) {
            seen[path].placed = true;
            seen[path].mirrorable = placed.mirrorable;
        }
        if (const auto* critters = TheGame().GetLevel()->GetObject().GetComponent<Game::LevelCritters>())
            seated += critters->PerchedCritters().size();
        // GS_CHUNK_SHOTS=1 draws each yard before it is mowed, into build/preview.
        if (std::getenv("GS_CHUNK_SHOTS"))
            Shot(fmt::format("chunks-{:02}-{}{}", shots++, trial.theme, trial.mirrored ? "-mirrored" : ""));
        const Json answer = Ask("play 1");
        const Json errors = Ask("state")["errors"];
        std::vector<std::string> fresh;
        for (size_t i = errorsBefore; i < errors.size(); ++i)
            fresh.push_back(errors[i].get<std::string>());
        errorsBefore = errors.size();
        const bool finished = answer["ok"].get<bool>() && fresh.empty();
        if (finished) {
            ++mowed;
            for (const auto& [path, placed] : *chunks)
                seen[path].finished.insert(placed.ways.begin(), placed.ways.end());
            continue;
        }
        const std::string reason = answer["ok"].get<bool>() ? "errors: " + fmt::format("{}", fmt::join(fresh, "; "))
                                                            : answer["error"].get<std::string>();
        for (const auto& [path, placed] : *chunks)
            seen[path].faults.push_back(fmt::format("in a {} yard with {}: {}", trial.theme, primaryPath, reason));
        if (!answer["ok"].get<bool>()) {
            if (std::getenv("GS_CHUNK_SHOTS")) Shot(fmt::format("chunks-{:02}-trap", shots - 1));
            ClearLawn();
            ASSERT_TRUE(Ask("play 0")["ok"]) << "the game did not come home after a trap";
        }
        errorsBefore = Ask("state")["errors"].size();
    }

    std::vector<std::string> missing;
    for (const auto& [path, s] : seen) {
        if (!s.placed) missing.push_back(path + ": never placed");
        // A cut mows a house one way round only; the whole run asks for both.
        if (s.placed && cut > 0 && s.finished.empty()) missing.push_back(path + ": never finished");
        if (s.placed && cut == 0 && !s.finished.contains(false))
            missing.push_back(path + ": never finished unmirrored");
        if (s.placed && cut == 0 && s.mirrorable && !s.finished.contains(true))
            missing.push_back(path + ": never finished mirrored");
        for (const std::string& fault : s.faults)
            missing.push_back(path + ": " + fault);
    }
    std::printf("soak chunks: %zu chunks in %d finished yards of %zu, %zu critters seated, %zu faults\n", seen.size(),
                mowed, trials.size(), seated, missing.size());
    EXPECT_GT(seated, 0u) << "no yard seated a critter on a chunk's perch";
    EXPECT_TRUE(missing.empty()) << fmt::format("{}", fmt::join(missing, "\n"));
}

} // namespace
