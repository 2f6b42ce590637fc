#pragma once
/// The app-rating module's record: whether the player rated, declined or asked to be reminded.

#include "framework/core/StateSaveBase.h"

namespace Tarn {

class RatingData : public StateSaveBase {
public:
    enum class AppRatingState { RATED = 0, DONT_RATE = 1, REMIND_ME = 2 };
    static constexpr float UNDETERMINED = -1.f;

    void Fields(Engine::FieldVisitor& v) override {
        v.Field("state", state);
        v.Field("nextRatingPrompt", nextRatingPrompt);
    }

    AppRatingState state = AppRatingState::RATED;
    float nextRatingPrompt = UNDETERMINED; // in the module's own unit
};

} // namespace Tarn
