#pragma once
// The chunk templates that the themes of the street asset name, for the tests that look at every one of them.

#include "TestPaths.h"

#include "engine/resources/Templates.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <initializer_list>
#include <set>
#include <string>

namespace LawnTest {

inline nlohmann::json StreetAsset() {
    std::ifstream in(TestEnv::SourceDir() / "content/world/StreetManager/streetManager.json");
    return nlohmann::json::parse(in);
}

/// Makes each chunk template that the given lists of any theme name, once, hands it to visit(path, list, object)
/// and destroys it again.
template <class Visit>
void ForEachThemeChunk(Engine::Scene& scene, std::initializer_list<const char*> lists, Visit visit) {
    const nlohmann::json asset = StreetAsset();
    std::set<std::string> seen;
    for (const auto& set : asset["m_levelChunkSets"])
        for (const char* list : lists)
            for (const auto& ref : set.value(list, nlohmann::json::array())) {
                const std::string path = ref["m_resource"].get<std::string>();
                if (!seen.insert(path).second) continue;
                SCOPED_TRACE(path);
                Engine::Object* o = Engine::Templates::Shared().Instantiate(scene, path);
                ASSERT_TRUE(o);
                visit(path, std::string(list), *o);
                o->DestroyImmediate();
            }
}

} // namespace LawnTest
