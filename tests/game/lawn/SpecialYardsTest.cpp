// The special yards that the street asset offers: every address style a yard can carry and every toy has one,
// and every special chunk becomes a yard of its own kind with an address of its own.

#include "LawnFixture.h"
#include "ThemeChunkTemplates.h"

#include <map>
#include <string>

using namespace LawnTest;

namespace {

/// "chunk.park2" names the kind "park2", which the yard kind with the feature "park" takes.
std::string KindOf(const std::string& path) {
    const std::string name = path.substr(path.find_last_of('/') + 1);
    const size_t dot = name.find('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1, name.find('.', dot + 1) - dot - 1);
}

class SpecialYards : public LawnFixture {};

} // namespace

TEST_F(SpecialYards, EveryAddressStyleAndEveryToyHasASpecialYard) {
    const nlohmann::json asset = StreetAsset();
    std::vector<std::string> features;
    for (const auto& yard : asset["m_specialYardDefinitions"])
        features.push_back(yard["m_feature"].get<std::string>());

    std::map<Chunk::Address, std::string> byAddress;
    std::map<Toy::ToyType, std::string> byToy;
    ForEachThemeChunk(
        m_scene, {"m_special", "m_sport", "m_civic", "m_shop", "m_farm"},
        [&](const std::string& path, const std::string&, Engine::Object& o) {
            const Chunk* chunk = o.GetComponent<Chunk>();
            ASSERT_TRUE(chunk);
            const std::string kind = KindOf(path);
            EXPECT_TRUE(std::any_of(features.begin(), features.end(),
                                    [&](const std::string& f) { return !f.empty() && kind.starts_with(f); }))
                << "no special yard kind takes the chunk kind '" << kind << "'";
            EXPECT_NE(chunk->AddressStyle(), Chunk::Address::DEFAULT) << "a special yard has an address of its own";
            byAddress.emplace(chunk->AddressStyle(), path);
            for (const Toy* toy : o.GetComponentsInChildren<Toy>(true))
                byToy.emplace(toy->Type(), path);
        });

    for (int style = static_cast<int>(Chunk::Address::PARK); style <= static_cast<int>(Chunk::Address::FARM); ++style)
        EXPECT_TRUE(byAddress.contains(static_cast<Chunk::Address>(style)))
            << "no special yard for address style " << style;
    for (int type = static_cast<int>(Toy::ToyType::BALL); type <= static_cast<int>(Toy::ToyType::VOLLEYBALL); ++type)
        EXPECT_TRUE(byToy.contains(static_cast<Toy::ToyType>(type))) << "no special yard with toy " << type;
}
