/*
 * Reads sprite settings from SVG text, packs sprites into one page, and writes and reads the JSON
 * index that describes the result. Pack fills in the positions that ToJson then stores, and Read
 * turns such an index back into an atlas whose sprites Find looks up by name. Malformed attributes
 * and index faults surface as ModelError, while sprites that do not fit give an empty result from
 * Pack. The rectangle packer is compiled privately into this file, which is why its macros stand
 * before its include.
 */
#include "engine/model/SpriteAtlas.h"

#include "engine/model/JsonNode.h"
#include "engine/model/ModelError.h"

#include <algorithm>
#include <cstdint>
#include <fmt/format.h>

#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

#include <sstream>

namespace Engine {

namespace {

// The value of `attribute="..."` inside the root <svg ...> tag, if present.
std::optional<std::string> RootAttribute(std::string_view svg, std::string_view attribute) {
    // The search is limited to the text of the root tag, so the same attribute on a nested element
    // is not picked up.
    size_t open = svg.find("<svg");
    if (open == std::string_view::npos) return std::nullopt;
    size_t close = svg.find('>', open);
    std::string_view tag = svg.substr(open, close == std::string_view::npos ? std::string_view::npos : close - open);
    std::string key = " " + std::string(attribute) + "=\"";
    size_t at = std::string_view::npos;
    // Looks for the key without its leading space, then checks the character before the match. Any
    // whitespace may therefore precede the attribute, while a longer name that merely ends in the
    // same letters is passed over and the search goes on.
    for (size_t from = 0; (from = tag.find(std::string_view(key).substr(1), from)) != std::string_view::npos; ++from) {
        char before = from > 0 ? tag[from - 1] : ' ';
        if (before == ' ' || before == '\n' || before == '\t' || before == '\r') {
            at = from + key.size() - 1;
            break;
        }
    }
    if (at == std::string_view::npos) return std::nullopt;
    size_t end = tag.find('"', at);
    if (end == std::string_view::npos) return std::nullopt;
    return std::string(tag.substr(at, end - at));
}

std::vector<float> Numbers(const std::string& text, size_t count, const std::string& file, const char* attribute) {
    std::istringstream in(text);
    std::vector<float> out;
    float v;
    while (in >> v)
        out.push_back(v);
    // Reading stops at the end of the text or at the first thing that is not a number, and only
    // the former sets eof. "0.5 1" yields two numbers, while "0.5,1" stops at the comma and
    // throws, as does a wrong count.
    if (!in.eof() || out.size() != count)
        throw ModelError(file, attribute, fmt::format("'{}' is not {} numbers", text, count));
    return out;
}

} // namespace

SpriteMeta SpriteAtlas::ReadSvgMeta(std::string_view svg, const std::string& file) {
    // An absent attribute keeps its default: a centred pivot and no slicing. Borders stay in SVG
    // units here.
    SpriteMeta meta;
    if (auto pivot = RootAttribute(svg, "gs:pivot")) {
        std::vector<float> p = Numbers(*pivot, 2, file, "gs:pivot");
        meta.pivot = {p[0], p[1]};
    }
    if (auto slice = RootAttribute(svg, "gs:slice")) {
        std::vector<float> s = Numbers(*slice, 4, file, "gs:slice");
        for (size_t i = 0; i < 4; ++i) {
            if (s[i] < 0.f) throw ModelError(file, "gs:slice", "borders cannot be negative");
            meta.slice[i] = s[i];
        }
    }
    return meta;
}

std::optional<SpriteAtlas::PageSize> SpriteAtlas::Pack(std::vector<SpriteEntry>& sprites, int padding) {
    // A set whose sprites all stand alone packs nothing: the smallest page, left empty.
    if (sprites.empty()) return PageSize{MIN_SIZE, MIN_SIZE};
    std::optional<PageSize> best;
    std::vector<SpriteEntry> bestPlaced;
    // Tries each power-of-two width from MIN_SIZE to MAX_SIZE, with the full height open to the
    // packer, and measures afterwards how far down the sprites reach.
    for (int width = MIN_SIZE; width <= MAX_SIZE; width *= 2) {
        // Every rectangle grows by the padding on its right and bottom; the page shrinks by it on its top and left.
        std::vector<stbrp_rect> rects(sprites.size());
        for (size_t i = 0; i < sprites.size(); ++i) {
            // The id ties a rectangle to its sprite, so the result does not depend on the order of
            // the rectangles.
            rects[i].id = static_cast<int>(i);
            // With padding 2, a sprite 60 wide asks for 62, just what a 64 page offers after its
            // own reduction. It lands at x = 2 and ends at 62, leaving 2 pixels on both sides.
            rects[i].w = sprites[i].width + padding;
            rects[i].h = sprites[i].height + padding;
        }
        // One node per pixel of width is enough for the packer to work with exact widths instead
        // of rounding them up.
        std::vector<stbrp_node> nodes(static_cast<size_t>(width));
        stbrp_context context;
        stbrp_init_target(&context, width - padding, MAX_SIZE - padding, nodes.data(), static_cast<int>(nodes.size()));
        if (!stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()))) continue;
        // Positions go into a copy, so the caller's sprites stay untouched until a best page is
        // known, and also when no width fits.
        std::vector<SpriteEntry> placed = sprites;
        int height = MIN_SIZE;
        for (const stbrp_rect& r : rects) {
            placed[static_cast<size_t>(r.id)].x = r.x + padding;
            placed[static_cast<size_t>(r.id)].y = r.y + padding;
            height = std::max(height, r.y + r.h + padding);
        }
        // The strict comparison keeps the narrower page when two areas are equal.
        if (!best || int64_t(width) * height < int64_t(best->width) * best->height) {
            best = PageSize{width, height};
            bestPlaced = std::move(placed);
        }
    }
    if (best) sprites = std::move(bestPlaced);
    return best;
}

