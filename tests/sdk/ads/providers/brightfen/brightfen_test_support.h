#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "sdk/ads/providers/brightfen/brightfen_ads_canvas.h"
#include "sdk/core/logging/log_level.h"
#include "sdk/core/logging/logger_factory.h"
#include "tests/support/engine_test.h"
#include "tests/support/scripted_video_backend.h"

namespace bfn_test {

// The canvas template registered, the scripted video back-end installed and
// a clip file that exists; frames of a tenth of a second.
class BrightfenCanvasTest : public lexiburst::test::EngineTest {
protected:
    static constexpr double kFrame = 0.1;

    void SetUp() override {
        bfn::LoggerFactory::Default()->Settings().SetLogLevel(bfn::LogLevel::Info);
        if (registerTemplate) bfn::BrightfenAdsCanvas::Register();
        video.frameCount = 30;
        video.Install();
        clip = (dataDir() / "creative.mp4").string();
        std::ofstream(clip) << "clip";
    }

    // The Brightfen lines of the log at a level, in order.
    std::vector<std::string> BrightfenLines(engine::LogLevel level = engine::LogLevel::Info) const {
        std::vector<std::string> lines;
        for (const auto& entry : lexiburst::test::TestEnvironment::Log().Entries())
            if (entry.level == level && entry.message.rfind("[BFNSDK][Ads][Brightfen]", 0) == 0)
                lines.push_back(entry.message);
        return lines;
    }

    bool registerTemplate = true;
    lexiburst::test::ScriptedVideo video;
    std::string clip;
};

}  // namespace bfn_test
