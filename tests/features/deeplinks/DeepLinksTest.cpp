#include "../FeatureFixture.h"

#include "features/deeplinks/DynamicLinksPlatform.h"
#include "platform/desktop/DesktopBackend.h"
#include "platform/desktop/DesktopDeepLinks.h"

using namespace Tarn;

class DeepLinksTest : public FeatureFixture {
protected:
    DeepLinksTest() : m_backend(m_queue), m_links(m_queue) {
        m_services.backend = &m_backend;
        m_services.links = &m_links;
        m_registry.Module("features").Add<DynamicLinksFeature>().Add<DynamicLinksPlatform>();
    }
    // Members of this class are destroyed before those of the base, so without the reset
    // m_features would outlive m_links and m_backend.
    ~DeepLinksTest() override { m_features.reset(); } // before the stand-ins it listens to
    void Boot() {
        Start();
        Frame(3);
        m_feature = m_features->GetFeature<DynamicLinksFeature>();
        // The version check is added first, so a link that needs a newer build is stopped before
        // its event is read.
        m_feature->AddLinkProcessor(std::make_unique<DynamicLinksFeature::DefaultGameVersionProcessor>(
            BUILD, [this](bool ok) { m_calls.emplace_back(ok ? "version ok" : "version old"); }));
        m_feature->AddLinkProcessor(std::make_unique<DynamicLinksFeature::DefaultEventProcessor>(
            [this](const std::string& id) { m_calls.push_back("event " + id); }));
    }
    static constexpr int32_t BUILD = 140;
    Platform::DesktopBackend m_backend;
    Platform::DesktopDeepLinks m_links;
    DynamicLinksFeature* m_feature = nullptr;
    std::vector<std::string> m_calls;
};

TEST_F(DeepLinksTest, LinksRunThroughTheProcessorsByTheirParameters) {
    Boot();
    struct Case {
        const char* link;
        std::vector<std::string> calls;
        size_t errors;
    };
    // With BUILD at 140, a minVersion of 140 passes and 141 ends the link without an error. "1.5"
    // and 99999999999, too big for an int32_t, each log one error and the event still runs.
    // "EVENTID" shows that case is ignored; its one error is for the missing minVersion. "x?" logs
    // one error for each processor, while no query or a second "?" gives a single error for the
    // whole link.
    const Case cases[] = {
        {"https://g.example/x?minVersion=140&eventId=halloween", {"version ok", "event halloween"}, 0},
        {"https://g.example/x?minVersion=141&eventId=halloween", {"version old"}, 0},
        {"https://g.example/x?minVersion=1.5&eventId=spring%20fair", {"event spring fair"}, 1},
        {"https://g.example/x?minVersion=99999999999&eventId=a", {"event a"}, 1},
        {"https://g.example/x?EVENTID=b", {"event b"}, 1},
        {"https://g.example/x?", {}, 2},
        {"https://g.example/x", {}, 1},
        {"https://g.example/x?a=1?b=2", {}, 1},
    };
    for (const Case& c : cases) {
        m_calls.clear();
        m_log.Clear();
        m_links.Deliver(c.link);
        Frame(2);
        // Malformed links are queued as well; they are only taken apart during processing.
        ASSERT_TRUE(m_feature->PeekDynamicLinks()) << c.link;
        m_feature->ProcessDynamicLinks();
        EXPECT_EQ(m_calls, c.calls) << c.link;
        EXPECT_EQ(m_log.Errors().size(), c.errors) << c.link;
        EXPECT_FALSE(m_feature->PeekDynamicLinks());
    }
}

TEST_F(DeepLinksTest, ALinkGivenTwiceBeforeProcessingIsQueuedOnceAndNoneArriveWithoutTheBackend) {
    m_links.Deliver("https://g.example/x?eventId=a"); // given at start, before anyone listens
    Boot();
    m_links.Deliver("https://g.example/x?eventId=a");
    Frame(2);
    m_feature->ProcessDynamicLinks();
    // The second call finds the queue empty, so "event a" is noted once for two deliveries and two
    // calls.
    m_feature->ProcessDynamicLinks();
    EXPECT_EQ(m_calls, std::vector<std::string>{"event a"});
}

TEST_F(DeepLinksTest, AFailedBackendReceivesNoLinks) {
    // Must be set before Boot(), whose frames bring the backend up.
    m_backend.SetBehaviour(Platform::DesktopBackend::Behaviour::Unavailable);
    Boot();
    m_links.Deliver("https://g.example/x?eventId=a");
    Frame(2);
    EXPECT_FALSE(m_feature->PeekDynamicLinks());
}
