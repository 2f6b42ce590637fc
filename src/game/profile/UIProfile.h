#pragma once
/// The profile book, opened from the home screen: the player's membership card at the top, tabs along the
/// edge and one page per tab: the statistics, our other games, and one album page per critter collection.
/// Each opening makes a fresh album page and each closing releases it; the tab last looked at stays the
/// current one between openings.

#include "engine/scene/Ref.h"
#include "game/ui/common/UIPanel.h"

#include <array>
#include <string>
#include <vector>

namespace Engine {
class Object;
class RectTransform;
class UIImage;
class UIText;
} // namespace Engine

namespace Game {

class GameStateHome;
class UICollectionPage;
class UIProfileTab;
class UIProgress;

class UIProfile : public UIPanel {
public:
    static constexpr const char* OPEN_SOUND = "openBook";
    static constexpr const char* PAGE_SOUND = "pageTurn";
    static constexpr const char* COLLECTION_PAGE_RESOURCE = "collectionPage";
    static constexpr const char* PAGE_STATS = "stats";
    static constexpr const char* PAGE_MORE_GAMES = "moregames";
    static constexpr const char* SKU_GOOGLE = "google";
    static constexpr const char* SKU_IOS = "ios";
    static constexpr const char* GPGS_ICON = "gpgs";
    static constexpr const char* GAME_CENTER_ICON = "gameCenter";
    static constexpr int EVENT_COUNT = 5;
    /// Our other games in the order of their logos and store links.
    enum PromotedGame { REEF_RUNNER = 0, VAULT_BIRD = 1, CLOUD_LEAPER = 2, PROMOTED_GAME_COUNT = 3 };

    /// What the statistics page tells, gathered from the player's record, the inventory and the statistics.
    struct Stats {
        int currentStreet = 0;
        int numLevelsCompleted = 0;
        float grassCut = 0.f;
        int ownedParts = 0;
        std::array<int, EVENT_COUNT> eventOwned{};
        std::array<float, EVENT_COUNT> eventProportion{};
        int regularParts = 0;
        int secretParts = 0;
        int ownedCritters = 0;
        int numPicturesCompleted = 0;
        float fastestLawn = 0.f;
        float bestStreak = 0.f;
    };
    static std::string GetStatsString(const Stats& stats);
    /// The running game's figures.
    static Stats GatherStats();

    void Init() override;
    float ShowPanel(bool animate = true) override;
    float HidePanel(bool animate = true) override;
    void CleanUp();
    void EnableTabs(bool enable);
    void SetPanel(const std::string& page);
    void ShowProgress();
    void HideProgress();
    void ShowStats();
    void HideStats();
    std::string GetStatsString() const { return GetStatsString(GatherStats()); }
    void InitGameServicesButton();
    void OnTapGameServices();
    void OnTapTab(UIProfileTab& tab);
    void OnTapDone();
    void OnTapReefRunner() { OpenPromotedGame(REEF_RUNNER); }
    void OnTapVaultBird() { OpenPromotedGame(VAULT_BIRD); }
    void OnTapCloudLeaper() { OpenPromotedGame(CLOUD_LEAPER); }

    UIProfileTab* CurrentTab() const;
    UICollectionPage* CollectionPage() const;
    UIProgress* Progress() const;
    const std::vector<Engine::Ref<UIProfileTab>>& Tabs() const { return m_pages; }

    void Fields(Engine::FieldVisitor& v) override;

private:
    void OpenPromotedGame(PromotedGame game);
    void TintPage(const std::string& page);

    Engine::Ref<Engine::RectTransform> m_progressHolder;
    Engine::Ref<Engine::UIImage> m_pageBorder;
    Engine::Ref<Engine::UIImage> m_pageBacking;
    std::vector<Engine::Ref<UIProfileTab>> m_pages;
    Engine::Ref<Engine::Object> m_statsHolder;
    Engine::Ref<Engine::Object> m_moreGamesHolder;
    Engine::Ref<Engine::UIText> m_statsText;
    Engine::Ref<Engine::UIImage> m_logoVaultBird;
    Engine::Ref<Engine::UIImage> m_logoReefRunner;
    Engine::Ref<Engine::UIImage> m_logoCloudLeaper;
    Engine::Ref<UIButtonMowing> m_gameServicesButton;
    /// The close button, which the album page also disables during a reveal.
    Engine::Ref<UIButtonMowing> m_doneButton;
    /// The store pages of our other games, in PromotedGame order; empty ones open nothing.
    std::vector<std::string> m_storeLinks;

    Engine::Ref<UICollectionPage> m_collectionPage;
    Engine::Ref<UIProgress> m_progress;
    Engine::Ref<UIProfileTab> m_currentTab;
    int m_openings = 0;
};

} // namespace Game
