/*
 * Checks the list of name and text pairs that describes the player and device in a support ticket.
 * Ten built-in fields come first in a fixed order, then custom ones in the form of getters. Values
 * are read from the fakes and engine settings when the list is built, so a test may change them
 * after the provider exists.
 */
#include "sdk/engagement/haptics_consent_support/zendesk_fields_provider.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/platform/platform_requests.h"
#include "engine/text/date_time.h"
#include "sdk/core/device/operating_system_provider.h"
#include "tests/sdk/core/app_info/app_info_test_support.h"
#include "tests/sdk/engagement/haptics_consent_support/zendesk_test_support.h"
#include "tests/support/engine_test.h"

namespace {

using Fields = std::vector<bfn::ZendeskFieldsProvider::Field>;

class ZendeskFieldsProviderTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        // The provider is already constructed at this point, so these values reach the fields
        // because they are read later, in GetFields.
        engine::PlatformRequests::SetDeviceUniqueIdentifier("idfv-7");
        engine::PlatformRequests::SetDeviceModel("Pixel 9");
        engine::DateTime::SetLocalZone(std::chrono::hours(2));
        advertising->id = "ad-1";
        localization->code = "de";
    }

    std::shared_ptr<zendesk_test::FakeAppInfo> appInfo = std::make_shared<zendesk_test::FakeAppInfo>();
    std::shared_ptr<app_info_test::FakeAdvertisingIdManager> advertising =
        std::make_shared<app_info_test::FakeAdvertisingIdManager>();
    std::shared_ptr<app_info_test::FakeLocalizationService> localization =
        std::make_shared<app_info_test::FakeLocalizationService>();
    // Declared last, since members are initialized in order of declaration and the provider takes
    // the three fakes above.
    bfn::ZendeskFieldsProvider provider{appInfo, std::make_shared<zendesk_test::FakeDeviceInfo>(), advertising,
                                        localization};
};

// Region and Language have different values, "fr" and "de", so mixing up their sources would show.
// The counter behind Level reveals how often the getter has run: "1" means that adding it did not
// call it.
TEST_F(ZendeskFieldsProviderTest, BuiltInFieldsComeInOrderWithTheirTextsThenCustomOnes) {
    int calls = 0;
    ASSERT_TRUE(provider.AddCustomField("Level", [&] { return std::to_string(++calls); }));
    const Fields expected{
        {"User", "player-42"},      {"IDFV", "idfv-7"},
        {"Device", "Pixel 9"},      {"OS", bfn::OperatingSystemDescription()},
        {"TimeZone", "UTC+02:00"},  {"IDFA", "ad-1"},
        {"Screen", "1080x1920 440.5 dpi"},
        {"Region", "fr"},           {"Version", "2.4.1 (517)"},
        {"Language", "de"},         {"Level", "1"},
    };
    EXPECT_EQ(provider.GetFields(), expected);
    // Getters run each time the fields are built, not when added.
    EXPECT_EQ(provider.GetFields().back().second, "2");
}

// The field stays in first place with empty text, so the positions of the others do not shift.
TEST_F(ZendeskFieldsProviderTest, NoExternalIdGivesAnEmptyUser) {
    appInfo->externalId.reset();
    EXPECT_EQ(provider.GetFields().front(), (bfn::ZendeskFieldsProvider::Field{"User", ""}));
}

TEST_F(ZendeskFieldsProviderTest, ANameAlreadyPresentIsRefusedAndTheFirstKept) {
    ASSERT_TRUE(provider.AddCustomField("Level", [] { return std::string("first"); }));
    EXPECT_FALSE(provider.AddCustomField("Level", [] { return std::string("second"); }));
    // Built-in names are taken as well, so a custom field cannot replace the real device model.
    EXPECT_FALSE(provider.AddCustomField("Device", [] { return std::string("mine"); }));
    const Fields fields = provider.GetFields();
    // Ten built-in fields and the first Level.
    ASSERT_EQ(fields.size(), 11u);
    EXPECT_EQ(fields[2].second, "Pixel 9");
    EXPECT_EQ(fields.back(), (bfn::ZendeskFieldsProvider::Field{"Level", "first"}));
}

// Hours and minutes are taken from the size of the offset and the sign is put in front: -570
// minutes is 9 x 60 + 30, hence "-09:30". Dividing the negative value directly would put a sign on
// the minutes too.
TEST_F(ZendeskFieldsProviderTest, TimeZoneTextGivesTheSignedOffset) {
    const std::pair<std::chrono::seconds, const char*> cases[] = {
        {std::chrono::seconds(0), "UTC+00:00"},
        {std::chrono::minutes(330), "UTC+05:30"},
        {-std::chrono::minutes(570), "UTC-09:30"},
    };
    for (const auto& [offset, text] : cases) {
        engine::DateTime::SetLocalZone(offset);
        EXPECT_EQ(bfn::LocalTimeZoneText(), text);
    }
}

}  // namespace
