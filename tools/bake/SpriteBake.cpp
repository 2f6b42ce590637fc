// Packs the baked PNGs of one folder's SVG sprites into an atlas page and its index.
//
//     greenstripe-bake-sprites OUT.atlas.png OUT.atlas.json SVG PNG [SVG PNG ...]
//
// Each sprite is named after its SVG file; its pivot and nine-slice borders come from the SVG's root element.
// A sprite that stands alone (SpriteAtlas::StandsAlone) is not packed: the index points at its own PNG.
// Any fault ends with the offending file named and a non-zero exit, so the build stops there.

#include "engine/model/ModelError.h"
#include "engine/model/SpriteAtlas.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {

namespace fs = std::filesystem;
using Engine::SpriteAtlas;
using Engine::SpriteEntry;

// Works in two passes. The first loads and checks every SVG and PNG pair; the second parts the
// sprites that stand alone from those to be packed, places and copies the latter, and writes the
// page and then the index. Nothing is written before all sources have been read and a page size
// found. Lists are paired by index, sources with sprites and packedSources with packed, so their
// order must not change on its own. Faults are thrown and reach main, which turns them into the
// exit code.
struct Source {
    std::string svg, png;
    int width = 0, height = 0;
    std::vector<unsigned char> pixels;
};

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Engine::ModelError(path, "", "cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int Bake(int argc, char** argv) {
    // Program name and two outputs make three, and the rest must come in pairs: argc 5 is one
    // sprite, argc 6 has an SVG without its PNG.
    if (argc < 5 || (argc - 3) % 2 != 0) {
        std::fprintf(stderr, "usage: %s OUT.atlas.png OUT.atlas.json SVG PNG [SVG PNG ...]\n", argv[0]);
        return 2;
    }
    std::string outPng = argv[1], outJson = argv[2];
    std::vector<Source> sources;
    std::vector<SpriteEntry> sprites;
    for (int i = 3; i + 1 < argc; i += 2) {
        Source s{argv[i], argv[i + 1]};
        int channels = 0;
        // The final 4 asks for RGBA whatever the file holds, so all later sizes can count four
        // bytes a pixel.
        unsigned char* data = stbi_load(s.png.c_str(), &s.width, &s.height, &channels, 4);
        if (!data) throw Engine::ModelError(s.png, "", "is not a readable PNG (did rsvg-convert fail?)");
        s.pixels.assign(data, data + static_cast<size_t>(s.width) * s.height * 4);
        stbi_image_free(data);
        Engine::SpriteMeta meta = SpriteAtlas::ReadSvgMeta(ReadText(s.svg), s.svg);
        SpriteEntry e;
        e.name = fs::path(s.svg).stem().string();
        e.width = s.width;
        e.height = s.height;
        e.pivot = meta.pivot;
        for (size_t k = 0; k < 4; ++k)
            e.slice[k] = static_cast<int>(std::lround(meta.slice[k] * SpriteAtlas::SCALE));
        // At least one pixel must remain between opposite borders: a width of 20 takes 10 and 9,
        // but not 10 and 10.
        if (e.slice[0] + e.slice[2] >= e.width || e.slice[1] + e.slice[3] >= e.height)
            throw Engine::ModelError(s.svg, "gs:slice", "the borders leave no middle to stretch");
        // Names are bare file stems, so equal file names from two folders collide here.
        for (const SpriteEntry& other : sprites)
            if (other.name == e.name) throw Engine::ModelError(s.svg, "", "a second sprite named " + e.name);
        sprites.push_back(e);
        sources.push_back(std::move(s));
    }
    std::vector<SpriteEntry> packed;
    std::vector<const Source*> packedSources;
    std::vector<SpriteEntry> alone;
    for (size_t i = 0; i < sprites.size(); ++i) {
        if (SpriteAtlas::StandsAlone(sprites[i])) {
            SpriteEntry e = sprites[i];
            e.image = fs::relative(sources[i].png, fs::path(outJson).parent_path()).generic_string();
            alone.push_back(std::move(e));
        } else {
            packed.push_back(sprites[i]);
            // The pointer stays valid because sources no longer grows after the first loop.
            packedSources.push_back(&sources[i]);
        }
    }
    // Pack writes each sprite's x and y into its entry, which the copy below reads.
    std::optional<SpriteAtlas::PageSize> size = SpriteAtlas::Pack(packed, SpriteAtlas::PADDING);
    if (!size) throw Engine::ModelError(outPng, "", "the sprites do not fit in one atlas page");
    // Zero bytes are transparent, so the padding between sprites stays clear.
    std::vector<unsigned char> page(static_cast<size_t>(size->width) * size->height * 4, 0);
    for (size_t i = 0; i < packed.size(); ++i) {
        const Source& s = *packedSources[i];
        for (int y = 0; y < s.height; ++y) {
            const unsigned char* from = &s.pixels[static_cast<size_t>(y) * s.width * 4];
            // Byte offset of a row's first pixel: on a page 256 wide, row 3 of a sprite at (10,
            // 20) starts at (23 * 256 + 10) * 4 = 23592.
            unsigned char* to = &page[(static_cast<size_t>(packed[i].y + y) * size->width + packed[i].x) * 4];
            std::copy(from, from + static_cast<size_t>(s.width) * 4, to);
        }
    }
    fs::create_directories(fs::path(outPng).parent_path());
    if (!stbi_write_png(outPng.c_str(), size->width, size->height, 4, page.data(), size->width * 4))
        throw Engine::ModelError(outPng, "", "cannot be written");
    // Joined only after the copying, since these entries have no place on the page and no partner
    // in packedSources.
    packed.insert(packed.end(), alone.begin(), alone.end());
    std::ofstream json(outJson, std::ios::binary);
    json << SpriteAtlas::ToJson(packed, *size, fs::path(outPng).filename().string());
    // One check covers both opening and writing, as a stream that failed to open also fails the
    // write.
    if (!json) throw Engine::ModelError(outJson, "", "cannot be written");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Bake(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
