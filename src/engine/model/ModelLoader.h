#pragma once
/// Loads models by resource path ("world/house" is the file world/house.model.json under a content root), follows
/// `extends` chains, meshes the result once and keeps it. A faulty file throws a ModelError naming the file and the
/// place in it; a chain that loops names the files of the loop.

#include "engine/model/Model.h"
#include "engine/model/ModelDesc.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class Resources;

class ModelLoader {
public:
    /// The text of a file given its name relative to the content root, or nothing when there is no such file.
    using ReadFile = std::function<std::optional<std::string>(const std::string& fileName)>;

    explicit ModelLoader(ReadFile read);
    /// Reads files from a folder whose subfolders are the resource roots (the game's content/).
    static ModelLoader FromFolder(std::filesystem::path contentRoot);
    /// Reads through the game's resource roots: "house" is house.model.json in any root.
    static ModelLoader FromResources(const Resources& resources);

    /// The meshed model. The reference stays valid as long as the loader.
    const Model& Load(std::string_view resourcePath);
    /// Whether this path's model is built and kept.
    bool Holds(std::string_view resourcePath) const { return m_models.contains(resourcePath); }
    /// Keeps a model built elsewhere (by a loader on another thread) as this path's, unless one is kept already.
    void Adopt(std::string resourcePath, Model model);
    /// The model's description with every base it extends laid underneath.
    ModelDesc Describe(std::string_view resourcePath);

    static std::string FileName(std::string_view resourcePath) { return std::string(resourcePath) + EXTENSION; }

    static constexpr const char* EXTENSION = ".model.json";
    static constexpr int MAX_EXTENDS_DEPTH = 16;

private:
    ModelDesc DescribeChain(const std::string& resourcePath, std::vector<std::string>& chain);

    ReadFile m_read;
    std::map<std::string, std::unique_ptr<Model>, std::less<>> m_models;
};

} // namespace Engine
