/*
 * Builds a sheet from a template, lets the caller fill it through setters and AddRow, and takes it
 * away again. Open finds the component, wires the close button and blanks the optional texts, so a
 * caller sets just what it needs. A sheet ends either through Close, which runs the close
 * callback, or through Dismiss, which drops it; both destroy the sheet's object. The row count is
 * shared by AddRow and the empty text, so that the text gives way to rows.
 */
#include "app/standin/StandInSheet.h"

#include "engine/base/Log.h"
#include "engine/canvas/PointerListener.h"
#include "engine/canvas/UIText.h"
#include "engine/input/PointerInput.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Links.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "framework/core/TarnHost.h"

namespace App {

void StandInSheet::Fields(Engine::FieldVisitor& v) {
    Engine::LinkRef(v, "m_title", m_title);
    Engine::LinkRef(v, "m_notice", m_notice);
    Engine::LinkRef(v, "m_message", m_message);
    Engine::LinkRef(v, "m_empty", m_empty);
    Engine::LinkRef(v, "m_rows", m_rows);
    Engine::LinkRef(v, "m_closeButton", m_closeButton);
    Engine::LinkRef(v, "m_closeLabel", m_closeLabel);
    v.Field("m_rowTemplate", m_rowTemplate);
    v.Field("m_actionRowTemplate", m_actionRowTemplate);
}

StandInSheet* StandInSheet::Open(Engine::Scene& scene, const std::string& templatePath) {
    Engine::Object* object = Engine::Templates::Shared().Instantiate(scene, templatePath);
    StandInSheet* sheet = object ? object->GetComponent<StandInSheet>() : nullptr;
    if (!sheet) {
        Engine::Log::Errorf("Stand-in: no sheet could be made from {}", templatePath);
        // A template without this component has already put an object in the scene, and it would
        // stay there if it were not destroyed here.
        if (object) object->Destroy();
        return nullptr;
    }
    // The button is optional. A sheet without one can still be closed with the back key, through
    // OnUpdate.
    if (sheet->m_closeButton)
        if (auto* listener = sheet->m_closeButton->GetComponent<Engine::PointerListener>())
            listener->Click().Subscribe(*sheet, [sheet](Engine::PointerEventData&) { sheet->Close(); });
    // Hides both texts until a caller sets them, whatever the template has written in them.
    sheet->SetMessage("");
    sheet->SetEmptyText("");
    return sheet;
}

void StandInSheet::OnUpdate() {
    // The back key closes the sheet as its button does.
    const Tarn::TarnHost* host = GetScene().GetSystem<Tarn::TarnHost>();
    if (host && host->input && host->input->WentBackDown()) Close();
}

void StandInSheet::SetText(const Engine::Ref<Engine::UIText>& text, const std::string& value) {
    if (!text) return;
    text->SetText(value);
    // An empty value hides the whole text object, and a later value brings it back.
    text->GetObject().SetActive(!value.empty());
}

void StandInSheet::SetTitle(const std::string& text) {
    SetText(m_title, text);
}

void StandInSheet::SetNotice(const std::string& text) {
    SetText(m_notice, text);
}

void StandInSheet::SetMessage(const std::string& text) {
    SetText(m_message, text);
}

void StandInSheet::SetCloseLabel(const std::string& text) {
    SetText(m_closeLabel, text);
}

void StandInSheet::SetEmptyText(const std::string& text) {
    // Order does not matter to the caller: set before the rows, the text is blanked by the first
    // AddRow; set after them, it is replaced by an empty one.
    SetText(m_empty, m_rowCount == 0 ? text : std::string());
}

Engine::Object* StandInSheet::AddRow(const std::string& left, const std::string& right, std::function<void()> onTap,
                                     const std::string& buttonLabel, std::function<void()> onButton) {
    // A row with a button puts its second text under the first, clear of the button.
    const std::string& rowTemplate = onButton ? m_actionRowTemplate : m_rowTemplate;
    // Without a list or a template path no row is made and the count stays as it is, so the empty
    // text can still show.
    if (!m_rows || rowTemplate.empty()) return nullptr;
    Engine::Object* row = Engine::Templates::Shared().Instantiate(GetScene(), rowTemplate, m_rows.Get());
    if (!row) return nullptr;
    ++m_rowCount;
    SetEmptyText("");
    row->SetName("Row" + std::to_string(m_rowCount));
    auto setChildText = [row](const char* child, const std::string& value) {
        if (Engine::Object* o = row->FindPath(child))
            if (auto* text = o->GetComponent<Engine::UIText>()) text->SetText(value);
    };
    setChildText("Left", left);
    setChildText("Right", right);
    // A row without a tap action has its listener turned off instead of being left to take taps
    // that do nothing.
    if (auto* listener = row->GetComponent<Engine::PointerListener>()) {
        if (onTap)
            listener->Click().Subscribe(*this, [onTap](Engine::PointerEventData&) { onTap(); });
        else
            listener->SetEnabled(false);
    }
    // The label must be set before the button is renamed, because its path looks for a child
    // called "Button".
    if (Engine::Object* button = row->FindPath("Button")) {
        setChildText("Button/Label", buttonLabel);
        // Named after its label and row, so that each can be told apart ("Delete2").
        button->SetName(buttonLabel.empty() ? "Button" : buttonLabel + std::to_string(m_rowCount));
        if (onButton)
            if (auto* listener = button->GetComponent<Engine::PointerListener>())
                listener->Click().Subscribe(*this, [onButton](Engine::PointerEventData&) { onButton(); });
    }
    return row;
}

void StandInSheet::Close() {
    if (m_closed) return;
    // The callback is moved out first, as Dismiss clears the member. It then runs last, from the
    // local copy, after the sheet has been told to go.
    auto onClose = std::move(m_onClose);
    Dismiss();
    if (onClose) onClose();
}

void StandInSheet::Dismiss() {
    // Makes a later Close return at once, so a back key and a button press that arrive together
    // run the callback once.
    m_closed = true;
    m_onClose = nullptr;
    GetObject().Destroy();
}

} // namespace App
