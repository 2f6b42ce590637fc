/*
 * Runs the interface each frame in a fixed order: the back key, then the registered root elements,
 * then the removals asked for meanwhile. Buttons, elements and the waiting blocker are held
 * through Refs that turn empty when their target is destroyed, so each use tests them first.
 * Panels are made from templates under the screen canvas. The waiting blocker holds back the back
 * key while it is up, and hiding it hands over to the dialog queue.
 */
#include "framework/ui/TarnUI.h"

#include "engine/input/PointerInput.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Links.h"
#include "engine/scene/Scene.h"
#include "framework/core/GameTarn.h"
#include "framework/core/TarnHost.h"
#include "framework/ui/UIButton.h"
#include "framework/ui/UIDialogManager.h"

#include <algorithm>

namespace Tarn {

namespace {
constexpr const char* ON_UI_READY = "OnUIReady";
}

TarnUI::TarnUI() : m_dialogs(std::make_unique<UIDialogManager>(*this)) {}
// Defined here, where UIDialogManager is a complete type, as the unique_ptr needs that to delete
// it.
TarnUI::~TarnUI() = default;

void TarnUI::Fields(Engine::FieldVisitor& v) {
    Engine::LinkRef(v, "m_screenCanvas", m_screenCanvas);
    Engine::LinkRef(v, "m_worldCanvas", m_worldCanvas);
    v.Field("m_uiTimeScale", m_uiTimeScale);
    v.Field("m_dialogGeneric", m_dialogGeneric);
    v.Field("m_defaultWaitBlocker", m_defaultWaitBlocker);
    v.Field("m_consentDialogResource", m_consentDialogResource);
}

void TarnUI::Init() {
    // The dialogs come first, so that screen setup and the listeners of the ready event already
    // find the generic dialog set.
    m_dialogs->Init(m_dialogGeneric);
    SetupScreens();
    if (FeatureManager* features = GameTarn::FeatureManager()) features->BroadcastGameFeatureEvent(ON_UI_READY, this);
}

// ---- Back buttons ----

void TarnUI::RegisterBackButton(UIButton* button) {
    if (!button) return;
    // A panel shown twice registers twice; it still answers one back key, from the top.
    std::erase(m_backButtonStack, Engine::Ref<UIButton>(button));
    m_backButtonStack.emplace_back(button);
}

void TarnUI::UnregisterBackButton(UIButton* button) {
    if (!button) return;
    auto it = std::find(m_backButtonStack.begin(), m_backButtonStack.end(), Engine::Ref<UIButton>(button));
    // Erasing one entry is enough, since registering never leaves a button on the stack twice.
    if (it != m_backButtonStack.end()) m_backButtonStack.erase(it);
}

std::vector<UIButton*> TarnUI::BackButtons() const {
    std::vector<UIButton*> out;
    for (const auto& b : m_backButtonStack)
        if (b) out.push_back(b.Get());
    return out;
}

bool TarnUI::BackKeyWentDown() const {
    const Engine::PointerInput* input = m_input;
    // An input given through SetInput wins; otherwise the host's is looked up on each call and not
    // stored.
    if (!input)
        if (const TarnHost* host = GetScene().GetSystem<TarnHost>()) input = host->input;
    return input && input->WentBackDown();
}

void TarnUI::HandleBackKey() {
    // While a blocker is up or the ignore flag is set, the key press is dropped, not kept for
    // later.
    if (!BackKeyWentDown() || IsShowingWatingBlocker() || m_shouldIgnoreBackKey) return;
    // A destroyed button would swallow the key; it is dropped and the one below answers instead.
    while (!m_backButtonStack.empty() && !m_backButtonStack.back())
        m_backButtonStack.pop_back();
    if (!m_backButtonStack.empty()) {
        UIButton* button = m_backButtonStack.back().Get();
        Engine::PointerEventData event;
        Engine::Vec3 world = button->GetObject().Position();
        // The click is made up from the button's own position, as no pointer was involved.
        event.position = {world.x, world.y};
        // A disabled or non-interactive top button swallows the key: its panel is busy.
        if (button->IsButtonEnabled() && button->Interactable()) button->OnPointerClick(event);
        // A button on the stack uses up the key even when it was not clicked, so the quit question
        // cannot appear behind an open panel.
        return;
    }
    GameTarn* root = GameTarn::InstanceTarn();
    if (root && root->IsInExitState() && !m_dialogs->IsDialogUp()) {
        m_dialogs->ShowDialogYesNo(QUIT_TITLE, QUIT_MSG, [](DialogResult result) {
            // The answer comes later, so the game root is looked up again instead of being
            // captured.
            if (result == DialogResult::YES)
                if (GameTarn* game = GameTarn::InstanceTarn()) game->Quit();
        });
    }
}

// ---- Elements ----

void TarnUI::AddUIElement(UIElement& element) {
    m_uiElements.emplace_back(element);
}

void TarnUI::RemoveElement(UIElement& element) {
    // Only noted here; taking the element out at once would shift the list while UpdateElements
    // may be walking it.
    m_removedUiElements.emplace_back(element);
}

std::vector<UIElement*> TarnUI::RegisteredElements() const {
    std::vector<UIElement*> out;
    for (const auto& e : m_uiElements)
        if (e) out.push_back(e.Get());
    return out;
}

void TarnUI::UpdateUI() {
    HandleBackKey();
    UpdateElements();
    CleanupRemovedElements();
}

void TarnUI::UpdateElements() {
    // At a UI time scale of 0.5, an unscaled frame of 0.02 seconds advances the elements by 0.01.
    float dt = m_uiTimeScale * GetScene().Time().UnscaledDeltaTime();
    // From the last to the first, so a root that registers during the walk waits for the next frame.
    for (size_t i = m_uiElements.size(); i-- > 0;) {
        // UpdateElement can run code that shortens the list, for instance through a nested
        // UpdateUI, so the index is tested again.
        if (i >= m_uiElements.size()) continue;
        UIElement* element = m_uiElements[i].Get();
        if (element && element->IsActive()) element->UpdateElement(dt);
    }
}

void TarnUI::CleanupRemovedElements() {
    // A Ref to a destroyed element no longer names it, so dead entries are swept as well.
    std::erase_if(m_uiElements, [this](const Engine::Ref<UIElement>& e) {
        // The match is by element, so every entry of a removed one goes, even one added again in
        // the same frame.
        return !e || std::find(m_removedUiElements.begin(), m_removedUiElements.end(), e) != m_removedUiElements.end();
    });
    m_removedUiElements.clear();
}

// ---- Panels and the blocker ----

Engine::Object* TarnUI::AddPanelObject(std::string_view templatePath) {
    // Without a screen canvas the panel hangs under this component's own object.
    Engine::Object* parent = m_screenCanvas ? m_screenCanvas.Get() : &GetObject();
    Engine::Object* instance = Engine::Templates::Shared().Instantiate(GetScene(), templatePath, parent);
    if (!instance) return nullptr;
    // The last sibling is drawn over the others, which puts the new panel on top.
    instance->SetAsLastSibling();
    OnPanelAdded();
    return instance;
}

void TarnUI::ToggleHideUi() {
    if (m_screenCanvas) m_screenCanvas->SetActive(!m_screenCanvas->IsActiveSelf());
}

bool TarnUI::ShowWaitingBlocker(std::function<void()> onComplete, std::string variant,
                                std::optional<UIWaitingBlocker::TimeoutConfig> timeout) {
    if (IsShowingWatingBlocker()) return false;
    m_currentWaitingBlocker = AddPanel<UIWaitingBlocker>(variant.empty() ? m_defaultWaitBlocker : variant);
    if (!m_currentWaitingBlocker) return false;
    m_currentWaitingBlocker->Show(
        [onComplete = std::move(onComplete)](UIElement&) {
            if (onComplete) onComplete();
        },
        std::move(timeout));
    return true;
}

void TarnUI::HideWaitingBlocker(std::function<void()> onComplete) {
    UIWaitingBlocker* blocker = m_currentWaitingBlocker.Get();
    if (!blocker) {
        if (onComplete) onComplete();
        return;
    }
    // The hide can finish after this UI is gone, so the callback holds a Ref and tests it before
    // touching members.
    Engine::Ref<TarnUI> self(this);
    blocker->Hide([self, onComplete = std::move(onComplete)](UIElement& hidden) {
        if (onComplete) onComplete();
        hidden.GetObject().Destroy();
        if (!self) return;
        // Cleared before the dialog queue is called, so the blocker no longer counts as up when
        // the top dialog is shown.
        self->m_currentWaitingBlocker.Reset();
        self->m_dialogs->ShowTopDialog();
    });
}

} // namespace Tarn
