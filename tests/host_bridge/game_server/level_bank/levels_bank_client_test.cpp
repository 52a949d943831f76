/*
 * Runs the level-bank client against a loopback server and checks both directions: the exact
 * query, body and headers that go out, and the status, data and errors that come back. A test
 * scripts a route, runs a call to its end and then reads the recorded request, so LastRequest has
 * to be read before the next call replaces it. The last test needs no server and checks the
 * parameter merging on its own.
 */
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "tests/host_bridge/game_server/level_bank/level_bank_test_fixture.h"

namespace {

using engine::LogLevel;
using lexiburst::level_bank::LayoutData;
using lexiburst::level_bank::LevelsBankClient;
using lexiburst::level_bank::SaveLevelRequest;
using lexiburst::level_bank::StatusCode;
using lexiburst::test::LoopbackServer;
using lexiburst::test::ScriptedResponse;

class LevelsBankClientTest : public level_bank_test::LevelBankTest {
protected:
    // Finish drives the task to its end, and Result then gives the answer or throws what the task
    // failed with. EXPECT stands here instead of ASSERT because a fatal assertion can only be used
    // in a function that returns void.
    template <typename T>
    auto Run(engine::Task<T> task) {
        EXPECT_TRUE(Finish(task));
        return task.Result();
    }
};

TEST_F(LevelsBankClientTest, ListingsSendTheirParametersAsTheQueryInOrder) {
    server.Route("GET", "/api/internal/levelbank/banks", ScriptedResponse{200, "{}", "application/json"});
    server.Route("GET", "/api/internal/levelbank/level_layouts", ScriptedResponse{200, "{}", "application/json"});
    LevelsBankClient client(MakeClient());

    Run(client.GetBanks(2, 25, lexiburst::level_bank::ParameterMap{{"name", "x"}}));
    auto banks = LastRequest();
    EXPECT_EQ(banks.method, "GET");
    EXPECT_EQ(banks.path, "/api/internal/levelbank/banks");
    // The arguments are page 2 and size 25, yet the size is written first. The caller's own
    // parameters follow, and the app id and credential close the query. It is compared as one
    // string, so a change of order fails.
    EXPECT_EQ(banks.query, "per=25&page=2&name=x&app_id=app-7&user_token=cred-staging");
    // The credential goes out twice, as user_token in the query and bare in the Signature header,
    // and no Authorization header joins them.
    EXPECT_EQ(banks.Header("Signature"), "cred-staging");
    EXPECT_FALSE(banks.Header("Authorization"));
    EXPECT_EQ(banks.body, "");

    Run(client.GetLevelDescriptions(9, 1, 10));
    // The bank id takes the place that the caller's name parameter had above: after the paging
    // pair and before the app id and credential.
    EXPECT_EQ(LastRequest().query, "per=10&page=1&bank_id=9&app_id=app-7&user_token=cred-staging");
}

TEST_F(LevelsBankClientTest, LoadingAndSavingALevel) {
    server.Route("GET", "/api/internal/levelbank/level_layouts/42", ScriptedResponse{200, "{}", "application/json"});
    server.Route("POST", "/api/internal/levelbank/level_layouts", ScriptedResponse{200, R"({"id":43})", "application/json"});
    server.Route("PUT", "/api/internal/levelbank/level_layouts/42", ScriptedResponse{200, R"({"id":42})", "application/json"});
    LevelsBankClient client(MakeClient());

    Run(client.LoadLevelData(42));
    EXPECT_EQ(LastRequest().path, "/api/internal/levelbank/level_layouts/42");
    EXPECT_EQ(LastRequest().query, "app_id=app-7&user_token=cred-staging");

    SaveLevelRequest request;
    // Only the bank and the name are set. The expected body therefore shows how unset fields are
    // written, as null, false or 0 and not left out, and that the client adds the app id and
    // credential itself.
    request.bankId = 3;
    request.name = "Meadow";
    const auto saved = Run(client.SaveNewLevel(request));
    ASSERT_TRUE(saved.Data);
    EXPECT_EQ(saved.Data->id, 43);
    auto post = LastRequest();
    EXPECT_EQ(post.method, "POST");
    EXPECT_EQ(post.body,
              R"({"bank_id":3,"name":"Meadow","content_hash":null,"level_editor_version":null,"valid_for_use":false,)"
              R"("data":null,"number_of_levels":0,"app_token":null,"app_id":"app-7","user_token":"cred-staging",)"
              R"("signed":false})");
    EXPECT_EQ(post.Header("Signature"), "cred-staging");

    // The credential is read when the request goes, not when the client was made.
    controller->UpdateCredentialsForActiveEnvironment("cred-new");
    // The request saved before is used again, so this also shows that the token of the first save
    // does not stick to it.
    Run(client.SaveExistingLevel(request, 42));
    auto put = LastRequest();
    EXPECT_EQ(put.method, "PUT");
    EXPECT_EQ(put.path, "/api/internal/levelbank/level_layouts/42");
    EXPECT_NE(put.body.find(R"("user_token":"cred-new")"), std::string::npos);
}

TEST_F(LevelsBankClientTest, AParameterGivenTwiceIsRefusedBeforeAnythingIsSent) {
    LevelsBankClient client(MakeClient());
    // The client writes "page" itself from the first argument, here 1, so the caller's own "page"
    // of 3 repeats a key.
    auto task = client.GetBanks(1, 10, lexiburst::level_bank::ParameterMap{{"page", 3}});
    // The refusal arrives inside a task that is already complete, not as an exception from the
    // call itself; only Result throws it.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.IsCompletedSuccessfully());
    EXPECT_THROW(task.Result(), std::invalid_argument);
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(LevelsBankClientTest, AnswersByStatus) {
    struct Case {
        std::string name;
        int status;
        std::string body;
        StatusCode statusCode;
        int httpStatusCode;
        bool data;
        bool errorData;
        bool successful;
        // How many log entries of the Exception level the answer must cause.
        size_t exceptions;
    };
    // The HTTP status is handed on unchanged, while StatusCode sums up the outcome: a 200 with an
    // unreadable body is Failed, a 422 is Failed with error data, and a 500 is ServerError with no
    // data of either kind. Only the unreadable body is logged as an exception.
    const Case cases[] = {
        {"data", 200, R"({"data":[{"id":1,"name":"A","description":"d"}],"meta_data":{"pages_count":1,"count":1}})",
         StatusCode::Completed, 200, true, false, true, 0},
        {"not json", 200, "<html>", StatusCode::Failed, 200, false, false, false, 1},
        {"meta errors", 422, R"({"meta_data":{"errors":{"name":["is taken"]}}})", StatusCode::Failed, 422, false, true,
         false, 0},
        {"server error", 500, "oops", StatusCode::ServerError, 500, false, false, false, 0},
    };
    LevelsBankClient client(MakeClient());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so that the count below does not include the exception logged by
        // the "not json" case before it.
        log().Clear();
        // Routing the same path again has to replace the answer of the previous case, since one
        // client and one path serve them all.
        server.Route("GET", "/api/internal/levelbank/banks", ScriptedResponse{c.status, c.body, "application/json"});
        const auto answer = Run(client.GetBanks(1, 10));
        EXPECT_EQ(answer.StatusCode, c.statusCode);
        EXPECT_EQ(answer.HttpStatusCode, c.httpStatusCode);
        EXPECT_EQ(static_cast<bool>(answer.Data), c.data);
        EXPECT_EQ(static_cast<bool>(answer.ErrorData), c.errorData);
        EXPECT_EQ(answer.IsSuccessful(), c.successful);
        EXPECT_EQ(log().Count(LogLevel::Exception), c.exceptions);
    }

    server.Route("GET", "/api/internal/levelbank/banks",
                 ScriptedResponse{422, R"({"meta_data":{"errors":{"name":["is taken"]}}})", "application/json"});
    const auto refused = Run(client.GetBanks(1, 10));
    ASSERT_TRUE(refused.ErrorData);
    // The text starts with a line break before the key and keeps the quotes round the message.
    EXPECT_EQ(refused.ErrorData->GetMetaErrors(), "\nname : \"is taken\"");

    // Nothing accepts connections on this port, so there is no HTTP answer at all. That shows as
    // status 0 and Failed, not as ServerError.
    auto offline = std::make_shared<lexiburst::level_bank::GameServerClient>(
        "http://127.0.0.1:" + std::to_string(LoopbackServer::RefusedPort()), nullptr, AppId, controller);
    // The temporary client lives until the full expression ends, which is after Run has finished
    // its task.
    const auto none = Run(LevelsBankClient(offline).GetBanks(1, 10));
    EXPECT_EQ(none.StatusCode, StatusCode::Failed);
    EXPECT_EQ(none.HttpStatusCode, 0);
    EXPECT_FALSE(none.Data);
    EXPECT_FALSE(none.ErrorData);
}

TEST_F(LevelsBankClientTest, NoLogLineCarriesACredential) {
    // At the most talkative level the search below covers lines that a higher level would hold
    // back.
    SetSdkLogLevel(bfn::LogLevel::Verbose);
    server.Route("GET", "/api/internal/levelbank/banks", ScriptedResponse{200, "{}", "application/json"});
    server.Route("POST", "/api/internal/levelbank/level_layouts", ScriptedResponse{200, R"({"id":1})", "application/json"});
    LevelsBankClient client(MakeClient());
    Run(client.GetBanks(1, 10));
    Run(client.SaveNewLevel(SaveLevelRequest{}));
    // Guards against an empty pass: with no HTTP lines logged, the loop below would find no
    // credential and prove nothing.
    ASSERT_FALSE(HttpLines(LogLevel::Info).empty());
    for (const auto& entry : log().Entries()) EXPECT_EQ(entry.message.find("cred-staging"), std::string::npos) << entry.message;
}

// Adds no members; the type gives the signing test a suite name of its own.
class GameServerClientTest : public LevelsBankClientTest {};

TEST_F(GameServerClientTest, SignsWithTheEnvironmentActiveWhenItIsMade) {
    server.Route("GET", "/api/internal/levelbank/banks", ScriptedResponse{200, "{}", "application/json"});
    // The switch comes before MakeClient. What a client does when the environment changes later is
    // not covered here.
    environment->ChangeEnvironment("Production");
    LevelsBankClient client(MakeClient());
    Run(client.GetBanks(1, 10));
    EXPECT_EQ(LastRequest().Header("Signature"), "cred-prod");
    EXPECT_EQ(LastRequest().query, "per=10&page=1&app_id=app-7&user_token=cred-prod");
}

TEST(GameServerClientParametersTest, AddFromDictionaryKeepsOrderAndRefusesRepeats) {
    engine::Json object = engine::Json::object();
    // No dictionary at all is allowed and leaves the object as it was.
    lexiburst::level_bank::JsonObjectExtension::AddFromDictionary(object, std::nullopt);
    EXPECT_EQ(object.dump(), "{}");
    lexiburst::level_bank::JsonObjectExtension::AddFromDictionary(object, lexiburst::level_bank::ParameterMap{{"b", 1}, {"a", "x"}});
    // "b" stays ahead of "a", so the order is that of insertion and not of the alphabet. The query
    // strings above rely on this.
    EXPECT_EQ(object.dump(), R"({"b":1,"a":"x"})");
    // "a" is already in the object and is refused. Only the throw is checked, not whether "c",
    // listed before it, has been added by then.
    EXPECT_THROW(lexiburst::level_bank::JsonObjectExtension::AddFromDictionary(
                     object, lexiburst::level_bank::ParameterMap{{"c", 2}, {"a", "y"}}),
                 std::invalid_argument);
}

}  // namespace
