#pragma once
/// The game's side of the cloud save: it builds the cloud record from the live game, reads a downloaded
/// one, says whether the player has come far enough to upload, describes a record for the restore
/// prompt, and applies a downloaded record. A record that arrives mid-lawn waits until the game is back
/// on the idle home screen, so the mower is never moved out of a yard whose gate has shut behind it.

#include "framework/core/FeatureValue.h"
#include "framework/core/MergeType.h"

#include <memory>
#include <string>

namespace Tarn {
class FeatureManager;
class GameFeatureArgs;
} // namespace Tarn

namespace Game {

class CloudSaveDataMowing;
class Game;

class GameCloudSave final {
public:
    static constexpr int FIRST_CLOUD_STREET = 3;
    static constexpr const char* TERM_STREETS = "GAME/STREETS_MOWED_PLURAL";
    static constexpr const char* TERM_RESTORE_BODY = "GAME/CLOUDSAVE_RESTORE_BODY";
    static constexpr const char* TERM_SAVE_DATE = "GAME/CLOUDSAVE_FILE_DESCRIPTION_SAVE_DATE";
    static constexpr const char* UNKNOWN = "UNKNOWN";
    static constexpr const char* WRONG_RECORD = "OnApplyNewCloudData called, but the supplied cloudSave was either "
                                                "null or not an instance of CloudSaveDataMowing";

    explicit GameCloudSave(Game& game) : m_game(game) {}
    ~GameCloudSave();

    /// The two description queries the restore prompt asks.
    void RegisterQueries(Tarn::FeatureManager& features);

    Tarn::FeatureValue BuildCloudSaveData(const Tarn::GameFeatureArgs* args) const;
    Tarn::FeatureValue SerialiseCloudSaveData(const Tarn::GameFeatureArgs* args) const;
    bool ShouldAllowCloudSave() const;
    std::string GetProgressDescription(const Tarn::GameFeatureArgs* args) const;
    std::string GetCloudSaveBody(const Tarn::GameFeatureArgs* args) const;

    /// Takes a downloaded record; it is applied at once on the idle home screen, else once the game gets there.
    void OnApplyNewCloudData(const Tarn::GameFeatureArgs& args);
    /// Each frame: applies a waiting record once the home screen is idle.
    void Update();
    bool HasWaitingRecord() const { return m_waiting != nullptr; }

private:
    bool CanApplyNow() const;
    void Apply(const CloudSaveDataMowing& record, Tarn::MergeType merge);
    void TakeProgress(const CloudSaveDataMowing& record);
    void PlaceMowerAtHome();

    Game& m_game;
    std::shared_ptr<CloudSaveDataMowing> m_waiting;
    Tarn::MergeType m_waitingMerge = Tarn::MergeType::REPLACE;
};

} // namespace Game
