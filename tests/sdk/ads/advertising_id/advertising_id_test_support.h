/*
 * Shared base for the advertising id tests: it fakes the Java plug-in, handles the stored id file
 * and records change events. A test sets the fake's fields and registers it, writes a stored id if
 * it wants one, and only then makes the manager.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/platform/platform_plugins.h"
#include "sdk/ads/advertising_id/advertising_id_constants.h"
#include "sdk/ads/advertising_id/advertising_id_manager_interface.h"
#include "sdk/ads/advertising_id/android_advertising_id_plugin.h"
#include "sdk/core/logging/logger_factory.h"
#include "tests/support/engine_test.h"

namespace advertising_id_test {

// The Java plug-in as the Android manager sees it: a cached result (or
// none) and a count of the asks for an answer by message.
struct FakeGooglePlugin {
    // Text in the form "id;flag". No value makes the cached call return nothing, while an empty
    // string is passed on as it is.
    std::optional<std::string> cached;
    int asked = 0;
    bool throwOnAsk = false;

    // The lambdas keep a pointer to this object and read its fields at each call. Fields may be
    // changed after registering, but the object must not move or die while the class is in use.
    void Register() {
        engine::PluginClass plugin;
        plugin.StaticMethod("getCachedAdvertisingId", [this](const engine::PluginArgs&) -> engine::PluginValue {
            if (!cached) return std::monostate{};
            return *cached;
        });
        plugin.StaticMethod("getAdvertisingId", [this](const engine::PluginArgs&) -> engine::PluginValue {
            // Counted before the throw, so failed asks count too.
            ++asked;
            if (throwOnAsk) throw engine::PluginError("getAdvertisingId failed");
            return std::monostate{};
        });
        engine::PlatformPlugins::RegisterClass(bfn::AndroidAdvertisingIdPlugin::PluginClassName, std::move(plugin));
    }
};

class AndroidAdvertisingIdTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        engine::Application::platform = engine::RuntimePlatform::Android;
        // Lets every level through, so the warnings and errors the tests count are not filtered
        // out.
        bfn::LoggerFactory::Default()->Settings().SetLogLevel(bfn::LogLevel::Verbose);
    }

    std::filesystem::path StoredPath() { return dataDir() / bfn::AdvertisingIdConstants::AdvertisingIdDataPath; }

    void WriteStored(const std::string& text) {
        // An ofstream does not create folders. Being a temporary, it closes at the end of its
        // statement, so the text is on file for the next reader.
        std::filesystem::create_directories(StoredPath().parent_path());
        std::ofstream(StoredPath(), std::ios::binary) << text;
    }

    // No value means there is no file, which differs from an empty file.
    std::optional<std::string> ReadStored() {
        if (!std::filesystem::exists(StoredPath())) return std::nullopt;
        std::ifstream in(StoredPath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Collects what AdvertisingIdChanged says.
    void Listen(bfn::IAdvertisingIdManager& manager) {
        _subscription = manager.AddAdvertisingIdChangedHandler([this](const std::string& id) { changes.push_back(id); });
    }

    static constexpr const char* Zero = bfn::AdvertisingIdConstants::ZeroAdvertisingId;
    FakeGooglePlugin plugin;
    std::vector<std::string> changes;

private:
    // Declared after changes, so it is destroyed first, while the list its handler writes to still
    // exists.
    engine::Subscription _subscription;
};

}  // namespace advertising_id_test
