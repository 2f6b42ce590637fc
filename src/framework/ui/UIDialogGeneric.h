#pragma once
/// The framework's message dialog: a title, a body and up to three labelled buttons. An empty label
/// hides its button; the flags of the request say which texts are terms to localise.

#include "framework/ui/UIDialogBase.h"

namespace Tarn {

class UIDialogGeneric : public UIDialogBase {
public:
    class UIDialogSetupGeneric final : public UIDialogManager::UIDialogSetupBase {
    public:
        explicit UIDialogSetupGeneric(std::string genericTemplate) : m_template(std::move(genericTemplate)) {}
        std::string body;
        std::string buttonYes;
        std::string buttonNo;
        std::string buttonOther;
        /// Carried for dialogs that draw a bar over their title; the generic one has none.
        bool showTopBar = false;

        UIDialogBase* CreateDialoge(UIDialogManager& manager) override;

    private:
        std::string m_template;
    };

    void SetUpDialog(UIDialogManager::UIDialogSetupBase& setup) override;

    void Fields(Engine::FieldVisitor& v) override;

private:
    Engine::Ref<Engine::Object> m_txtButton0;
    Engine::Ref<Engine::Object> m_txtButton1;
    Engine::Ref<Engine::Object> m_txtButton2;
    Engine::Ref<Engine::Object> m_body;
};

} // namespace Tarn
