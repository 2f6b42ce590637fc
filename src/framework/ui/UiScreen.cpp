/*
 * Drives a screen through its life: InitScreen sets up the canvas and leaves it switched off, Show
 * turns it on and plays the SHOWN state, and Hide plays HIDDEN and then destroys the object or
 * turns the canvas off. The canvas switch doubles as the record of whether the screen is showing.
 * Input is opened only at the end of a show and closed at the start of a hide, so taps do not land
 * during either animation.
 */
#include "framework/ui/UiScreen.h"

#include "engine/base/Log.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "framework/core/GameTarn.h"

namespace Tarn {

void UiScreen::Fields(Engine::FieldVisitor& v) {
    UIElement::Fields(v);
    Engine::LinkRef(v, "m_canvas", m_canvas);
    Engine::LinkRef(v, "m_canvasScaler", m_canvasScaler);
    Engine::LinkRef(v, "m_canvasGroup", m_canvasGroup);
    v.Field("m_renderMode", m_renderMode);
    v.Field("m_sortingLayer", m_sortingLayer);
    v.Field("m_sortingOrder", m_sortingOrder);
    v.Field("m_destroyOnHide", m_destroyOnHide);
    v.Field("m_matchWidthOrHeight", m_matchWidthOrHeight);
}

void UiScreen::InitScreen() {
    InitScreen(GetObject().Name());
}

void UiScreen::InitScreen(std::string id) {
    m_id = std::move(id);
    GetObject().SetName(m_id);
    if (m_canvas) {
        m_canvas->SetMode(m_renderMode);
        GameTarn* game = GameTarn::InstanceTarn();
        m_canvas->SetCamera(game ? game->GetUICamera() : nullptr);
        m_canvas->SetPlaneDistance(PLANE_DISTANCE);
        // An empty name leaves the canvas on the sorting layer it already has.
        if (!m_sortingLayer.empty()) m_canvas->SetSortingLayerName(m_sortingLayer);
        m_canvas->SetSortingOrder(m_sortingOrder);
        // Taken once, after mode, camera and plane distance are set; ScreenRect returns this
        // stored copy and does not follow later changes of size.
        if (Engine::RectTransform* rect = Engine::RectTransform::Of(m_canvas->GetObject())) m_rect = rect->GetRect();
    }
    if (m_canvasScaler) {
        m_canvasScaler->SetReferenceResolution({REFERENCE_WIDTH, REFERENCE_HEIGHT});
        m_canvasScaler->SetMatchWidthOrHeight(m_matchWidthOrHeight);
    }
    SetInteractive(false);
    if (m_canvas) m_canvas->SetEnabled(false);
}

// A repeated call is only warned about and then carried out. The canvas must go on before the
// state is set, because IsActive is false while it is off and the UI root would not advance the
// animation.
void UiScreen::Show(UIElementEventCallback onComplete) {
    if (IsShowing())
        Engine::Log::Warningf("Warning! Trying to show '{} more than once. This can cause issues with registering "
                              "callbacks. Please fix.",
                              GetObject().Name());
    if (m_canvas) m_canvas->SetEnabled(true);
    SetState(UIElementStateDefines::SHOWN(), [this, onComplete](UIElement& element) {
        SetInteractive(true);
        if (onComplete) onComplete(element);
    });
}

void UiScreen::Hide(UIElementEventCallback onComplete) {
    SetInteractive(false);
    SetState(UIElementStateDefines::HIDDEN(), [this, onComplete](UIElement& element) {
        // The callback runs before the object is destroyed or its canvas switched off, so it can
        // still use the element. m_destroyOnHide is read after it, so the callback can still
        // change that choice.
        if (onComplete) onComplete(element);
        if (m_destroyOnHide)
            GetObject().Destroy();
        else if (m_canvas)
            m_canvas->SetEnabled(false);
    });
}

// An empty function is replaced by one that does nothing, so m_onComplete can be called without a
// test.
void UiScreen::SetupCompletionAction(std::function<void()> onComplete) {
    m_onComplete = onComplete ? std::move(onComplete) : [] {};
}

void UiScreen::TransitionTo(UiScreen& screen, std::function<void()> midpointAction,
                            std::function<void()> completeAction) {
    // The target may be gone by the time the hide has played, so it is held as a Ref and tested
    // then. In that case midpointAction has run, but completeAction does not.
    Engine::Ref<UiScreen> next(&screen);
    Hide([next, midpointAction, completeAction](UIElement&) {
        if (midpointAction) midpointAction();
        if (!next) return;
        next->Show([completeAction](UIElement&) {
            if (completeAction) completeAction();
        });
    });
}

// A screen without a canvas counts as not showing, and so as not active either.
bool UiScreen::IsShowing() const {
    return m_canvas && m_canvas->IsEnabled();
}

bool UiScreen::IsActive() const {
    return IsShowing() && UIElement::IsActive();
}

void UiScreen::SetInteractive(bool interactive) {
    if (m_canvasGroup) m_canvasGroup->SetBlocksRaycasts(interactive);
}

bool UiScreen::IsInteractive() const {
    return m_canvasGroup && m_canvasGroup->BlocksRaycasts();
}

bool UiScreen::IsOverlay() const {
    return m_renderMode == Engine::CanvasMode::ScreenOverlay;
}

bool UiScreen::RequireBoundElement(const Engine::Component* element, const std::string& fieldName) const {
    if (element) return true;
    Engine::Log::Errorf("Required UIElement field {} has not been bound on the UiScreen {}. Check the inspector and "
                        "make sure a valid element has been assigned to the field.",
                        fieldName, GetObject().Name());
    return false;
}

} // namespace Tarn
