#pragma once
/// Scenes by name. A scene is an object template under "Scenes/"; loading one destroys every root object
/// of the running scene that is not marked persistent, then makes the scene's object. The app starts with
/// "boot", whose loader makes the game's root; the root ends the game by loading "quit".

#include <string>

namespace Engine {
class Object;
class Scene;
} // namespace Engine

namespace Tarn {

class SceneLoader {
public:
    static constexpr const char* FOLDER = "Scenes/";
    static constexpr const char* BOOT = "boot";

    /// The scene's object, or null (logged) when there is no such scene; the old scene goes either way,
    /// as a phone's would.
    static Engine::Object* Load(Engine::Scene& scene, const std::string& name);
};

} // namespace Tarn
