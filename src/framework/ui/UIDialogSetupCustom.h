#pragma once
/// A request for a dialog of its own template, named by resource path. Game dialogs derive it with
/// their own dialog type and fields.

#include "framework/core/Logging.h"
#include "framework/ui/TarnUI.h"
#include "framework/ui/UIDialogBase.h"
#include "framework/ui/UIDialogManager.h"

#include <string>

namespace Tarn {

template <class T>
class UIDialogSetupCustom : public UIDialogManager::UIDialogSetupBase {
public:
    std::string customDialog;

    UIDialogBase* CreateDialoge(UIDialogManager& manager) override {
        T* dialog = LoadCustomDialog(manager, customDialog);
        if (!dialog) return nullptr;
        dialog->SetSetup(shared_from_this());
        dialog->SetUpDialog(*this);
        return dialog;
    }

    static T* LoadCustomDialog(UIDialogManager& manager, const std::string& resourceId) {
        T* dialog = resourceId.empty() ? nullptr : manager.UI().template AddPanel<T>(resourceId);
        if (dialog) {
            dialog->InitDialog(manager);
            return dialog;
        }
        Logging::LogError("Missing custom dialog " +
                          (resourceId.empty() ? std::string("EMPTY_STRING_GIVEN") : resourceId));
        return nullptr;
    }
};

using UIDialogSetupCustomDefault = UIDialogSetupCustom<UIDialogBase>;

} // namespace Tarn
