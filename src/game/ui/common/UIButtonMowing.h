#pragma once
/// The game's standard button: a plump face on a darker lip. Pressed, the face shows its sunk
/// sprite, its pictures and labels shrink a little, darken and sink with it, and a soft "tok" plays;
/// let go, it springs back with a lighter "tik"; a click that does something adds its own note and
/// cuts the release sound short. Disabled, it greys out and ignores the pointer.

#include "engine/audio/Voice.h"
#include "engine/base/Color.h"
#include "engine/scene/Ref.h"
#include "framework/ui/UIButton.h"

#include <string>
#include <vector>

namespace Engine {
class Graphic;
class UIImage;
} // namespace Engine

namespace Game {

class UIButtonMowing : public Tarn::UIButton {
public:
    static constexpr Engine::Color DARKENED{0.9f, 0.9f, 0.9f, 1.f};
    static constexpr Engine::Color DISABLED{0.5f, 0.5f, 0.5f, 0.6f};
    static constexpr Engine::Color DISABLED_FEATURE{0.5f, 0.5f, 0.5f, 1.f};
    /// The outline of a disabled button's label: the cream of the interface, so the grey letters stay legible.
    static constexpr Engine::Color DISABLED_OUTLINE{1.f, 0.97f, 0.89f, 1.f};
    static constexpr float PRESSED_SCALE = 0.95f;
    static constexpr float PULSE_SECONDS = 0.5f;
    static constexpr float SHOW_SECONDS = 0.3f;
    static constexpr const char* SOUND_DOWN = "uiButtonDown";
    static constexpr const char* SOUND_UP = "uiButtonUp";
    static constexpr const char* SOUND_CLICK = "uiButtonClick";

    void OnPointerClick(Engine::PointerEventData& event) override;
    void OnPointerDown(Engine::PointerEventData& event) override;
    void OnPointerUp(Engine::PointerEventData& event) override;
    void Disable() override;
    void Enable() override;

    void SetPulsing(bool pulsing);
    /// Grows in from nothing when it was hidden; otherwise only settles at full size.
    void ShowButton();
    void HideButton();
    Engine::UIImage* Image();
    /// Runs the element's creation set-up ahead of time.
    void PreInit() { InitElement(); }
    /// The pressed and released faces alone, without a click: a chest slot presses its open-now button with it.
    void SetPressedState();
    void SetUnpressedState();

    void Fields(Engine::FieldVisitor& v) override;

protected:
    void InitElement() override;

private:
    static Engine::Vec3 FeaturePosition(const Engine::Graphic& feature);
    static void PlaceFeature(Engine::Graphic& feature, Engine::Vec3 position);

    std::vector<Engine::Ref<Engine::Graphic>> m_features;
    Engine::Color m_originalButtonColor = Engine::Colors::WHITE;
    std::vector<Engine::Vec3> m_originalScales;
    std::vector<Engine::Color> m_originalColors;
    std::vector<Engine::Color> m_originalOutlines;
    std::vector<Engine::Vec3> m_originalPositions;
    Engine::Ref<Engine::UIImage> m_image;
    std::string m_spriteUp;
    std::string m_spriteDown;
    /// How far the pictures and labels sink with the face when pressed, in interface units.
    float m_featureSink = 0.f;
    Engine::Voice m_buttonUpSound;
    bool m_setUp = false;
};

} // namespace Game
