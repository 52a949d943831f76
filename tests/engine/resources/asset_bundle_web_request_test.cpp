/*
 * Downloads bundles from a loopback server and checks the result, the response code and what is
 * left on disk. SetUp scripts the server's routes, a test builds a request with GetAssetBundle,
 * and Run sends it and steps frames until it is done. A request made with a name and a hash may be
 * answered from the BundleCache folder, while one made from a URL alone leaves nothing there. The
 * server's request count shows whether a transfer took place.
 */
#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/resources/asset_bundle_web_request.h"
#include "engine/resources/bundle_cache.h"
#include "tests/support/bundle_test_types.h"
#include "tests/support/engine_test.h"
#include "tests/support/loopback_server.h"

namespace lexiburst {
namespace {

using engine::AssetBundleRequestResult;
using engine::AssetBundleWebRequest;

class AssetBundleWebRequestTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::RegisterBundleTestTypes();
        server.Route("GET", "/sample", test::ScriptedResponse(200, sample, "application/octet-stream"));
        server.Route("GET", "/garbage", test::ScriptedResponse(200, "not a bundle"));
    }

    // Send does not wait for the answer, so the loop waits briefly for network activity and then
    // steps a frame, until the request is done. The ten second bound turns a stuck transfer into a
    // failure instead of a hang. ASSERT_TRUE returns from Run but not from the calling test, whose
    // later checks still execute.
    void Run(AssetBundleWebRequest& request) {
        request.Send();
        const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!request.IsDone() && std::chrono::steady_clock::now() < bound) {
            engine::WebRequest::WaitForActivity(std::chrono::milliseconds(20));
            StepFrame();
        }
        ASSERT_TRUE(request.IsDone());
    }

    // Members are initialised in the order they are declared, so sample must stay above hash,
    // which is computed from it.
    std::string sample = test::ReadFixture("bundles/sample");
    engine::BundleHash hash = engine::BundleHash::Of(sample);
    test::LoopbackServer server;
};

TEST_F(AssetBundleWebRequestTest, APlainRequestGivesTheBundleAndKeepsNothing) {
    const auto request = AssetBundleWebRequest::GetAssetBundle(server.Url("/sample"));
    Run(*request);
    EXPECT_EQ(request->Result(), AssetBundleRequestResult::Success);
    EXPECT_EQ(request->ResponseCode(), 200);
    ASSERT_NE(request->assetBundle(), nullptr);
    EXPECT_EQ(request->assetBundle()->name(), "sample");
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "BundleCache"));
}

TEST_F(AssetBundleWebRequestTest, AnUnchangedNameAndHashIsServedFromTheDeviceAfterTheFirstTransfer) {
    const auto first = AssetBundleWebRequest::GetAssetBundle(server.Url("/sample"), "sample", hash);
    Run(*first);
    EXPECT_EQ(first->Result(), AssetBundleRequestResult::Success);
    EXPECT_TRUE(std::filesystem::is_regular_file(dataDir() / "BundleCache" / "sample" / hash.ToString()));

    // The second request repeats the URL, name and hash. A request count still at 1 afterwards
    // proves that it did not reach the server.
    const auto second = AssetBundleWebRequest::GetAssetBundle(server.Url("/sample"), "sample", hash);
    Run(*second);
    EXPECT_EQ(second->Result(), AssetBundleRequestResult::Success);
    EXPECT_TRUE(second->ServedFromCache());
    EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(AssetBundleWebRequestTest, AnswersThatAreNoBundleOfTheAskedVersionAreDataErrorsAndNotKept) {
    const struct {
        const char* path;
        AssetBundleRequestResult result;
        long code;
    } cases[] = {
        {"/garbage", AssetBundleRequestResult::DataProcessingError, 200},
        {"/missing", AssetBundleRequestResult::ProtocolError, 404},
    };
    // "/garbage" arrives with code 200 and fails only when its bytes are read as a bundle, while
    // "/missing" has no route and fails on its 404. Both leave a null bundle.
    for (const auto& c : cases) {
        const auto request = AssetBundleWebRequest::GetAssetBundle(server.Url(c.path), "sample", hash);
        Run(*request);
        EXPECT_EQ(request->Result(), c.result) << c.path;
        EXPECT_EQ(request->ResponseCode(), c.code) << c.path;
        EXPECT_EQ(request->assetBundle(), nullptr) << c.path;
    }
    // The bytes are a valid bundle, but the hash asked for belongs to another text. The mismatch
    // alone must make this a data error.
    const auto otherVersion = AssetBundleWebRequest::GetAssetBundle(server.Url("/sample"), "sample",
                                                                    engine::BundleHash::Of(std::string("another file")));
    Run(*otherVersion);
    EXPECT_EQ(otherVersion->Result(), AssetBundleRequestResult::DataProcessingError);
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "BundleCache"));
}

TEST_F(AssetBundleWebRequestTest, ARefusedPortIsAConnectionError) {
    const auto request = AssetBundleWebRequest::GetAssetBundle(
        "http://127.0.0.1:" + std::to_string(test::LoopbackServer::RefusedPort()) + "/sample");
    Run(*request);
    EXPECT_EQ(request->Result(), AssetBundleRequestResult::ConnectionError);
    // No HTTP answer ever came, so the code stays 0.
    EXPECT_EQ(request->ResponseCode(), 0);
}

TEST_F(AssetBundleWebRequestTest, ABundleNameThatIsNoPlainNameIsRefusedBeforeAnything) {
    // The name becomes a folder under BundleCache, so "../sample" would point outside it. The
    // exception comes from GetAssetBundle itself, before there is a request to send.
    for (const char* name : {"../sample", "a/b", "..", ""})
        EXPECT_THROW(AssetBundleWebRequest::GetAssetBundle(server.Url("/sample"), name, hash), std::invalid_argument)
            << name;
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(AssetBundleWebRequestTest, ADamagedKeptFileIsNeverServed) {
    // Keep stores the text under a hash that does not match it, and Find then reports nothing
    // instead of returning the wrong bytes.
    engine::BundleCache::Keep("sample", hash, "damaged");
    EXPECT_FALSE(engine::BundleCache::Find("sample", hash).has_value());
    const auto request = AssetBundleWebRequest::GetAssetBundle(server.Url("/sample"), "sample", hash);
    Run(*request);
    EXPECT_FALSE(request->ServedFromCache());
    EXPECT_EQ(request->Result(), AssetBundleRequestResult::Success);
    // The new transfer has replaced the damaged file, so the cache now holds the real bytes.
    EXPECT_EQ(engine::BundleCache::Find("sample", hash), sample);
}

}  // namespace
}  // namespace lexiburst
