// Bakes one sound source into a game-ready Ogg Vorbis clip:
//   greenstripe-bake-sound [--soundfont FILE] SOURCE OUTPUT.ogg
// SOURCE is a sox recipe (.sox) or an ABC score (.abc). The sound is rendered at 48 kHz, brought to the game's
// common loudness, given clean ends, encoded, and checked once more as the game will decode it. Any problem fails
// with a line that names SOURCE.

#include "Pcm.h"
#include "Process.h"
#include "SoundRecipe.h"

#define STB_VORBIS_HEADER_ONLY
#include "stb_vorbis.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr int SAMPLE_RATE = 48000;
/// Every clip is brought to this loudness (gated RMS), unless that would push its peak over the ceiling.
constexpr float TARGET_LOUDNESS_DB = -20.f;
/// Leaves room for the vorbis encoder's overshoot and for voices played at up to twice their volume.
constexpr float PEAK_CEILING_DB = -3.f;
constexpr float SILENCE_DB = -60.f;
constexpr double FADE_IN_SECONDS = 0.002;
constexpr double FADE_OUT_SECONDS = 0.010;
/// The mean of a whole clip after levelling; a short decaying tone has a little, a lopsided wave has a lot.
constexpr float MAX_DC_OFFSET = 0.01f;
/// A loop's last sample must lead into its first by no more than this step.
constexpr float MAX_LOOP_SEAM = 0.02f;
/// After decoding, a one-shot's first and last samples must be this quiet.
constexpr float MAX_END_LEVEL = 0.01f;
constexpr double MAX_SECONDS = 600.0;
constexpr const char* VORBIS_QUALITY = "6";
constexpr const char* FLUID_GAIN = "0.5";

struct Failure {
    std::string message;
};

[[noreturn]] void Fail(std::string message) {
    throw Failure{std::move(message)};
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) Fail("cannot be read");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Run(const std::vector<std::string>& argv, const fs::path& log, const char* what) {
    Bake::ProcessResult result = Bake::RunProcess(argv, log);
    if (!result.started) Fail(std::string(what) + ": cannot start '" + argv[0] + "' (is it installed?)");
    if (result.exitCode != 0) Fail(std::string(what) + " failed:\n" + result.output);
    // sox warns but still succeeds when a recipe overdrives its output; a clipped render is a broken sound.
    if (result.output.find("clipped") != std::string::npos) Fail(std::string(what) + " clipped:\n" + result.output);
}

bool RenderRecipe(const fs::path& source, const fs::path& work, const fs::path& wav) {
    Bake::SoundRecipe recipe;
    std::string error;
    if (!Bake::SoundRecipe::Parse(ReadText(source), recipe, error)) Fail(error);
    std::vector<std::string> argv = {"sox",       "-R", "-G", "-n", "-r", std::to_string(SAMPLE_RATE),
                                     "-c",        "1",  "-b", "32", "-e", "floating-point",
                                     wav.string()};
    argv.insert(argv.end(), recipe.effects.begin(), recipe.effects.end());
    Run(argv, work / "sox.log", "sox");
    return recipe.loop;
}

void RenderScore(const fs::path& source, const fs::path& work, const fs::path& wav, const std::string& soundfont) {
    if (soundfont.empty() || !fs::exists(soundfont)) Fail("needs a soundfont (--soundfont), none found");
    fs::path midi = work / "score.mid";
    Bake::ProcessResult abc = Bake::RunProcess({"abc2midi", source.string(), "-o", midi.string()}, work / "abc.log");
    if (!abc.started) Fail("cannot start 'abc2midi' (is it installed?)");
    // abc2midi reports mistakes on standard output and may still write a partial tune; neither may pass.
    if (abc.exitCode != 0 || !fs::exists(midi) || abc.output.find("Error") != std::string::npos)
        Fail("abc2midi failed:\n" + abc.output);
    Run({"fluidsynth", "-n", "-i", "-q", "-r", std::to_string(SAMPLE_RATE), "-g", FLUID_GAIN, "-O", "float", "-T",
         "wav", "-o", "synth.dynamic-sample-loading=1", "-F", wav.string(), soundfont, midi.string()},
        work / "fluidsynth.log", "fluidsynth");
}

