/*
 * Reads the feature from the manager's shared properties; without a manager the answer is null.
 */
#include "framework/ui/ConsentPrompts.h"

#include "framework/core/FeatureManager.h"

namespace Tarn {

ConsentPrompts* ConsentPrompts::Find(const FeatureManager* features) {
    ConsentPrompts* prompts = nullptr;
    if (features) features->GetSharedProperty<ConsentPrompts*>(SHARED_PROPERTY, prompts);
    return prompts;
}

} // namespace Tarn
