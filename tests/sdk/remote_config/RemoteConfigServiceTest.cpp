/*
 * Fetches settings through RemoteConfigService from a loopback server or a local file and checks
 * what the getters return afterwards. A test first scripts the server's answer, then calls
 * `FetchFrom`, which builds a new service, starts the fetch and runs frames until the completion
 * arrives. The getters then read that same service through `_service`, so values must be checked
 * before the next `FetchFrom` replaces it. Failures are expected to arrive as a completed response
 * with status Failed, within a bounded time.
 */
#include "EngineFixture.h"
#include "LoopbackHttpServer.h"
#include "TempFolder.h"

#include "sdk/remote_config/RemoteConfigService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <string>

namespace Quillmont::Sdk {
namespace {

using namespace std::chrono_literals;

/// The remote-settings stand-in fetching from a server on the loopback address, completed on
/// the main thread by the frames the test runs.
class RemoteConfigServiceTest : public Engine::Testing::EngineFixture {
protected:
    /// Fetches `url` and runs frames until the completion arrives (at most a few seconds).
    std::optional<ConfigResponse> FetchFrom(const std::string& url, std::chrono::milliseconds timeout = 2000ms,
        std::size_t maxBody = 1024 * 1024)
    {
        HttpFetchOptions options;
        options.timeout = timeout;
        options.maxBodyBytes = maxBody;
        // A new service for each call, so values from an earlier fetch in the same test cannot
        // satisfy a later check.
        _service = std::make_unique<RemoteConfigService>(url, options);
        std::optional<ConfigResponse> response;
        // The handler is added before `Fetch`, so the completion cannot be missed, and it checks
        // that it runs on the thread that built the fixture.
        _service->onFetchCompleted.Add([&](const ConfigResponse& r) {
            EXPECT_EQ(std::this_thread::get_id(), _mainThread);
            response = r;
        });
        _service->SetEnvironmentId("development");
        // Even an address that will be refused must be accepted here; the refusal shows up later
        // as a Failed response.
        EXPECT_TRUE(_service->Fetch(nlohmann::json::object(), nlohmann::json::object()));
        // A second fetch is turned down while the first is still waiting for its completion.
        EXPECT_FALSE(_service->Fetch(nlohmann::json::object(), nlohmann::json::object()));
        // Three seconds beyond the fetch's own timeout: 5 s for the default 2000 ms, 3.2 s for 200
        // ms. The service's timeout therefore gets to act before this loop gives up.
        const auto deadline = std::chrono::steady_clock::now() + timeout + 3s;
        while (!response && std::chrono::steady_clock::now() < deadline) {
            // Completions are delivered by frames, so sleeping alone would never fill `response`.
            RunFrames(1);
            std::this_thread::sleep_for(1ms);
        }
        // Empty when the deadline passed with no completion.
        return response;
    }
    static bool Failed(const std::optional<ConfigResponse>& response)
    {
        // A missing response is not a failure by this test: a fetch that never completes returns
        // false here and fails the caller's expectation.
        return response && response->requestStatus == ERequestStatus::Failed;
    }

    const std::thread::id _mainThread = std::this_thread::get_id();
    Quillmont::Testing::LoopbackHttpServer _server;
    // Declared after `_server`, so it is destroyed first, while the server it fetched from still
    // exists.
    std::unique_ptr<RemoteConfigService> _service;
};

TEST_F(RemoteConfigServiceTest, AServedDocumentGivesFreshValuesReadByTypeAndTheEnvironmentTravelsWithTheRequest)
{
    // The types are mixed on purpose: a number sent as text, a number later read as text, and a
    // boolean in capitals must all convert.
    _server.Answer(200, R"({"values": {"cooldown": "30", "min_level": 3, "off": "TRUE", "on": false,
        "share": 0.5, "page": "https://example.org", "big": 9000000000, "missing": null}})");
    const std::optional<ConfigResponse> response = FetchFrom(_server.Url());
    ASSERT_TRUE(response);
    EXPECT_EQ(response->requestStatus, ERequestStatus::Success);
    EXPECT_EQ(response->origin, EConfigOrigin::Remote);
    EXPECT_EQ(_service->GetInt("cooldown", -1), 30);
    EXPECT_EQ(_service->GetInt("min_level", -1), 3);
    EXPECT_EQ(_service->GetString("min_level", std::nullopt), "3");
    EXPECT_TRUE(_service->GetBool("off", false));
    EXPECT_FALSE(_service->GetBool("on", true));
    EXPECT_FLOAT_EQ(_service->GetFloat("share", 0.0f), 0.5f);
    EXPECT_EQ(_service->GetString("page", std::nullopt), "https://example.org");
    // 9000000000 is above 2147483647, the largest 32-bit int, but fits in 64 bits.
    EXPECT_EQ(_service->GetLong("big", 0), 9000000000LL);
    // Out of an int's range, and absent, read as the default.
    EXPECT_EQ(_service->GetInt("big", -1), -1);
    EXPECT_EQ(_service->GetString("missing", "fallback"), "fallback");
    EXPECT_EQ(_service->GetInt("nowhere", 7), 7);
    EXPECT_NE(_server.LastRequest().find("Environment-Id: development"), std::string::npos);
}

