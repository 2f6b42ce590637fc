#include "framework/ui/UIElementState.h"

#include <map>
#include <memory>

namespace Tarn {

const UIElementState& UIElementStateDefines::Get(const char* key) {
    // Made once on first use and handed out by reference, so every caller shares one object.
    static std::map<std::string, std::unique_ptr<UIElementState>, std::less<>> s_states;
    auto it = s_states.find(key);
    if (it == s_states.end()) it = s_states.emplace(key, std::make_unique<UIElementState>(key)).first;
    return *it->second;
}

} // namespace Tarn
