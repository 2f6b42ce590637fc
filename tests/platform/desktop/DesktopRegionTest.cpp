/*
 * Checks how the desktop finds a device region from an installation value or a locale name, and
 * how it asks an HTTP endpoint for the ad service's region. The query test runs a local server on
 * its own thread, while the test thread polls the client until each query is done.
 */
#include "platform/desktop/DesktopRegion.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

using namespace Platform;

TEST(DesktopRegion, TheRegionComesFromTheInstallationElseTheLocale) {
    struct Case {
        const char* locale;
        const char* region;
    };
    // The region is the two-letter part after the underscore or hyphen, in upper case, with any
    // encoding or modifier dropped: "pt_br" gives "BR" and "sr_RS@latin" gives "RS". A numeric
    // area such as "419" gives an empty string, as does a locale with no region.
    for (Case c : {Case{"de_DE.UTF-8", "DE"}, Case{"pt_br", "BR"}, Case{"en-GB", "GB"}, Case{"sr_RS@latin", "RS"},
                   Case{"en", ""}, Case{"C.UTF-8", ""}, Case{"es_419", ""}, Case{"", ""}})
        EXPECT_EQ(RegionOfLocale(c.locale), c.region) << c.locale;
    EXPECT_EQ(DesktopRegion(nullptr, "", "se").DeviceRegion(), "SE");
}

TEST(DesktopRegion, WithoutAnEndpointThereIsNoQuery) {
    Engine::HttpClient http;
    DesktopRegion region(&http, "", "");
    EXPECT_FALSE(region.HasRegionEndpoint());
    EXPECT_EQ(region.QueryAdServiceRegion(), nullptr);
}

TEST(DesktopRegion, TheQueryIsARealGetBelowTheEndpointAnsweredInALaterPoll) {
    httplib::Server server;
    server.Get("/base/getconfig/pubvendors", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"is_request_in_eea_or_unknown": true})", "application/json");
    });
    // Binding before the thread starts makes the port known in time to build the endpoint address.
    int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });
    // The client goes first: its open connection would hold the server's stop.
    auto http = std::make_unique<Engine::HttpClient>();
    // The endpoint ends in a slash here, and the joined address must not double it.
    DesktopRegion region(http.get(), "http://127.0.0.1:" + std::to_string(port) + "/base/", "");
    EXPECT_EQ(region.QueryUrl(), "http://127.0.0.1:" + std::to_string(port) + "/base/getconfig/pubvendors");
    std::unique_ptr<RegionService::Query> query = region.QueryAdServiceRegion();
    ASSERT_NE(query, nullptr);
    EXPECT_FALSE(query->IsDone());
    // The wait is bounded at 5000 rounds of at least 1 ms, so a reply that never comes fails the
    // assertion below instead of hanging.
    for (int i = 0; i < 5000 && !query->IsDone(); ++i) {
        http->Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(query->IsDone());
    EXPECT_TRUE(query->Result().IsSuccess());
    EXPECT_EQ(query->Result().body, R"({"is_request_in_eea_or_unknown": true})");

    // Plain HTTP leaves this machine only over TLS: the reply says why nothing came back.
    DesktopRegion remote(http.get(), "http://ads.example", "");
    // A refusal is still a query object that finishes, with answered false and an error text; null
    // is what a missing endpoint gives.
    std::unique_ptr<RegionService::Query> refused = remote.QueryAdServiceRegion();
    for (int i = 0; i < 5000 && !refused->IsDone(); ++i) {
        http->Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(refused->IsDone());
    EXPECT_FALSE(refused->Result().answered);
    EXPECT_FALSE(refused->Result().error.empty());

    query.reset();
    refused.reset();
    http.reset();
    server.stop();
    // not used
    thread.join();
}
