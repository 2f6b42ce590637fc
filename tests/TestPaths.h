#pragma once
/// Where tests find the source tree (fixtures, content) and the build tree (baked content).

#include <filesystem>

namespace TestEnv {

inline std::filesystem::path SourceDir() {
    return GS_TEST_SOURCE_DIR;
}
inline std::filesystem::path BuildDir() {
    return GS_TEST_BUILD_DIR;
}

/// Makes the game's content, as authored and as baked, the only roots of the given resources.
template <class ResourceRoots>
void UseGameContent(ResourceRoots& resources) {
    resources.ClearRoots();
    resources.AddContentDirectory(SourceDir() / "content");
    resources.AddContentDirectory(BuildDir() / "content");
}

} // namespace TestEnv
