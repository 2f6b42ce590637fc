#pragma once
/// A dialog of a title and a body, from the template "Ui/uiDialogNotifications".

#include "framework/ui/UIDialogSetupCustom.h"

namespace Tarn {

class UIDialogNotifications : public UIDialogBase {
public:
    static constexpr const char* Resource = "Ui/uiDialogNotifications";

    class Setup final : public UIDialogSetupCustom<UIDialogNotifications> {
    public:
        Setup() { customDialog = Resource; }
        std::string body;
    };

    void SetUpDialog(UIDialogManager::UIDialogSetupBase& setup) override;
    /// Shows a non-empty body, localised when the flags say so.
    void SetBodyText(const std::string& body, bool localise);

    void Fields(Engine::FieldVisitor& v) override;

private:
    Engine::Ref<Engine::Object> m_body;
};

} // namespace Tarn
