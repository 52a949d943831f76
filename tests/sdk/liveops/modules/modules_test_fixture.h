#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/storage/storage.h"
#include "sdk/core/http/engine_http_connection.h"
#include "sdk/liveops/core/live_ops_request.h"
#include "sdk/liveops/core/request_builder.h"
#include "sdk/liveops/core/request_handler.h"
#include "sdk/liveops/core/server_access_monitor.h"
#include "tests/sdk/liveops/core/live_ops_test_fixture.h"

namespace liveops_modules_test {

// Stands for a handler whose token the test holds: busy while "its
// request runs", free otherwise.
class TokenOnlyHandler final : public bfn::liveops::IRequestHandler {
public:
    std::shared_ptr<bfn::liveops::RequestToken> RequestToken() override { return token; }
    void AddBlockingRequestToken(std::shared_ptr<bfn::liveops::RequestToken>) override {}
    void Invoke() override {}
    engine::Task<> InvokeAsync() override { return engine::Task<>::CompletedTask(); }

    std::shared_ptr<bfn::liveops::RequestToken> token = std::make_shared<bfn::liveops::RequestToken>(true);
};

// The plain envelope, or a failure where the request path breaks.
class EnvelopeCreator final : public bfn::liveops::ILiveOpsRequestCreator<bfn::liveops::LiveOpsRequest> {
public:
    std::shared_ptr<bfn::liveops::LiveOpsRequest> Create() override {
        if (fail) throw std::runtime_error("the envelope could not be built");
        auto request = std::make_shared<bfn::liveops::LiveOpsRequest>();
        request->InstallId = "install-1";
        return request;
    }
    bool fail = false;
};

// A module under test talks to the loopback server through the monitored
// connection, as in the facade.
class ModulesTest : public liveops_test::LiveOpsTest {
protected:
    // Frames without scaled time, until the condition holds: waits on the
    // server then never advance the module's own timers.
    template <typename Predicate>
    bool StillFramesUntil(Predicate condition) {
        return FramesUntilWith(condition, 0.0);
    }
    template <typename Predicate>
    bool FramesUntilWith(Predicate condition, double dt) {
        for (int i = 0; i < 2000; ++i) {
            if (condition()) return true;
            engine::WebRequest::WaitForActivity(std::chrono::milliseconds(5));
            StepFrame(dt);
        }
        return condition();
    }

    std::filesystem::path LiveOpsFile(const std::string& name) const {
        return engine::Storage::PersistentDataPath() / "LiveOps" / name;
    }
    static std::string ReadText(const std::filesystem::path& path) { return engine::Storage::ReadFile(path).value_or(""); }
    static void WriteText(const std::filesystem::path& path, const std::string& text) {
        engine::Storage::WriteFileAtomic(path, text);
    }

    std::shared_ptr<bfn::liveops::ServerAccessMonitor> monitor = std::make_shared<bfn::liveops::ServerAccessMonitor>();
    std::shared_ptr<bfn::IHttpConnection> connection = std::make_shared<bfn::liveops::ServerAccessMonitorHttpClientProxy>(
        std::make_shared<bfn::EngineHttpConnection>(server.BaseUrl(), loggerFactory), monitor);
    std::shared_ptr<TokenOnlyHandler> init = std::make_shared<TokenOnlyHandler>();
    std::shared_ptr<EnvelopeCreator> creator = std::make_shared<EnvelopeCreator>();
};

}  // namespace liveops_modules_test
