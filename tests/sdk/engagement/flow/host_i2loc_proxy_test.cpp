/*
 * Checks that HostI2LocProxy hands the addresses announced by a config source to the registered
 * callback, and that it reads environment and app id from the app data. The scripted source raises
 * its updated event on demand, so a test decides what arrives and in which order relative to
 * registering the callback.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/storage/stored_settings.h"
#include "sdk/engagement/flow/host_i2loc_proxy.h"
#include "sdk/engagement/localization/package/localization_manager.h"
#include "tests/support/engine_test.h"

namespace {

class ScriptedConfigSource final : public bfn::IDataSource<bfn::LocalizationConfigInfo> {
public:
    engine::NewSubscription AddUpdatedHandler(UpdatedHandler handler) override { return updated.Add(std::move(handler)); }
    void RemoveUpdatedHandler(engine::EventToken token) override { updated.Remove(token); }
    bfn::ActionResult<bfn::LocalizationConfigInfo> Load() override { return {}; }
    // Passing std::nullopt still raises a record, one without an address; raising a null pointer
    // on updated directly sends no record at all.
    void Update(std::optional<std::string> url) {
        updated.Raise(std::make_shared<bfn::LocalizationConfigInfo>(std::move(url)));
    }
    bfn::DataUpdatedEvent<bfn::LocalizationConfigInfo> updated;
};

class HostI2LocProxyTest : public lexiburst::test::EngineTest {
protected:
    std::shared_ptr<ScriptedConfigSource> source = std::make_shared<ScriptedConfigSource>();
};

TEST_F(HostI2LocProxyTest, AnUpdateBeforeTheCallbackIsDroppedAndTheNextIsDelivered) {
    bfn::HostI2LocProxy proxy(source);
    source->Update("https://example.test/early.csv");
    std::vector<std::string> heard;
    proxy.RegisterFetchedLocalizationUrl([&](const std::string& url) { heard.push_back(url); });
    source->Update("https://example.test/late.csv");
    // A missing record must be passed over without calling the callback, just like the record
    // without an address that follows.
    source->updated.Raise(nullptr);
    source->Update(std::nullopt);  // a record without an address names none
    EXPECT_EQ(heard, (std::vector<std::string>{"https://example.test/late.csv"}));
}

TEST_F(HostI2LocProxyTest, ALaterCallbackReplacesTheEarlierOne) {
    bfn::HostI2LocProxy proxy(source);
    int first = 0;
    int second = 0;
    proxy.RegisterFetchedLocalizationUrl([&](const std::string&) { ++first; });
    proxy.RegisterFetchedLocalizationUrl([&](const std::string&) { ++second; });
    source->Update("https://example.test/a.csv");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(HostI2LocProxyTest, ThePackageHearsAddressesEvenWhenItLoadedBeforeTheProxyCame) {
    bfn::LocalizationManager::Initialize();
    // The proxy is set after Initialize, so SetProxy itself must connect it to a manager that is
    // already running; the stored setting shows that the address got through.
    bfn::LocalizationManager::SetProxy(std::make_shared<bfn::HostI2LocProxy>(source));
    source->Update("https://example.test/terms.csv");
    EXPECT_EQ(engine::StoredSettings::GetString("BFN_LastLocalizationUrlKey"), "https://example.test/terms.csv");
}

TEST_F(HostI2LocProxyTest, EnvironmentAndAppIdComeFromTheAppData) {
    auto data = std::make_shared<bfn::AppData>();
    data->SetAppId("lexi-app");
    data->SetEnvironment(bfn::Environment::Production);
    bfn::HostI2LocProxy proxy(source, data);
    EXPECT_EQ(proxy.Environment(), 0);
    EXPECT_EQ(proxy.AppId(), "lexi-app");
    // A source is required even when app data is given, and its absence is reported at
    // construction.
    EXPECT_THROW(bfn::HostI2LocProxy(nullptr, data), std::invalid_argument);
}

}  // namespace
