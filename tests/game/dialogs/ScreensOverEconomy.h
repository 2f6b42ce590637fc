#pragma once
// The game's screens and dialogs from their real templates, over a small economy: the components they are
// made of, the languages they speak, and the offers they sell from, on an interface app of their own.

#include "engine/particles/ParticleSystem.h"
#include "framework/ui/LanguageLibrary.h"
#include "framework/ui/UIComponents.h"
#include "game/dialogs/DialogComponents.h"
#include "game/screens/ScreenComponents.h"
#include "game/screens/ScreenEconomy.h"
#include "game/ui/common/CommonUIComponents.h"

#include "framework/ui/UiFixture.h"
#include "game/economy/EconomyFixture.h"

namespace EconomyTest {

struct ScreensOverEconomy : Fixture {
    ScreensOverEconomy() : app(uiStore, clock) {
        Engine::ComponentRegistry& c = Engine::ComponentRegistry::Shared();
        Tarn::UIComponents::Register(c);
        Game::CommonUIComponents::Register(c);
        Game::ScreenComponents::Register(c);
        Game::DialogComponents::Register(c);
        // The chest and gift dialogs throw confetti.
        c.Add<Engine::ParticleSystem>("ParticleSystem");
        Tarn::LanguageLibrary::Shared().Clear();
        Tarn::LanguageLibrary::Shared().LoadFolder();
        Game::ScreenEconomy::SetOffers(offers.get());
        app.Tick(2);
    }
    ~ScreensOverEconomy() override {
        Game::ScreenEconomy::SetOffers(nullptr);
        Tarn::LanguageLibrary::Shared().Clear();
    }

    TempStore uiStore;
    Engine::ManualClock clock;
    UiTest::UiApp app;
};

} // namespace EconomyTest
