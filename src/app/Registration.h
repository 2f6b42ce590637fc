#pragma once
/// The one place where the game's content roots and component types are registered, shared by the
/// game, the driver and the preview tool.

namespace App {

/// Points the shared resources at the source content and the baked content of this build.
void ConfigureResources();
/// Registers every component type that content may name, in one list.
void RegisterComponents();

} // namespace App
