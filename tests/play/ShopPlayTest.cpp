// The shop in the running game, by taps where its buttons stand: in from the home screen, a chest special
// bought for coins and opened, the no-ads product bought through the store and the adverts gone, and out
// again by the back key. Also the daily reel's doubling offer, which must be on screen to be taken.

#include "engine/canvas/Canvas.h"
#include "engine/canvas/PointerEventSystem.h"
#include "engine/canvas/PointerHandler.h"
#include "engine/canvas/Selectable.h"
#include "engine/render/Image.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "features/ads/AdProviderFeature.h"
#include "game/economy/CatalogItemDefinition.h"
#include "game/economy/OfferManager.h"
#include "game/economy/StoreSpecials.h"
#include "game/screens/UIDailyReward.h"
#include "game/screens/UIShop.h"
#include "game/screens/UIShopSpecialButton.h"
#include "game/screens/UIShopSpecialChestButton.h"

#include "GamePlayFixture.h"
#include "TestPaths.h"

namespace {

class ShopPlay : public PlayTest::GamePlay {
protected:
    ShopPlay() : GamePlay("shop") {}

    void RunSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.f); ++i) {
            m_script.Feed(m_app->Input());
            m_app->Tick();
        }
    }
    /// Where a tap on something of that name would land on it now, as the driver finds it: a shown, clickable
    /// element that the pointer's hit test reaches at its centre.
    std::optional<Engine::Vec2> TapPoint(const std::string& name) {
        Engine::Scene& scene = m_app->GetScene();
        auto* events = scene.GetSystem<Engine::PointerEventSystem>();
        if (!events) return std::nullopt;
        for (Engine::Canvas* canvas : Engine::Canvas::EnabledCanvases(scene))
            for (Engine::Component* c : canvas->GetObject().GetComponentsInChildren<Engine::Component>()) {
                auto* handler = dynamic_cast<Engine::PointerHandler*>(c);
                if (!handler || !c->IsActiveAndEnabled() || c->GetObject().Name() != name) continue;
                if (!(handler->HandledPointerEvents() & Engine::POINTER_CLICK)) continue;
                if (auto* s = dynamic_cast<Engine::Selectable*>(c); s && !s->IsInteractable()) continue;
                Engine::Object& o = c->GetObject();
                Engine::RectTransform* rect = Engine::RectTransform::Of(o);
                Engine::Canvas* own = Engine::Canvas::Containing(o);
                if (!rect || !own) continue;
                const Engine::Rect r = rect->GetRect();
                const Engine::Vec2 at = rect->LocalToScreenPoint(r.Min() + r.Size() * 0.5f, own->EventCamera());
                Engine::Object* hit = events->HitAt(at);
                if (!hit || (hit != &o && !hit->IsChildOf(o))) continue;
                return Engine::Vec2(at.x, static_cast<float>(PlayTest::SCREEN.y) - at.y);
            }
        return std::nullopt;
    }
    bool Reachable(const std::string& name) { return TapPoint(name).has_value(); }
    void Save(const std::string& file) {
        std::string error;
        if (!m_context) m_context = Engine::RenderContext::Create(&error);
        ASSERT_TRUE(m_context) << error;
        if (!m_renderer) m_renderer = std::make_unique<Engine::Renderer>();
        Engine::Canvas::ForceUpdateCanvases(m_app->GetScene());
        Engine::RenderTarget target({PlayTest::SCREEN.x, PlayTest::SCREEN.y, true, 1});
        m_renderer->Render(m_app->GetScene(), &target);
        std::filesystem::create_directories(TestEnv::BuildDir() / "preview");
        target.ReadPixels().SavePng((TestEnv::BuildDir() / "preview" / file).string());
    }
    /// A dialog's buttons answer once its show has played.
    void TapWhenUp(const std::string& name) {
        ASSERT_TRUE(RunUntil([&] { return Reachable(name); })) << name << " never came";
        RunSeconds(0.6f);
        Tap(name);
    }
    void Tap(const std::string& name) {
        auto at = TapPoint(name);
        ASSERT_TRUE(at.has_value()) << name << " cannot be reached";
        m_script.Tap(*at);
        RunSeconds(0.5f);
    }

    Game::GameStateHome* Home() const { return Game::Game::State()->GetCurrentState<Game::GameStateHome>(); }
    Game::UIShop* Shop() const { return Game::UI::Get()->Shop(); }
    /// In from the idle home screen by the Shop button.
    void OpenShop() {
        ASSERT_TRUE(RunUntil([&] { return IdleAtHome() && !Game::UI::Get()->IsTransitioning(); }));
        Tap("Shop");
        ASSERT_TRUE(RunUntil([&] { return Shop()->IsShowing() && !Game::UI::Get()->IsTransitioning(); }));
        ASSERT_EQ(Home()->SubState(), Game::GameStateHome::SUB_STATE_SHOP);
    }
    /// Scrolls the shop down to its foot.
    void ScrollDown() {
        m_script.Drag({360.f, 1100.f}, {360.f, 200.f});
        RunSeconds(1.5f);
    }

    std::unique_ptr<Engine::RenderContext> m_context;
    std::unique_ptr<Engine::Renderer> m_renderer;
};

} // namespace