TEST_F(RemoteConfigServiceTest, EveryBadAnswerEndsTheFetchAsFailedWithNoValues)
{
    struct Case {
        const char* name;
        int status;
        const char* body;
    };
    // The first body is valid, so the status 500 alone must fail it. The garbled one lacks both
    // closing braces.
    const Case cases[] = {
        {"server error", 500, R"({"values": {"cooldown": "30"}})"},
        {"not found", 404, ""},
        {"garbled body", 200, R"({"values": {"cooldown": "30")"},
        {"no values object", 200, R"({"cooldown": "30"})"},
        {"a nested value", 200, R"({"values": {"cooldown": {"seconds": 30}}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _server.Answer(c.status, c.body);
        const std::optional<ConfigResponse> response = FetchFrom(_server.Url());
        EXPECT_TRUE(Failed(response));
        // The default of -1 differs from the 30 in the bodies, so a value kept from a rejected
        // answer would show.
        EXPECT_EQ(_service->GetInt("cooldown", -1), -1);
    }
}

TEST_F(RemoteConfigServiceTest, AServerThatAnswersTooLateFailsTheFetchAtItsTimeout)
{
    _server.Answer(200, R"({"values": {}})", 3000ms);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_TRUE(Failed(FetchFrom(_server.Url(), 200ms)));
    // The bound lies between the 200 ms timeout and the server's 3000 ms delay, so a fetch that
    // waited for the answer would fail here.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 2500ms);
}

TEST_F(RemoteConfigServiceTest, AnAnswerLongerThanTheLimitIsRefused)
{
    // Valid JSON with status 200, so only its size, over 4096 bytes against a limit of 1024, can
    // fail it.
    _server.Answer(200, R"({"values": {"page": ")" + std::string(4096, 'x') + R"("}})");
    EXPECT_TRUE(Failed(FetchFrom(_server.Url(), 2000ms, 1024)));
}

TEST_F(RemoteConfigServiceTest, OnlyHttpHttpsAndFileAddressesAreFetched)
{
    Engine::Testing::TempFolder folder{"pb_remote_config"};
    const std::filesystem::path file = folder / "settings.json";
    std::ofstream(file) << R"({"values": {"cooldown": "12"}})";
    const std::optional<ConfigResponse> fromFile = FetchFrom("file://" + file.string());
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(fromFile->requestStatus, ERequestStatus::Success);
    // Read before the fetches below, which replace `_service`.
    EXPECT_EQ(_service->GetInt("cooldown", 0), 12);

    EXPECT_TRUE(Failed(FetchFrom("file://" + (folder / "absent.json").string())));
    EXPECT_TRUE(Failed(FetchFrom("dict://127.0.0.1/")));
    EXPECT_TRUE(Failed(FetchFrom("")));
}

TEST_F(RemoteConfigServiceTest, ARedirectIsNotFollowed)
{
    // A 3xx is an answer of its own, not an address to go on to.
    _server.Answer(302, "");
    EXPECT_TRUE(Failed(FetchFrom(_server.Url())));
}

} // namespace
} // namespace Quillmont::Sdk
