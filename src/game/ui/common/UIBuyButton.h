#pragma once
/// A price button for one catalogue item: it shows the item's coin price, when it has one, and
/// appears once set up. What a tap buys is left to the screen that owns it.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>

namespace Engine {
class Object;
}

namespace Tarn {
class TarnUI;
}

namespace Game {

class CatalogItemDefinition;
class UIButtonMowing;

class UIBuyButton : public Engine::Component {
public:
    void Init(Tarn::TarnUI* ui);
    void SetupButton(const CatalogItemDefinition& item);

    const std::string& ItemId() const { return m_itemId; }
    UIButtonMowing* Button() const { return m_button.Get(); }

    void Fields(Engine::FieldVisitor& v) override;

private:
    Engine::Ref<Tarn::TarnUI> m_ui;
    Engine::Ref<UIButtonMowing> m_button;
    Engine::Ref<Engine::Object> m_priceText;
    std::string m_itemId;
};

} // namespace Game
