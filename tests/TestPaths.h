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

} // namespace TestEnv
