/*
 * Looks up slots and parts by name and merges a variant into its base.
 */
#include "engine/model/ModelDesc.h"

namespace Engine {

const Color* ModelDesc::FindSlot(const std::string& name) const {
    for (const auto& [slot, color] : slots)
        if (slot == name) return &color;
    return nullptr;
}

// An empty name finds the root. Mirror names are not searched.
PartDesc* ModelDesc::FindPart(const std::string& name) {
    for (PartDesc& p : parts)
        if (p.name == name) return &p;
    return nullptr;
}

void ModelDesc::Overlay(const ModelDesc& variant) {
    for (const auto& [name, color] : variant.slots) {
        bool found = false;
        // A known slot keeps its place, so the base's first slot stays the default colour.
        for (auto& [slot, value] : slots)
            if (slot == name) value = color, found = true;
        if (!found) slots.emplace_back(name, color);
    }
    for (const PartDesc& part : variant.parts) {
        if (part.name.empty()) {
            // Only the shapes are taken from the variant's root. The base must already have a root
            // part.
            PartDesc& root = parts.front();
            root.shapes.insert(root.shapes.end(), part.shapes.begin(), part.shapes.end());
        } else if (PartDesc* existing = FindPart(part.name)) {
            *existing = part;
        } else {
            // A part with a known name was replaced whole, shapes included; only new names reach
            // this.
            parts.push_back(part);
        }
    }
    if (variant.groundShade) groundShade = variant.groundShade;
    if (variant.tolerance) tolerance = variant.tolerance;
    file = variant.file;
}

} // namespace Engine
