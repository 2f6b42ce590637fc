#pragma once
/// Copies a live hierarchy: names, tags, layers, activity, placement, and every registered component
/// with its fields. A reference to something inside the copied subtree points at its copy; one to
/// anything outside keeps its target. The copy gets its create and enable callbacks once whole.
/// Components of types the registry does not know are left out, with a log line.

namespace Engine {

class Object;
class ComponentRegistry;

/// The copy, under `parent` (null: a root), keeping the original's local placement.
Object& CloneObject(const Object& original, Object* parent = nullptr);
Object& CloneObject(const Object& original, Object* parent, const ComponentRegistry& registry);

} // namespace Engine