/// Decodes the baked file as the game will and checks what a listener would notice.
void Verify(const fs::path& ogg, bool loop) {
    int channels = 0, rate = 0;
    short* decoded = nullptr;
    int frames = stb_vorbis_decode_filename(ogg.c_str(), &channels, &rate, &decoded);
    if (frames <= 0) Fail("the encoded file does not decode");
    Bake::Pcm pcm{rate, channels, std::vector<float>(static_cast<size_t>(frames) * channels)};
    for (size_t i = 0; i < pcm.samples.size(); ++i)
        pcm.samples[i] = decoded[i] / 32768.f;
    std::free(decoded);
    if (pcm.Peak() >= 32767.f / 32768.f) Fail("clips after encoding");
    if (!loop) {
        float first = 0.f, last = 0.f;
        for (int c = 0; c < channels; ++c) {
            first = std::max(first, std::fabs(pcm.samples[static_cast<size_t>(c)]));
            last = std::max(last, std::fabs(pcm.samples[pcm.samples.size() - static_cast<size_t>(channels - c)]));
        }
        if (first > MAX_END_LEVEL || last > MAX_END_LEVEL) Fail("would click at its ends after encoding");
    }
}

void BakeSound(const fs::path& source, const fs::path& output, const std::string& soundfont) {
    fs::path work = output.parent_path() / ("." + output.filename().string() + ".work");
    fs::create_directories(work);
    fs::path rendered = work / "render.wav";
    bool loop = false;
    if (source.extension() == ".sox")
        loop = RenderRecipe(source, work, rendered);
    else if (source.extension() == ".abc")
        RenderScore(source, work, rendered, soundfont);
    else
        Fail("is neither a sox recipe (.sox) nor an ABC score (.abc)");

    Bake::Pcm pcm;
    std::string error;
    if (!Bake::Pcm::ReadWav(rendered, pcm, error)) Fail(error);
    pcm.FoldIdenticalChannels();
    if (!loop) pcm.TrimSilence(SILENCE_DB);
    if (pcm.Frames() == 0 || pcm.Peak() <= 0.f) Fail("makes no sound");
    if (pcm.Seconds() > MAX_SECONDS) Fail("is longer than " + std::to_string(static_cast<int>(MAX_SECONDS)) + " s");
    float gain = TARGET_LOUDNESS_DB - pcm.LoudnessDb();
    gain = std::min(gain, PEAK_CEILING_DB - Bake::ToDb(pcm.Peak()));
    pcm.ApplyGainDb(gain);
    if (pcm.DcOffset() > MAX_DC_OFFSET)
        Fail("has a DC offset of " + std::to_string(pcm.DcOffset()) + " (its wave does not swing about zero)");
    if (loop) {
        if (pcm.LoopSeam() > MAX_LOOP_SEAM) Fail("is a loop whose end does not meet its start (it would click)");
    } else {
        pcm.FadeEnds(FADE_IN_SECONDS, FADE_OUT_SECONDS);
    }

    fs::path shaped = work / "shaped.wav";
    fs::path encoded = work / "encoded.ogg";
    if (!pcm.WriteWav(shaped)) Fail("cannot write " + shaped.string());
    Run({"sox", "-R", shaped.string(), "-t", "vorbis", "-C", VORBIS_QUALITY, encoded.string()}, work / "encode.log",
        "the encoder");
    Verify(encoded, loop);
    fs::rename(encoded, output);
    fs::remove_all(work);
    std::fflush(stderr);
    std::printf("%s: %.2f s, %s, loudness %.1f dB, peak %.1f dB%s\n", output.filename().c_str(), pcm.Seconds(),
                pcm.channels == 1 ? "mono" : "stereo", pcm.LoudnessDb(), Bake::ToDb(pcm.Peak()), loop ? ", loop" : "");
}

} // namespace

int main(int argc, char** argv) {
    std::string soundfont;
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--soundfont" && i + 1 < argc)
            soundfont = argv[++i];
        else
            paths.push_back(arg);
    }
    if (paths.size() != 2) {
        std::fprintf(stderr, "usage: greenstripe-bake-sound [--soundfont FILE] SOURCE OUTPUT.ogg\n");
        return 2;
    }
    fs::path source = paths[0];
    fs::path output = paths[1];
    try {
        fs::create_directories(output.parent_path());
        BakeSound(source, output, soundfont);
    } catch (const Failure& failure) {
        std::fprintf(stderr, "%s: error: %s\n", source.c_str(), failure.message.c_str());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: error: %s\n", source.c_str(), e.what());
        return 1;
    }
    return 0;
}
