/*
 * Answers the critters' questions and requests by forwarding them to the running game. Nearly
 * every call looks the game, mower or mowing state up afresh, so no pointer to them outlives a
 * change of level or state; when one is absent, queries return a neutral value and actions do
 * nothing. The collection record is the exception, loaded on first use and then kept.
 * CritterHost::Get decides whether this host or an installed one is used.
 */
#include "game/world/critters/CritterHost.h"

#include "framework/core/GameSave.h"
#include "framework/core/StatsFeature.h"
#include "game/flow/Game.h"
#include "game/flow/GameDefines.h"
#include "game/flow/GameStateMowing.h"
#include "game/lawn/Level.h"
#include "game/lawn/Mower.h"
#include "game/lawn/Rider.h"
#include "game/screens/UI.h"
#include "game/world/StreetDefinition.h"
#include "game/world/critters/CollectionManager.h"
#include "game/world/critters/CritterBase.h"

#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/tweens/Tweens.h"

namespace Game {

namespace {

constexpr const char* COLLECTION_ASSET = "collectionManager";

/// The running game as the critters' host.
class GameCritterHost final : public CritterHost {
public:
    Level* CurrentLevel() const override {
        const Game* game = Game::Instance();
        return game ? game->GetLevel() : nullptr;
    }
    bool IsMowing() const override {
        const Game* game = Game::Instance();
        return game && game->CurrentStateId() == "mowing";
    }
    bool IsPaused() const override {
        const Game* game = Game::Instance();
        return game && game->IsPaused();
    }
    bool IsCritterSelectorVisible() const override {
        const GameStateMowing* mowing = Mowing();
        // Hidden during a pause even if the mowing state would show it.
        return mowing && mowing->IsCritterSelectorVisible() && !IsPaused();
    }
    bool HasMower() const override { return Mower() != nullptr; }
    Engine::Vec3 MowerPosition() const override {
        const ::Game::Mower* mower = Mower();
        // Without a mower this is the origin, which is also a valid position, so callers need
        // HasMower to tell the two apart.
        return mower ? mower->GetObject().Position() : Engine::Vec3(0.f);
    }
    bool IsOnScreen(Engine::Vec3 world) const override {
        const GameCamera* camera = Game::Instance() ? Game::GetCamera() : nullptr;
        return camera && camera->IsOnScreen(world);
    }
    Engine::Object* RiderObject() const override {
        // The full qualification is needed: inside this class Mower names the helper function, and
        // inside the namespace a plain Game names the class.
        const ::Game::Mower* mower = Mower();
        const Rider* rider = mower ? mower->GetRider() : nullptr;
        return rider ? &rider->GetObject() : nullptr;
    }
    void LookAt(Engine::Object& target) override {
        // The request is dropped when there is no mower.
        if (::Game::Mower* mower = Mower()) mower->SetLookAtTarget(&target, false);
    }
    void PlaySound(std::string_view group, float volume) override {
        if (Game* game = Game::Instance()) {
            Engine::PlayOptions options;
            options.volume = volume;
            game->PlaySound(group, options);
        }
    }
    void SpawnParticle(std::string_view name, Engine::Vec3 position, float scale) override {
        Game* game = Game::Instance();
        if (!game) return;
        const std::string path(name);
        // A name without a template goes to the game's own particle spawner, which is given no
        // scale; only templates are resized by the scale argument.
        if (!Engine::Templates::Shared().Exists(path)) {
            game->SpawnParticle(name, position);
            return;
        }
        if (Engine::Object* effect = Engine::Templates::Shared().Instantiate(game->GetScene(), path)) {
            effect->SetPosition(position);
            effect->SetLocalScale(Engine::Vec3(scale));
            // A one-shot effect: gone once it has played.
            game->GetScene().Tweens().DelayedCall(*effect, EFFECT_SECONDS, [effect] { effect->Destroy(); });
        }
    }
    TapEvent* DownTappable() override {
        InputControlLegacy* input = Game::InputMan();
        // Points into the input control, which keeps ownership of the event.
        return input ? &input->OnDownTappable() : nullptr;
    }
    const CollectionManager* Collection() const override {
        // Loading is tried once. On failure the error is logged and the manager is kept as it
        // stands, so later calls neither retry nor return null.
        if (!m_collection) {
            m_collection = std::make_unique<CollectionManager>();
            std::string error;
            if (!Engine::Resources::Shared().LoadRecord(COLLECTION_ASSET, *m_collection, &error))
                Engine::Log::Error("Critters: " + error);
        }
        return m_collection.get();
    }
    InventoryLawnMower* Inventory() const override { return Game::Inventory(); }

