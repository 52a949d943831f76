/*
 * Exercises the debug panel that an AppInfoProvider offers through the static
 * DebugMethodRepository. The fixture pins the clock, the app version and both device ids, then
 * builds a provider over fakes. Each test looks up the same "App Info" method; two of them draw
 * its panel under a fresh root and read the labels by path. No test registers the method itself,
 * and the method works just as long as the fixture's provider lives.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/platform/platform_requests.h"
#include "engine/scene/scene_object.h"
#include "engine/text/date_time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "sdk/core/app_info/app_info_debug.h"
#include "sdk/core/app_info/app_info_provider.h"
#include "sdk/core/debug_tools/copy_on_click.h"
#include "engine/platform/clipboard.h"
#include "sdk/core/debug_tools/debug_method_repository.h"
#include "sdk/core/remote_config/remote_config_data_source.h"
#include "tests/sdk/core/app_info/app_info_test_support.h"
#include "tests/support/engine_test.h"

namespace {

class AppInfoDebugTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        // The clock, version and device id are set before the provider is built, because a first
        // run stamps its record while it is being constructed. This instant is what the
        // install_date label later shows as "03/05/2024 09:07", month first.
        engine::DateTime::SetUtcClock([] { return engine::DateTime(2024, 3, 5, 9, 7, 0, 0, engine::DateTimeKind::Utc); });
        engine::Application::version = "2.1.0";
        engine::PlatformRequests::SetDeviceUniqueIdentifier("device-1");
        auto advertising = std::make_shared<app_info_test::FakeAdvertisingIdManager>();
        advertising->id = "ad-2";
        provider = std::make_shared<bfn::AppInfoProvider>(
            std::make_shared<bfn::DummyBuildNumberProvider>(), advertising,
            std::make_shared<app_info_test::FakeLocalizationService>(), std::make_shared<bfn::OperatingSystemProvider>(),
            std::make_shared<bfn::AppData>(),
            std::make_shared<bfn::RemoteConfigDataSource<bfn::DebugConfig>>(
                std::make_shared<app_info_test::FakeRemoteConfigProvider>()));
    }

    // An absent object and an object without a Text both give "<missing>", so a renamed label
    // fails as a readable mismatch and not as a null dereference.
    std::string Label(engine::SceneObject* root, const std::string& name) {
        engine::SceneObject* label = root->Find("AppInfoPanel/" + name);
        return label && label->GetComponent<engine::Text>() ? label->GetComponent<engine::Text>()->text : "<missing>";
    }

    // Held by the fixture so that a test can drop it early and see what the registered method does
    // then.
    std::shared_ptr<bfn::AppInfoProvider> provider;
};

TEST_F(AppInfoDebugTest, RegistersOneMethodThatDrawsThePanel) {
    const auto method = bfn::DebugMethodRepository::Find("App Info", "App Info");
    ASSERT_TRUE(method);
    ASSERT_TRUE(method->CustomDrawer());
    // any_cast needs the exact stored type, so Invoke has to hand out the interface pointer; a
    // stored AppInfoProvider* would throw std::bad_any_cast here.
    EXPECT_EQ(std::any_cast<bfn::IAppInfoProvider*>(method->Invoke()), provider.get());

    engine::SceneObject* root = engine::CreateUIObject("DebugRoot");
    EXPECT_EQ(method->CustomDrawer()->CreateUi(*method, root), root);
    EXPECT_EQ(Label(root, "idfv"), "device-1");
    EXPECT_EQ(Label(root, "advertising_id"), "ad-2");
    EXPECT_EQ(Label(root, "install_id"), provider->InstallId().value());
    EXPECT_EQ(Label(root, "app_version"), "2.1.0");
    // A first run has no earlier version to report, so the previous version equals the current
    // one.
    EXPECT_EQ(Label(root, "previous_app_version"), "2.1.0");
    EXPECT_EQ(Label(root, "app_start_count"), "1");
    EXPECT_EQ(Label(root, "first_startup"), "True");
    EXPECT_EQ(Label(root, "environment"), "Staging");
    EXPECT_EQ(Label(root, "build_variant"), "default");
    EXPECT_EQ(Label(root, "install_date"), "03/05/2024 09:07");
}

TEST_F(AppInfoDebugTest, TheIdLabelsCopyOnClickAndTheLastClickedIsMarked) {
    const auto method = bfn::DebugMethodRepository::Find("App Info", "App Info");
    ASSERT_TRUE(method);
    engine::SceneObject* root = engine::CreateUIObject("DebugRoot");
    method->CustomDrawer()->CreateUi(*method, root);
    auto copier = [&](const std::string& name) {
        return root->Find("AppInfoPanel/" + name)->GetComponent<bfn::CopyOnClick>();
    };
    for (const char* name : {"idfv", "advertising_id", "install_id", "external_id"}) EXPECT_TRUE(copier(name)) << name;
    EXPECT_FALSE(copier("build_number"));

    engine::PointerEventData click;
    copier("idfv")->OnPointerClick(click);
    EXPECT_EQ(engine::Clipboard::GetText(), "device-1");
    EXPECT_TRUE(copier("idfv")->styleClasses().contains("label-selected"));
    copier("advertising_id")->OnPointerClick(click);
    EXPECT_EQ(engine::Clipboard::GetText(), "ad-2");
    // The mark belongs to the group of labels: clicking the second one has to clear it from the
    // first.
    EXPECT_FALSE(copier("idfv")->styleClasses().contains("label-selected"));
    EXPECT_TRUE(copier("advertising_id")->styleClasses().contains("label-selected"));
}

TEST_F(AppInfoDebugTest, MethodRefusesToRunOnceItsProviderIsGone) {
    const auto method = bfn::DebugMethodRepository::Find("App Info", "App Info");
    ASSERT_TRUE(method);
    // If the method kept the provider alive, this reset would change nothing and Invoke would
    // still succeed. The expected throw shows that it notices the loss and returns no dangling
    // pointer.
    provider.reset();
    EXPECT_THROW(method->Invoke(), std::logic_error);
}

}  // namespace
