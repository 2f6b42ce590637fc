#pragma once
/// Reads and writes one option for an option control: a toggle or a slider on the options screen
/// creates the handler class its definition names, binds itself, shows GetOptionState and passes each
/// change of the player's to OnUIValueChanged.

#include "framework/core/OptionDefine.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Tarn {

class UIOptionToggle;
class UIOptionSlider;

class UIOptionHandler {
public:
    virtual ~UIOptionHandler() = default;

    virtual void Init(const OptionDefine& option, UIOptionToggle* toggle) {
        m_optionBinding = option;
        m_toggle = toggle;
        m_slider = nullptr;
    }
    virtual void Init(const OptionDefine& option, UIOptionSlider* slider) {
        m_optionBinding = option;
        m_slider = slider;
        m_toggle = nullptr;
    }
    virtual bool IsToggleType() const = 0;
    virtual int32_t GetOptionState() const = 0;
    /// Applies a value chosen on the control; answers whether it changed.
    virtual bool OnUIValueChanged(int32_t value) = 0;

    float GetOptionSliderScale() const { return m_optionBinding.GetAsProgress(GetOptionState()); }
    int32_t MinValue() const { return m_optionBinding.MinValue(); }
    int32_t MaxValue() const { return m_optionBinding.MaxValue(); }

protected:
    OptionDefine m_optionBinding;
    UIOptionToggle* m_toggle = nullptr;
    UIOptionSlider* m_slider = nullptr;
};

/// Handler classes by name, as option definitions name them. PlayerOptions registers the default one;
/// features that bring handlers of their own add them in their Init.
class OptionHandlerRegistry {
public:
    using Factory = std::function<std::unique_ptr<UIOptionHandler>()>;
    void Register(std::string className, Factory factory) { m_factories[std::move(className)] = std::move(factory); }
    bool Has(const std::string& className) const { return m_factories.count(className) > 0; }
    /// A new handler of the class, or null for an unknown name.
    std::unique_ptr<UIOptionHandler> Create(const std::string& className) const {
        auto it = m_factories.find(className);
        return it == m_factories.end() ? nullptr : it->second();
    }

private:
    std::map<std::string, Factory> m_factories;
};

} // namespace Tarn