    void ShowCritterTutorial(Engine::Object& critter) override {
        if (UI* ui = UI::Get()) ui->ShowCritterTutorial(critter);
    }
    void TappedCritter(CritterBase& critter) override {
        if (GameStateMowing* mowing = Mowing()) mowing->TappedCritter(critter);
    }
    bool TappedHiddenObject(HiddenObject& object, float delay) override {
        GameStateMowing* mowing = Mowing();
        // Without a mowing state the tap is refused.
        return mowing && mowing->OnTappedHiddenObject(object, delay);
    }

    YardChoice CritterChoiceFor(const Level& level) const override {
        YardChoice choice;
        Game* game = Game::Instance();
        // Without player data the caller gets the defaults: seed 0 and every flag false.
        if (!game || !game->HasPlayerData()) return choice;
        const ::Game::PlayerData& player = game->GetPlayerData();
        const LevelPlan& plan = level.Plan();
        choice.streetNumber = plan.streetNumber;
        // The seed depends only on house, street and game seed, so a yard gives the same one on
        // each visit: house 12 on street 3 with game seed 100 gives 115.
        choice.seed = plan.houseNum + game->GameSeed() + plan.streetNumber;
        // The special spawn stays false unless a street manager and a current street both exist.
        if (const StreetManager* streets = Game::Streets())
            if (const StreetDefinition* street = streets->CurrentStreetDefinition())
                choice.doSpecialSpawn = street->IsSpecialCritterSpawn(plan.houseNum);
        choice.crittersSpotted = player.IsCritterSpottedOnCurrentLevel();
        choice.hiddenObjectSpotted = player.IsHiddenObjectsSpottedOnCurrentLevel();
        return choice;
    }
    std::string GetSavedString(const std::string& key) const override {
        const Tarn::GameSave* save = Game::Save();
        // With no save this returns an empty string, and SetSavedString drops its value.
        return save ? save->GetStringValue(key) : std::string();
    }
    void SetSavedString(const std::string& key, const std::string& value) override {
        if (Tarn::GameSave* save = Game::Save()) save->SetStringValue(key, value);
    }
    float GetStat(const std::string& key) const override {
        const Tarn::StatsFeature* stats = Game::GetFeature<Tarn::StatsFeature>();
        return stats ? stats->GetStatPersistent(key) : 0.f;
    }
    void SetStat(const std::string& key, float value) override {
        if (Tarn::StatsFeature* stats = Game::GetFeature<Tarn::StatsFeature>()) stats->SetStat(key, value, true);
    }
    int PlayerRank() const override {
        Game* game = Game::Instance();
        // Rank 0 also stands for a game or player data that isn't there yet.
        return game && game->HasPlayerData() ? game->GetPlayerData().GetCurrentProgress().rank : 0;
    }

private:
    static constexpr float EFFECT_SECONDS = 3.f;

    // Callers must check for null, as there may be no game, no state machine or no mowing state.
    static GameStateMowing* Mowing() {
        GameStateMachine* states = Game::Instance() ? Game::State() : nullptr;
        return states ? states->GetCurrentState<GameStateMowing>() : nullptr;
    }

    static ::Game::Mower* Mower() {
        const Game* game = Game::Instance();
        return game ? game->GetMower() : nullptr;
    }

    // Mutable because the const getter Collection fills it on first use.
    mutable std::unique_ptr<CollectionManager> m_collection;
};

CritterHost* s_installed = nullptr;

} // namespace

CritterHost* CritterHost::Get() {
    // An installed host wins even while a game is running, and works without one.
    if (s_installed) return s_installed;
    if (!Game::Instance()) return nullptr;
    // Built on the first call that finds a game and kept until the program ends, together with its
    // loaded collection. The check above still runs each time, so Get returns null again once the
    // game is gone.
    static GameCritterHost s_game;
    return &s_game;
}

void CritterHost::Install(CritterHost* host) {
    // The previous host is overwritten, not remembered, so nested installs do not unwind by
    // themselves.
    s_installed = host;
}

} // namespace Game
