#pragma once
// Shared by the audio tests: where the sources and the baked fixtures are, a loopback rig that moves the audio
// clock a frame at a time while it listens, and measurements of the mix.

#include "engine/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace AudioTesting {

namespace fs = std::filesystem;

/// The build folder: from the test runner's environment, or else two levels above this test binary.
inline fs::path BuildDir() {
    if (const char* dir = std::getenv("GS_BUILD_DIR")) return dir;
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

/// The source tree: from the environment, or else from the build folder's cache.
inline fs::path SourceDir() {
    if (const char* dir = std::getenv("GS_SOURCE_DIR")) return dir;
    std::ifstream cache(BuildDir() / "CMakeCache.txt");
    const std::string key = "CMAKE_HOME_DIRECTORY:INTERNAL=";
    for (std::string line; std::getline(cache, line);)
        if (line.rfind(key, 0) == 0) return line.substr(key.size());
    return {};
}

inline fs::path FixtureSources() {
    return SourceDir() / "tests/engine/audio/fixtures";
}
inline fs::path BakedFixtures() {
    return BuildDir() / "tests/engine/audio/fixtures";
}

constexpr int RATE = Engine::AudioSystem::CLOCK_RATE;
/// One 60 Hz frame of the clock.
constexpr int FRAME = RATE / 60;

/// Plays time forward a frame at a time, as the engine would, and keeps what the loopback device mixed.
inline std::vector<float> Listen(Engine::AudioSystem& audio, double seconds) {
    std::vector<float> mix;
    auto frames = static_cast<int>(std::lround(seconds * 60.0));
    for (int i = 0; i < frames; ++i) {
        audio.Update(1.0 / 60.0);
        std::vector<float> block = audio.RenderLoopback(FRAME);
        mix.insert(mix.end(), block.begin(), block.end());
    }
    return mix;
}

inline std::vector<float> Slice(const std::vector<float>& mix, double from, double to) {
    auto a = std::min(mix.size(), static_cast<size_t>(from * RATE));
    auto b = std::min(mix.size(), static_cast<size_t>(to * RATE));
    return {mix.begin() + static_cast<long>(a), mix.begin() + static_cast<long>(b)};
}

inline float Rms(const std::vector<float>& samples) {
    if (samples.empty()) return 0.f;
    double sum = 0.0;
    for (float s : samples)
        sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

/// The frequency of a steady tone, from its rising zero crossings (interpolated between samples).
inline double Frequency(const std::vector<float>& samples) {
    double first = -1.0, last = -1.0;
    int crossings = 0;
    for (size_t i = 1; i < samples.size(); ++i) {
        if (samples[i - 1] < 0.f && samples[i] >= 0.f) {
            double at = static_cast<double>(i - 1) + samples[i - 1] / (samples[i - 1] - samples[i]);
            if (first < 0.0) first = at;
            last = at;
            ++crossings;
        }
    }
    return crossings > 1 ? (crossings - 1) * RATE / (last - first) : 0.0;
}

/// Seconds until the mix first rises above `threshold`, or -1 if it never does.
inline double Onset(const std::vector<float>& mix, float threshold = 0.005f) {
    for (size_t i = 0; i < mix.size(); ++i)
        if (std::fabs(mix[i]) > threshold) return static_cast<double>(i) / RATE;
    return -1.0;
}

/// A loopback audio system with the test fixtures loaded.
class LoopbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(audio.IsAudible()) << "OpenAL's loopback device is needed to hear the mix";
        ASSERT_TRUE(audio.LoadContent(FixtureSources())) << "fixtures from " << FixtureSources();
    }

    /// Level of a plain tone group played at full volume: the yardstick for louder and quieter.
    static constexpr float AUDIBLE = 0.01f;
    static constexpr float SILENT = 1e-4f;

    Engine::AudioSystem audio{Engine::AudioOutput::Loopback, BakedFixtures()};
};

} // namespace AudioTesting
