#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json_fwd.h"
#include "engine/net/web_request.h"
#include "engine/tasks/task.h"
#include "sdk/core/http/http_connection_handlers.h"
#include "sdk/core/logging/log_level.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/core/serialization/sdk_json_field.h"
#include "tests/support/engine_test.h"
#include "tests/support/loopback_server.h"

namespace http_test {

// Requests finish over frames: each frame waits (briefly, and only until
// the transfers have something to do) and then runs, until the task is done
// or the bound is reached.
class HttpTest : public lexiburst::test::EngineTest {
protected:
    template <typename T>
    bool Finish(const engine::Task<T>& task, std::chrono::seconds bound = std::chrono::seconds(10)) {
        const auto deadline = std::chrono::steady_clock::now() + bound;
        while (!task.IsCompleted()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine::WebRequest::WaitForActivity(std::chrono::milliseconds(20));
            StepFrame();
        }
        return true;
    }

    template <typename Predicate>
    bool FramesUntil(Predicate condition, std::chrono::seconds bound = std::chrono::seconds(10)) {
        const auto deadline = std::chrono::steady_clock::now() + bound;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine::WebRequest::WaitForActivity(std::chrono::milliseconds(20));
            StepFrame();
        }
        return true;
    }

    // The last request the server recorded; a test failure when there is none.
    lexiburst::test::RecordedRequest LastRequest() const {
        auto requests = server.Requests();
        if (requests.empty()) {
            ADD_FAILURE() << "the server received no request";
            return {};
        }
        return requests.back();
    }

    static void SetSdkLogLevel(bfn::LogLevel level) { bfn::LoggerFactory::Default()->Settings().SetLogLevel(level); }

    // Engine log lines of the HTTP logger at one engine level.
    std::vector<std::string> HttpLines(engine::LogLevel level) {
        std::vector<std::string> lines;
        for (auto& message : log().Messages(level))
            if (message.rfind("[BFNSDK][Http] ", 0) == 0) lines.push_back(std::move(message));
        return lines;
    }

    lexiburst::test::LoopbackServer server;
};

// Counts what it hears and keeps the headers of the last request it saw.
class CountingHandler : public bfn::IHttpConnectionHandler {
public:
    void RequestStarted(engine::WebRequest& request) override {
        ++started;
        headers = request.RequestHeaders();
        url = request.Url();
        if (throwOnStart) throw std::runtime_error("observer failed");
    }
    void RequestFinished(engine::WebRequest&) override { ++finished; }

    int started = 0;
    int finished = 0;
    bool throwOnStart = false;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string url;
};

// An SDK record as a server would send it.
struct ItemData {
    std::optional<std::string> _name;
    int _count = 0;

    static const engine::JsonFieldTable<ItemData>& JsonFields() {
        static const auto table =
            engine::MakeJsonFields<ItemData>(BFN_JSON_FIELD(ItemData, _name), BFN_JSON_FIELD(ItemData, _count));
        return table;
    }
};

struct ErrorData {
    std::string _message;

    static const engine::JsonFieldTable<ErrorData>& JsonFields() {
        static const auto table = engine::MakeJsonFields<ErrorData>(BFN_JSON_FIELD(ErrorData, _message));
        return table;
    }
};

struct SearchRequest {
    std::string text;
    int count = 0;

    static const engine::JsonFieldTable<SearchRequest>& JsonFields() {
        static const auto table = engine::MakeJsonFields<SearchRequest>(engine::JsonField("text", &SearchRequest::text),
                                                                        engine::JsonField("count", &SearchRequest::count));
        return table;
    }
};

}  // namespace http_test
