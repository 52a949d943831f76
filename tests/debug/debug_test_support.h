#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/platform_requests.h"
#include "engine/resources/resources.h"
#include "host_bridge/host/has_offline_debug_idfv.h"
#include "tests/support/engine_test.h"

namespace lexiburst::test {

// Puts this device in debug mode, or keeps it out, through a debug device
// list of the test's own: no host needed.
inline void PackageDebugDevice(bool listed) {
    engine::PlatformRequests::SetDeviceUniqueIdentifier("debug-device-1");
    const auto root = TestEnvironment::DataDir() / "resources";
    std::filesystem::create_directories(root / HasOfflineDebugIdfv::ContainerFolder);
    std::ofstream(root / (HasOfflineDebugIdfv::ContainerPath() + ".json"))
        << (listed ? R"({"containers":[{"name":"testers","values":["debug-device-1"]}]})" : R"({"containers":[]})");
    engine::Resources::SetRoot(root);
}

}  // namespace lexiburst::test