// Area decides, not side length: 400 by 100 is 40000 pixels and passes the limit of 36864, while
// 190 by 190 is 36100 and does not. The product is taken in 64 bits so that huge pictures do not
// overflow.
bool SpriteAtlas::StandsAlone(const SpriteEntry& sprite) {
    return !sprite.IsSliced() && int64_t(sprite.width) * sprite.height >= ALONE_PIXELS;
}

std::string SpriteAtlas::ToJson(const std::vector<SpriteEntry>& sprites, PageSize size, const std::string& image) {
    JsonNode::Json index;
    index["image"] = image;
    index["size"] = {size.width, size.height};
    index["scale"] = SCALE;
    // Made an object from the start, so that an empty set is written as {} and not as null; Read
    // expects an object here.
    JsonNode::Json list = JsonNode::Json::object();
    for (const SpriteEntry& s : sprites) {
        JsonNode::Json e;
        e["rect"] = {s.x, s.y, s.width, s.height};
        e["pivot"] = {s.pivot.x, s.pivot.y};
        // Slice and image are written only when set, and Read leaves the defaults in place when
        // they are absent. Names serve as keys, so of two sprites with the same name the later one
        // remains.
        if (s.IsSliced()) e["slice"] = {s.slice[0], s.slice[1], s.slice[2], s.slice[3]};
        if (!s.image.empty()) e["image"] = s.image;
        list[s.name] = e;
    }
    index["sprites"] = list;
    return index.dump(2) + "\n";
}

SpriteAtlas SpriteAtlas::Read(std::string_view text, const std::string& file) {
    JsonNode::Json json = JsonNode::Parse(text, file);
    JsonNode root(json, "", file);
    root.AllowOnly({"image", "size", "scale", "sprites"});
    SpriteAtlas atlas;
    atlas.m_image = root["image"].String();
    JsonNode size = root["size"];
    size.ExpectArray(2);
    // Must come before the sprites, whose rectangles are bounded by the page size.
    atlas.m_size = {size[0].Integer(1, MAX_SIZE), size[1].Integer(1, MAX_SIZE)};
    atlas.m_scale = root["scale"].Number(0.01f, 100.f);
    JsonNode sprites = root["sprites"];
    sprites.ExpectObject();
    for (const auto& [name, value] : sprites.Value().items()) {
        JsonNode e = sprites[name];
        e.AllowOnly({"rect", "pivot", "slice", "image"});
        SpriteEntry s;
        s.name = name;
        // Read ahead of the rectangle because it decides which bounds apply below.
        if (e.Has("image")) s.image = e["image"].String();
        JsonNode rect = e["rect"];
        rect.ExpectArray(4);
        if (s.image.empty()) {
            s.x = rect[0].Integer(0, atlas.m_size.width);
            s.y = rect[1].Integer(0, atlas.m_size.height);
            // What is left of the page beyond x: on a page 256 wide, x = 200 allows a width of 1
            // to 56.
            s.width = rect[2].Integer(1, atlas.m_size.width - s.x);
            s.height = rect[3].Integer(1, atlas.m_size.height - s.y);
        } else {
            // A sprite with its own picture starts at 0, 0, and its size is bounded by MAX_SIZE,
            // as the page does not hold it.
            s.x = rect[0].Integer(0, 0);
            s.y = rect[1].Integer(0, 0);
            s.width = rect[2].Integer(1, MAX_SIZE);
            s.height = rect[3].Integer(1, MAX_SIZE);
        }
        if (e.Has("pivot")) s.pivot = e["pivot"].Vector2();
        if (e.Has("slice")) {
            JsonNode slice = e["slice"];
            slice.ExpectArray(4);
            for (size_t i = 0; i < 4; ++i)
                s.slice[i] = slice[i].Integer(0, std::max(s.width, s.height));
        }
        atlas.m_sprites.push_back(std::move(s));
    }
    return atlas;
}

// Linear search for an exact name; nullptr when there is none. The pointer leads into this atlas's
// own list and must not outlive it.
const SpriteEntry* SpriteAtlas::Find(std::string_view name) const {
    for (const SpriteEntry& s : m_sprites)
        if (s.name == name) return &s;
    return nullptr;
}

} // namespace Engine
