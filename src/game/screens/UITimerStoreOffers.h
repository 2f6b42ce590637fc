#pragma once
/// The shop's "new specials in 5h 12m" line: once a second, the time left until the daily specials
/// roll over, inside the authored sentence.

#include "framework/ui/UITimerText.h"

#include <string>

namespace Game {

class UITimerStoreOffers : public Tarn::UITimerText {
public:
    void UpdateTime() override;
    void Fields(Engine::FieldVisitor& v) override;

private:
    std::string m_baseTerm;
};

} // namespace Game
