#pragma once
/// The switches that tune the first-time experience and when adverts start. The defaults stand until the
/// remote value of "game_flow" (or the root template) replaces them field by field.

#include "features/remoteconfig/RemoteConfigData.h"

namespace Game {

class GameFlowTesting : public Tarn::RemoteConfigData {
public:
    static constexpr const char* REMOTE_KEY = "game_flow";

    bool ShowIntro() const { return intro; }
    bool ShowLevelUps() const { return levelUps; }
    bool ShowLetters() const { return letters; }
    int MinYardsForAdsStart() const { return adsStartYards; }
    int MinYardsForRewardedAdsStart() const { return adsStartYardsRewarded; }
    int NumShortStreets() const { return numShortStreets; }
    bool ZeroTurn() const { return zeroTurn; }

    void Fields(Engine::FieldVisitor& v) override {
        v.Field("intro", intro);
        v.Field("levelUps", levelUps);
        v.Field("letters", letters);
        v.Field("adsStartYards", adsStartYards);
        v.Field("adsStartYardsRewarded", adsStartYardsRewarded);
        v.Field("numShortStreets", numShortStreets);
        v.Field("zeroTurn", zeroTurn);
        v.Field("showCloudleaperPromo", showCloudleaperPromo);
    }

    bool intro = true;
    bool levelUps = true;
    bool letters = true;
    int32_t adsStartYards = 12;
    int32_t adsStartYardsRewarded = 7;
    int32_t numShortStreets = 3;
    bool zeroTurn = true;
    bool showCloudleaperPromo = false;

protected:
    std::string RemoteConfigKey() const override { return REMOTE_KEY; }
};

} // namespace Game
