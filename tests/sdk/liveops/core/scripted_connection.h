#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/tasks/task_completion_source.h"
#include "sdk/core/http/http_connection.h"

namespace liveops_test {

// A connection in the test's hands: it records each send and answers from a
// script, at once (so waits run on the manual clock alone), or holds the
// answer until the test lets it go.
class ScriptedConnection : public bfn::IHttpConnection {
public:
    struct Sent {
        std::string path;
        nlohmann::json body;
    };
    struct Answer {
        int status = 200;
        std::string body = "{}";
        bool held = false;
    };

    engine::Task<bfn::HttpResponse<>> Send(std::string path, std::optional<std::string> data, bfn::HttpMethod,
                                           engine::CancellationToken) override {
        sent.push_back({path, data ? nlohmann::json::parse(*data) : nlohmann::json()});
        Answer answer;
        if (!script.empty()) {
            answer = script.front();
            script.pop_front();
        }
        if (!answer.held) return engine::Task<bfn::HttpResponse<>>::FromResult(bfn::HttpResponse<>(answer.status, answer.body));
        heldAnswers.push_back({answer, {}});
        return heldAnswers.back().second.GetTask();
    }

    // Lets the oldest held answer go.
    void Release() {
        auto [answer, source] = std::move(heldAnswers.front());
        heldAnswers.pop_front();
        source.TrySetResult(bfn::HttpResponse<>(answer.status, answer.body));
    }

    std::size_t SentTo(const std::string& path) const {
        std::size_t count = 0;
        for (const auto& s : sent) count += s.path == path ? 1 : 0;
        return count;
    }

    std::deque<Answer> script;
    std::vector<Sent> sent;
    std::deque<std::pair<Answer, engine::TaskCompletionSource<bfn::HttpResponse<>>>> heldAnswers;
};

}  // namespace liveops_test
