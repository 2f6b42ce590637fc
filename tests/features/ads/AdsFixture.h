#pragma once
// The advert feature on the desktop's house adverts, over a clock that moves only with the frames: the
// device clock, the frame time and the house adverts' countdown all advance one tick a frame.

#include "../FeatureFixture.h"

#include "engine/time/FrameTime.h"

#include "features/ads/AdProviderAdMob.h"
#include "framework/core/GameFeatureEventTypes.h"
#include "framework/core/GameQueryKeys.h"
#include "framework/core/ITimeManager.h"
#include "platform/desktop/DesktopAds.h"

#include <memory>
#include <string>
#include <vector>

class FrameClock final : public Tarn::ITimeManager {
public:
    Engine::DateTime NowAntiTamper() const override { return m_now; }
    Engine::DateTime NowSystem() const override { return m_now; }
    void Advance(double seconds) { m_now += Engine::TimeSpan::FromSeconds(seconds); }
    double SecondsSinceStart() const { return (m_now - START).TotalSeconds(); }

    static inline const Engine::DateTime START = *Engine::DateTime::FromDate(2027, 3, 1, Engine::DateTimeKind::Local);

private:
    Engine::DateTime m_now = START;
};

// Four spaces with unit ids for both ages, and one offer slot of each type.
inline const char* ADS_SETTINGS = R"({
  "m_offerTimingDefaults": {"offerSlots": [
    {"id": "offerPostYard", "adType": 0, "placementSlots": ["postYard"], "initial": 0},
    {"id": "offerPostYardRewarded", "adType": 1, "placementSlots": ["postYardRewarded"], "initial": 0,
     "pushBacks": [{"target": "", "condition": 0, "time": 60}, {"target": "offerPostYard", "condition": 1, "time": 90}]},
    {"id": "offerPostYardRewardedInterstitial", "adType": 4, "placementSlots": ["postYardRewarded"], "initial": 0},
    {"id": "offerHomeBanner", "adType": 2, "placementSlots": ["homeBanner"], "initial": 0}
  ]},
  "adConfigs": [
    {"adSpaceType": 0, "android": {"unitIdChild": "i/child", "unitIdAdult": "i/adult"}},
    {"adSpaceType": 1, "android": {"unitIdChild": "r/child", "unitIdAdult": "r/adult"}},
    {"adSpaceType": 2, "android": {"unitIdChild": "b/child", "unitIdAdult": "b/adult", "showTimeout": 86400}},
    {"adSpaceType": 4, "android": {"unitIdChild": "ri/child", "unitIdAdult": "ri/adult"}}
  ]
})";

class AdsFixture : public FeatureFixture {
protected:
    using Types = Tarn::AdOfferTypes;
    using State = Tarn::AdSpace::AdStateType;

    struct Completion {
        Types type;
        Tarn::AdShowResult result;
        double at;
    };

    AdsFixture() {
        m_assets["adSettings"] = ADS_SETTINGS;
        m_ads = std::make_unique<Platform::DesktopAds>(m_queue, [this] { return m_online; });
        m_services.ads = m_ads.get();
    }
    // The spaces let go of their adverts while the service still stands.
    ~AdsFixture() override { m_features.reset(); }

    void Boot() {
        m_features->SetSharedProperty(Tarn::SharedFeatureKeys::TIME_MANAGER,
                                      static_cast<Tarn::ITimeManager*>(&m_clock));
        m_features->RegisterCustomGameQuery(Tarn::GameQueryKeys::Ads::AdLimiting, [this](const Tarn::GameFeatureArgs*) {
            return Tarn::FeatureValue(static_cast<Tarn::AdLimitingFlags>(m_limiting));
        });
        m_registry.Module("features").Add<Tarn::AdProviderFeature>().Add<Tarn::AdProviderAdMob>();
        m_features->ListenForGameFeatureEvent(
            Tarn::GameFeatureEventTypes::Ads::OnAdComplete,
            Tarn::GameFeatureEventCallback(
                this, [this](const std::string&, const void*, const Tarn::GameFeatureArgs& a) {
                    if (const auto* offer = a.GetArgsAsValidType<Tarn::AdOfferArgs>())
                        m_completions.push_back({offer->adOfferType, offer->showResult, m_clock.SecondsSinceStart()});
                }));
        Start();
        m_provider = dynamic_cast<Tarn::AdProviderAdMob*>(m_features->GetFeature<Tarn::AdProviderFeature>());
        ASSERT_NE(m_provider, nullptr);
    }

    /// Frames of 1/60 s: the clock, the stand-in's countdown, its answers, then the features.
    void Run(double seconds) {
        int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) {
            m_clock.Advance(Engine::FrameTime::TICK_SECONDS);
            m_ads->Update(Engine::FrameTime::TICK_SECONDS);
            Frame();
        }
    }
    /// Runs until the space is in the state, at most `limit` seconds; false when it never got there.
    bool RunUntil(Types type, State state, double limit = 10.0) {
        for (int i = 0; i < static_cast<int>(limit * 60.0); ++i) {
            if (m_provider->GetAdSpace(type) && m_provider->GetAdSpace(type)->CurrentState() == state) return true;
            Run(1.0 / 60.0);
        }
        return m_provider->GetAdSpace(type) && m_provider->GetAdSpace(type)->CurrentState() == state;
    }
    std::vector<Completion> CompletionsOf(Types type) const {
        std::vector<Completion> out;
        for (const Completion& c : m_completions)
            if (c.type == type) out.push_back(c);
        return out;
    }

    FrameClock m_clock;
    std::unique_ptr<Platform::DesktopAds> m_ads;
    Tarn::AdProviderAdMob* m_provider = nullptr;
    int m_limiting = Tarn::AdLimitingFlags::NONE;
    std::vector<Completion> m_completions;
};
