#pragma once
// A game save on a fresh stored-settings file, shared with a feature manager the way the running game
// shares it, for fixtures of the features that keep records.

#include "framework/TempStore.h"
#include "framework/core/FeatureManager.h"
#include "framework/core/GameSave.h"
#include "framework/core/SharedFeatureKeys.h"

struct SavedFeatures {
    SavedFeatures() {
        save.Bind(&store.Store());
        features.SetSharedProperty(Tarn::SharedFeatureKeys::GAME_SAVE, &save);
    }
    TempStore store;
    Tarn::GameSave save;
    Tarn::FeatureManager features;
};
