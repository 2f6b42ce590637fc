#pragma once
/// The framework's UI root: one component on the scene's UI object, handed to the game root by
/// GameTarn::SetupUI. It owns the dialog queue, the registered root elements of the element tree,
/// the stack of back buttons and the modal waiting blocker. Once a frame it answers the back key
/// (the top live back button is clicked; at the game's top level with nothing on the stack, the
/// quit question is asked), then advances every registered root with the UI time scale times the
/// unscaled frame time, so the interface moves at its own pace whatever the game's time scale.
/// The game's UI root derives it.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "framework/ui/UIElement.h"
#include "framework/ui/UIWaitingBlocker.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class PointerInput;
}

namespace Tarn {

class UIButton;
class UIDialogManager;
class UiScreen;

class TarnUI : public Engine::Component {
public:
    static constexpr const char* QUIT_TITLE = "Tarn/QUIT_TITLE";
    static constexpr const char* QUIT_MSG = "Tarn/QUIT_MSG";

    TarnUI();
    ~TarnUI() override;

    /// Hands the generic dialog to the queue, sets up the screens and announces "OnUIReady".
    virtual void Init();
    virtual void SetupScreens() {}
    /// Puts a button on top of the back-button stack; one already on it moves to the top.
    virtual void RegisterBackButton(UIButton* button);
    virtual void UnregisterBackButton(UIButton* button);
    /// False (and the callback never runs) when a blocker is already up or the template gave none.
    virtual bool ShowWaitingBlocker(std::function<void()> onComplete = {}, std::string variant = {},
                                    std::optional<UIWaitingBlocker::TimeoutConfig> timeout = {});
    /// The callback runs once the hide has played, or at once when no blocker is up.
    virtual void HideWaitingBlocker(std::function<void()> onComplete = {});
    /// The whole screen interface off or back on.
    virtual void ToggleHideUi();
    /// The frame's work: back key, element updates, removals.
    virtual void UpdateUI();
    virtual void OnPanelAdded() {}
    /// The framework's credits and language screens; a game that has its own has none here.
    virtual UiScreen* Credits() const { return nullptr; }
    virtual UiScreen* Language() const { return nullptr; }

    /// A new instance of a template on top of the screen canvas, or null.
    Engine::Object* AddPanelObject(std::string_view templatePath);
    /// As AddPanelObject, answering its component of type T (the instance is dropped without one).
    template <class T>
    T* AddPanel(std::string_view templatePath);

    void AddUIElement(UIElement& element);
    /// Leaves the registered list at the end of this frame's update.
    void RemoveElement(UIElement& element);

    UIDialogManager& DialogManager() const { return *m_dialogs; }
    bool IsShowingWatingBlocker() const { return static_cast<bool>(m_currentWaitingBlocker); }
    UIWaitingBlocker* CurrentWaitingBlocker() const { return m_currentWaitingBlocker.Get(); }
    bool ShouldIgnoreBackKey() const { return m_shouldIgnoreBackKey; }
    void SetShouldIgnoreBackKey(bool ignore) { m_shouldIgnoreBackKey = ignore; }
    float UITimeScale() const { return m_uiTimeScale; }
    void SetUITimeScale(float scale) { m_uiTimeScale = scale; }
    Engine::Object* ScreenCanvas() const { return m_screenCanvas.Get(); }
    void SetScreenCanvas(Engine::Object* canvas) { m_screenCanvas = canvas; }
    Engine::Object* WorldCanvas() const { return m_worldCanvas.Get(); }
    const std::string& ConsentDialogResource() const { return m_consentDialogResource; }
    void SetGenericDialog(std::string templatePath) { m_dialogGeneric = std::move(templatePath); }
    void SetDefaultWaitBlocker(std::string templatePath) { m_defaultWaitBlocker = std::move(templatePath); }
    /// Where the back key is read; the scene's interface input unless set.
    void SetInput(const Engine::PointerInput* input) { m_input = input; }
    std::vector<UIElement*> RegisteredElements() const;
    std::vector<UIButton*> BackButtons() const;

    void Fields(Engine::FieldVisitor& v) override;

protected:
    void OnUpdate() override { UpdateUI(); }

private:
    bool BackKeyWentDown() const;
    void HandleBackKey();
    void UpdateElements();
    void CleanupRemovedElements();

    Engine::Ref<Engine::Object> m_screenCanvas;
    Engine::Ref<Engine::Object> m_worldCanvas;
    float m_uiTimeScale = 1.f;
    std::string m_dialogGeneric;
    std::string m_defaultWaitBlocker;
    std::string m_consentDialogResource = "dialogConsent";
    std::unique_ptr<UIDialogManager> m_dialogs;
    std::vector<Engine::Ref<UIElement>> m_uiElements;
    std::vector<Engine::Ref<UIElement>> m_removedUiElements;
    Engine::Ref<UIWaitingBlocker> m_currentWaitingBlocker;
    bool m_shouldIgnoreBackKey = false;
    std::vector<Engine::Ref<UIButton>> m_backButtonStack;
    const Engine::PointerInput* m_input = nullptr;
};

template <class T>
T* TarnUI::AddPanel(std::string_view templatePath) {
    Engine::Object* instance = AddPanelObject(templatePath);
    if (!instance) return nullptr;
    T* component = instance->template GetComponent<T>();
    if (!component) instance->DestroyImmediate();
    return component;
}

} // namespace Tarn
