#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/audio/audio_output.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/platform/platform_requests.h"
#include "engine/resources/resources.h"
#include "host_bridge/host/has_offline_debug_idfv.h"
#include "tests/host_bridge/host_test_support.h"
#include "tests/support/engine_test.h"

namespace lexiburst::test {

// A host whose ad manager the test scripts, and audio that counts restarts.
class AdsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto backend = std::make_unique<engine::RecordingAudioBackend>();
        audio = backend.get();
        engine::AudioOutput::SetBackend(std::move(backend));
        CreateHostWithAdManager(ads);
    }

    // This device on the packaged debug list: debug mode without any host.
    void DebugMode() {
        engine::PlatformRequests::SetDeviceUniqueIdentifier("device-42");
        const auto root = dataDir() / "resources";
        std::filesystem::create_directories(root / HasOfflineDebugIdfv::ContainerFolder);
        std::ofstream(root / (HasOfflineDebugIdfv::ContainerPath() + ".json")) << R"({"containers":[{"name":"testers","values":["device-42"]}]})";
        engine::Resources::SetRoot(root);
    }

    std::shared_ptr<FakeAdManager> ads = std::make_shared<FakeAdManager>();
    engine::RecordingAudioBackend* audio = nullptr;
};

}  // namespace lexiburst::test
