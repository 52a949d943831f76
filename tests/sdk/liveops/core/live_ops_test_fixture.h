#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/logging/logger_factory.h"
#include "tests/sdk/core/http_test_fixture.h"

namespace liveops_test {

// The live-ops client's tests log at Info, as its file and offline notes do.
class LiveOpsTest : public http_test::HttpTest {
protected:
    void SetUp() override { SetSdkLogLevel(bfn::LogLevel::Info); }

    // Engine log lines at one level that start with the given prefix.
    std::vector<std::string> Lines(engine::LogLevel level, std::string_view prefix) {
        std::vector<std::string> lines;
        for (auto& message : log().Messages(level))
            if (message.rfind(prefix, 0) == 0) lines.push_back(std::move(message));
        return lines;
    }

    std::shared_ptr<bfn::ILoggerFactory> loggerFactory = bfn::LoggerFactory::Default();
};

}  // namespace liveops_test
