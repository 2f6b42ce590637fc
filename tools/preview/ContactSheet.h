#pragma once
/// Draws templates, models and sprites by resource path, each in a labelled cell of one picture:
/// the quickest way to look at content as the game draws it.

#include "engine/render/Image.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Object;
class Renderer;
class Scene;
} // namespace Engine

namespace Preview {

enum class ItemKind { Model, Template, Sprite, Worn };

struct Item {
    ItemKind kind;
    std::string path;
    /// For a template: the animator state to show ("Cat/cat@Armature|loaf"); empty for its default. For a hat
    /// worn by a rider: the rider's name ("maya").
    std::string state;
};

class ContactSheet {
public:
    static constexpr int CELL = 320;
    static constexpr int LABEL = 36;
    static constexpr int MAX_COLUMNS = 6;

    ContactSheet();
    ~ContactSheet();

    /// What a path names: a model, a template (PATH@STATE poses it), a sprite, or every one of those under a folder.
    /// RIDER+PATH puts the hat templates that PATH names on a rider ("maya", or "riders" for all six), framed on
    /// the head. Nothing (and `error`) when it names none.
    std::vector<Item> Expand(const std::string& path, std::string& error) const;
    /// The sheet of all items, labelled with their paths.
    Engine::Image Draw(const std::vector<Item>& items);

private:
    Engine::Image DrawScene(const Item& item);
    Engine::Image DrawInterface(Engine::Scene& scene, Engine::Object& subject, Engine::Object& element);
    Engine::Image DrawSprite(const Item& item);
    void Label(Engine::Image& sheet, int x, int y, const std::string& text);

    std::unique_ptr<Engine::Renderer> m_renderer;
    struct Fonts;
    std::unique_ptr<Fonts> m_fonts;
};

} // namespace Preview
