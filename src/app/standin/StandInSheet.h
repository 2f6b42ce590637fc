#pragma once
/// The sheet a desktop stand-in shows where a phone would show its own screen: the leaderboard, the
/// saved-game picker, the review and share notices. A cream card over a dimmed game, with a title, a
/// line that says plainly what this stand-in is, an optional message, rows with an optional button
/// each, and a close button. It is a canvas of its own above everything, so it needs no game screen
/// to be up; it takes only the engine's pointer events.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <string>

namespace Engine {
class Object;
class Scene;
class UIText;
} // namespace Engine

namespace App {

class StandInSheet : public Engine::Component {
public:
    /// A new sheet from its template, or null (logged).
    static StandInSheet* Open(Engine::Scene& scene, const std::string& templatePath);

    void SetTitle(const std::string& text);
    void SetNotice(const std::string& text);
    void SetMessage(const std::string& text);
    void SetCloseLabel(const std::string& text);
    /// A row of the list; `onTap` (may be empty) runs when the row is tapped, `onButton` when its
    /// button is (no button without one).
    Engine::Object* AddRow(const std::string& left, const std::string& right, std::function<void()> onTap = {},
                           const std::string& buttonLabel = {}, std::function<void()> onButton = {});
    /// Shown instead of rows when there are none.
    void SetEmptyText(const std::string& text);
    /// Runs when the sheet is closed by its close button or the back key; not by Dismiss.
    void SetOnClose(std::function<void()> onClose) { m_onClose = std::move(onClose); }
    /// Closes it as the player would.
    void Close();
    /// Takes it away without the close callback.
    void Dismiss();
    size_t RowCount() const { return m_rowCount; }

    void Fields(Engine::FieldVisitor& v) override;

protected:
    void OnUpdate() override;

private:
    static void SetText(const Engine::Ref<Engine::UIText>& text, const std::string& value);

    Engine::Ref<Engine::UIText> m_title;
    Engine::Ref<Engine::UIText> m_notice;
    Engine::Ref<Engine::UIText> m_message;
    Engine::Ref<Engine::UIText> m_empty;
    Engine::Ref<Engine::Object> m_rows;
    Engine::Ref<Engine::Object> m_closeButton;
    Engine::Ref<Engine::UIText> m_closeLabel;
    std::string m_rowTemplate;
    std::string m_actionRowTemplate;
    std::function<void()> m_onClose;
    size_t m_rowCount = 0;
    bool m_closed = false;
};

} // namespace App
