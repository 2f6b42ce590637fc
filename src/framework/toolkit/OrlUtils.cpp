/*
 * Offers stateless helpers for hashing, presence checks, random choice, vertex colours and text
 * clean-up. The random ones draw from the engine's shared generator, so each call also moves the
 * sequence on for its other users. The two colour functions differ only in the colour maker they
 * pass to PaintFirstMesh.
 */
#include "framework/toolkit/OrlUtils.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/TextHash.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

#include <numeric>
#include <span>

namespace Tarn {

namespace {
// Calls make once per vertex, so a maker can return a constant or a new colour each time. Without
// a renderer or mesh it logs an error and changes nothing.
template <class MakeColour>
void PaintFirstMesh(Engine::Object& object, MakeColour&& make) {
    Engine::MeshRenderer* renderer = object.GetComponentInChildren<Engine::MeshRenderer>(true);
    if (!renderer || !renderer->SharedMesh()) {
        Engine::Log::Error("SetVertexColours: No Mesh on " + object.Name());
        return;
    }
    Engine::Mesh& mesh = renderer->MeshInstance();
    std::vector<Engine::Color> colours;
    colours.reserve(mesh.VertexCount());
    for (size_t i = 0; i < mesh.VertexCount(); ++i)
        colours.push_back(make());
    mesh.SetColors(std::span<const Engine::Color>(colours));
}
} // namespace

int32_t OrlUtils::StringToHash(std::string_view s) {
    // Keeps the 32 bits, so hashes from 0x80000000 up come out negative.
    return static_cast<int32_t>(Engine::TextHash32(s));
}

void OrlUtils::CheckNotNull(const Engine::Object* o, std::string_view what) {
    if (!o) Engine::Log::Error(std::string(what) + " is missing");
}

void OrlUtils::CheckIsNull(const Engine::Object* o, std::string_view what) {
    if (o) Engine::Log::Error(std::string(what) + " should not be there");
}

// The vector's size decides the range and its old contents are overwritten: size 4 gives some
// order of 0 to 3.
void OrlUtils::RandomIndices(std::vector<int>& array) {
    std::iota(array.begin(), array.end(), 0);
    Engine::SharedRandom().Shuffle(std::span<int>(array));
}

void OrlUtils::SelectRandomNoRepeat(int numToSelect, std::vector<std::optional<std::string>>& dest,
                                    const std::vector<std::string>& source) {
    std::vector<int> index(source.size());
    RandomIndices(index);
    size_t i = 0;
    // Stops at the smallest of the three limits. Asking for 3 from a source of 2 into 5 slots
    // fills two and clears three. No source position is used twice, though equal texts in the
    // source can both appear.
    for (; static_cast<int>(i) < numToSelect && i < source.size() && i < dest.size(); ++i)
        dest[i] = source[static_cast<size_t>(index[i])];
    for (; i < dest.size(); ++i)
        dest[i].reset();
}

void OrlUtils::SetVertexColours(Engine::Object& object, Engine::Color colour) {
    PaintFirstMesh(object, [colour] { return colour; });
}

void OrlUtils::SetVertexColoursRandom(Engine::Object& object) {
    PaintFirstMesh(object, [] {
        // Separate statements fix the order of the draws, which function arguments would leave
        // open.
        float r = Engine::SharedRandom().Value();
        float g = Engine::SharedRandom().Value();
        float b = Engine::SharedRandom().Value();
        return Engine::Color(r, g, b, 0.f);
    });
}

std::string OrlUtils::StripCurrency(std::string_view amount) {
    std::string out;
    // Signs and separators go as well: "-1,234.50" becomes "1234.50".
    for (char c : amount)
        if ((c >= '0' && c <= '9') || c == '.') out += c;
    return out;
}

Engine::Vec3 OrlUtils::RandomPointInBox(Engine::Vec3 centre, Engine::Vec3 size) {
    float a = Engine::SharedRandom().Value();
    float b = Engine::SharedRandom().Value();
    float c = Engine::SharedRandom().Value();
    // Subtracting 0.5 centres the offset: a = 0.75 with size.x = 4 lands 1 above centre.x.
    return centre + Engine::Vec3(size.x * (a - 0.5f), size.y * (b - 0.5f), size.z * (c - 0.5f));
}

} // namespace Tarn
