/*
 * Turns a resource path into a meshed model that is kept for reuse. All file access goes through
 * one read function given at construction, so the same code serves a plain folder and the game's
 * resource roots. Load tries the map first; on a miss Describe recurses along the extends chain,
 * lays each file over its base, and the merged description goes to ModelBuilder.
 */
#include "engine/model/ModelLoader.h"
#include "engine/resources/Resources.h"

#include "engine/model/ModelBuilder.h"
#include "engine/model/ModelError.h"
#include "engine/model/ModelReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Engine {

ModelLoader::ModelLoader(ReadFile read) : m_read(std::move(read)) {}

ModelLoader ModelLoader::FromFolder(std::filesystem::path contentRoot) {
    // A name is found under the folder itself ("critters/cat.model.json") or, as the game finds it, in any of the
    // resource roots below it ("cat.model.json"), so a variant's `extends` resolves here as it does in the game.
    std::vector<std::filesystem::path> places{contentRoot};
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(contentRoot, ec))
        if (entry.is_directory()) places.push_back(entry.path());
    // Directory order is unspecified, so the subfolders are sorted to make the first match
    // repeatable; the content root stays in front and wins.
    std::sort(places.begin() + 1, places.end());
    return ModelLoader([places = std::move(places)](const std::string& name) -> std::optional<std::string> {
        for (const std::filesystem::path& place : places) {
            std::ifstream in(place / name, std::ios::binary);
            if (!in) continue;
            std::ostringstream text;
            text << in.rdbuf();
            return text.str();
        }
        return std::nullopt;
    });
}

ModelLoader ModelLoader::FromResources(const Resources& resources) {
    // Only a reference is captured, so the Resources object must outlive the loader.
    return ModelLoader([&resources](const std::string& name) -> std::optional<std::string> {
        constexpr std::string_view ENDING = ".model.json";
        if (!name.ends_with(ENDING)) return resources.LoadText(name, "");
        return resources.LoadText(std::string_view(name).substr(0, name.size() - ENDING.size()), ENDING);
    });
}

const Model& ModelLoader::Load(std::string_view resourcePath) {
    auto it = m_models.find(resourcePath);
    if (it != m_models.end()) return *it->second;
    std::string path(resourcePath);
    // A throw here leaves the map untouched, so a faulty file is read afresh on the next call.
    auto model = std::make_unique<Model>(ModelBuilder::Build(Describe(path), path));
    return *m_models.emplace(path, std::move(model)).first->second;
}

void ModelLoader::Adopt(std::string resourcePath, Model model) {
    if (m_models.contains(resourcePath)) return;
    m_models.emplace(std::move(resourcePath), std::make_unique<Model>(std::move(model)));
}

ModelDesc ModelLoader::Describe(std::string_view resourcePath) {
    std::vector<std::string> chain;
    return DescribeChain(std::string(resourcePath), chain);
}

ModelDesc ModelLoader::DescribeChain(const std::string& resourcePath, std::vector<std::string>& chain) {
    std::string file = FileName(resourcePath);
    // The chain holds the files being resolved, the requested one first. If a extends b and b
    // extends a, the second visit to a throws at b with "a -> b -> a". A chain of 16 files takes
    // the same exit. Either case implies a non-empty chain, so back() is valid.
    if (std::find(chain.begin(), chain.end(), file) != chain.end() ||
        static_cast<int>(chain.size()) >= MAX_EXTENDS_DEPTH) {
        std::string loop;
        for (const std::string& f : chain)
            loop += f + " -> ";
        throw ModelError(chain.back(), "extends", fmt::format("extends itself: {}{}", loop, file));
    }
    std::optional<std::string> text = m_read(file);
    if (!text) {
        if (chain.empty()) throw ModelError(file, "", "no such model file");
        throw ModelError(chain.back(), "extends", fmt::format("no model '{}' ({} is missing)", resourcePath, file));
    }
    ModelDesc desc = ModelReader::Read(*text, file);
    if (desc.extends.empty()) return desc;
    chain.push_back(file);
    ModelDesc base = DescribeChain(desc.extends, chain);
    chain.pop_back();
    base.Overlay(desc);
    // The base came back carrying its own extends; the result reports the one written in this
    // file.
    base.extends = desc.extends;
    return base;
}

} // namespace Engine