TEST_F(ShopPlay, TheDailyDoublingOfferIsOnScreenAndTakesATap) {
    PlayOneLawn();
    Game::UIDailyReward* reel = Game::UIDailyReward::Get();
    ASSERT_NE(reel, nullptr);
    reel->ShowPanel(false);
    // Declined: nothing doubled. Accepted: the advert plays to its end and the prize doubles.
    for (bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "accept" : "decline");
        bool doubled = false;
        Engine::RoutineHandle offer = reel->StartRoutine(reel->ShowRewardedOfferDouble(&doubled));
        RunSeconds(0.6f);
        if (!accept) Save("daily-doubler.png");
        ASSERT_TRUE(Reachable("Accept"));
        ASSERT_TRUE(Reachable("Decline"));
        Tap(accept ? "Accept" : "Decline");
        ASSERT_TRUE(RunUntil([&] { return !offer.IsRunning(); }));
        EXPECT_EQ(doubled, accept);
        RunSeconds(3.f);
    }
}

TEST_F(ShopPlay, AChestBoughtForCoinsOpensAndNoAdsEndsTheAdverts) {
    PlayOneLawn();
    OpenShop();
    Save("shop-specials.png");
    Game::OfferManager& offers = *Game::Game::Offers();
    Game::InventoryLawnMower& inventory = *Game::Game::Inventory();
    ASSERT_FALSE(Shop()->ChestButtons().empty());
    Game::UIShopSpecialChestButton& special = *Shop()->ChestButtons().front();
    const Game::CatalogItemDefinition* chest = special.GetItem();
    ASSERT_NE(chest, nullptr);
    const int coins = inventory.TotalCash();
    ASSERT_GE(coins, chest->SoftCurrencyPrice());

    // The chest dialog, then its buy button: paid, claimed, opened in front of the panel, and its prize shown.
    Tap("ShopChestButton");
    RunSeconds(0.6f);
    Save("shop-chest-dialog.png");
    TapWhenUp("Main");
    EXPECT_EQ(inventory.TotalCash(), coins - chest->SoftCurrencyPrice());
    EXPECT_TRUE(offers.Specials().IsOfferClaimed(special.OfferSlot()));
    ASSERT_TRUE(RunUntil([&] { return Reachable("Yes") && !Shop()->IsShowing(); }));
    RunSeconds(0.6f);
    Save("shop-chest-prize.png");
    Tap("Yes");
    ASSERT_TRUE(RunUntil([&] { return !Home()->IsOpeningShopChest() && Shop()->IsShowing(); }));
    RunSeconds(0.5f);
    EXPECT_FALSE(special.IsAvailable()) << "a bought special shows its sold-out face";

    // No-ads through the store's sheet: the section goes at once, and interstitials and banners are refused.
    auto* ads = m_game->GetFeature<Tarn::AdProviderFeature>();
    ASSERT_NE(ads, nullptr);
    EXPECT_TRUE(ads->CheckOfferReadyCustom(Tarn::AdOfferTypes::INTERSTITIAL));
    ASSERT_TRUE(Shop()->IsNoAdsOfferShown());
    ScrollDown();
    Tap("ShopNoAdsButton");
    TapWhenUp("Buy1");
    ASSERT_TRUE(RunUntil([&] { return inventory.HasPurchasedNoAds(); }));
    RunSeconds(0.5f);
    EXPECT_FALSE(Shop()->IsNoAdsOfferShown());
    EXPECT_FALSE(ads->CheckOfferReadyCustom(Tarn::AdOfferTypes::INTERSTITIAL));
    EXPECT_FALSE(ads->CheckOfferReadyCustom(Tarn::AdOfferTypes::BANNER));
    EXPECT_TRUE(ads->CheckOfferReadyCustom(Tarn::AdOfferTypes::REWARDED)) << "adverts the player asks for stay";

    // The back key leaves the shop for the idle home screen.
    m_script.Back();
    ASSERT_TRUE(RunUntil([&] { return IdleAtHome() && !Game::UI::Get()->IsTransitioning(); }));
    EXPECT_EQ(Home()->SubState(), Game::GameStateHome::SUB_STATE_HOME);
    EXPECT_FALSE(Shop()->IsShowing());
    EXPECT_TRUE(Engine::Log::Errors().empty()) << Engine::Log::Errors().front();

    // Kept after a restart.
    StopGame();
    StartGame();
    EXPECT_TRUE(Game::Game::Inventory()->HasPurchasedNoAds());
    EXPECT_TRUE(
        Game::Game::Offers()->Specials().IsOfferClaimed(0) || Game::Game::Offers()->Specials().IsOfferClaimed(1) ||
        Game::Game::Offers()->Specials().IsOfferClaimed(2) || Game::Game::Offers()->Specials().IsOfferClaimed(3));
}
