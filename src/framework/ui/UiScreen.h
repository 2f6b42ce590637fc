#pragma once
/// A full-screen canvas element of the framework: it fits its canvas to the device (720 x 1280
/// scaled with the screen), shows and hides itself through the SHOWN and HIDDEN states, takes no
/// input until it is fully shown, and can hand over to another screen. A hidden screen is destroyed
/// unless told to stay, when its canvas only switches off.

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/scene/Ref.h"
#include "framework/ui/UIElement.h"

#include <functional>
#include <string>

namespace Tarn {

class UiScreen : public UIElement {
public:
    static constexpr float REFERENCE_WIDTH = 720.f;
    static constexpr float REFERENCE_HEIGHT = 1280.f;
    static constexpr float PLANE_DISTANCE = 1.f;

    virtual void InitScreen(std::string id);
    /// Named after its object.
    virtual void InitScreen();
    virtual void Show(UIElementEventCallback onComplete = {});
    virtual void Hide(UIElementEventCallback onComplete = {});
    virtual void SetupCompletionAction(std::function<void()> onComplete);

    /// Hides this screen, runs `midpointAction`, shows `screen`, and runs `completeAction` once it is shown.
    void TransitionTo(UiScreen& screen, std::function<void()> midpointAction = {},
                      std::function<void()> completeAction = {});
    bool IsShowing() const;
    /// The UI root advances a screen only while its canvas is on.
    bool IsActive() const override;
    void SetInteractive(bool interactive);
    bool IsInteractive() const;
    bool HasCanvasGroup() const { return static_cast<bool>(m_canvasGroup); }
    bool IsOverlay() const;
    Engine::Rect ScreenRect() const { return m_rect; }
    const std::string& Id() const { return m_id; }
    void SetDestroyOnHide(bool destroy) { m_destroyOnHide = destroy; }
    /// False, with a line in the log that names the field, when the element is missing.
    bool RequireBoundElement(const Engine::Component* element, const std::string& fieldName) const;

    void Fields(Engine::FieldVisitor& v) override;

protected:
    std::function<void()> m_onComplete = [] {};

private:
    Engine::Ref<Engine::Canvas> m_canvas;
    Engine::Ref<Engine::CanvasScaler> m_canvasScaler;
    Engine::Ref<Engine::CanvasGroup> m_canvasGroup;
    Engine::CanvasMode m_renderMode = Engine::CanvasMode::ScreenCamera;
    std::string m_sortingLayer;
    int m_sortingOrder = 0;
    bool m_destroyOnHide = true;
    float m_matchWidthOrHeight = 1.f;
    std::string m_id;
    Engine::Rect m_rect{0.f, 0.f, 0.f, 0.f};
};

} // namespace Tarn
