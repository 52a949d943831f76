/*
 * Builds Adjust attribution settings from JSON in two ways and checks the outcome. The
 * parameterised suite validates single records made directly from a document, while the
 * registration suite sends whole configuration documents through RemoteConfigProcessor. The second
 * way needs both registrars to have run first, and it then looks each record up by its C++ type.
 */
#include "sdk/analytics/attribution/adjust_remote_config.h"

#include <optional>
#include <typeindex>
#include <typeinfo>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/core/remote_config/remote_config_processor.h"
#include "tests/sdk/analytics/attribution/adjust_fakes.h"
#include "tests/support/engine_test.h"

namespace {

using attribution_test::RemoteConfigFrom;

struct ValidationCase {
    const char* name;
    const char* json;
    bool valid;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in failure
// messages.
void PrintTo(const ValidationCase& c, std::ostream* os) { *os << c.name; }

class AdjustRemoteConfigTest : public lexiburst::test::EngineTest,
                               public ::testing::WithParamInterface<ValidationCase> {};

TEST_P(AdjustRemoteConfigTest, TheAndroidMapMustHoldATokenMap) {
    const bfn::ValidationResult result = bfn::ValidatableExtensions::Validate(*RemoteConfigFrom(GetParam().json));
    if (GetParam().valid) {
        EXPECT_FALSE(result.IsError());
    } else {
        // Compares the whole list, so a second error would fail the case too. An absent, a null
        // and an empty Android map must all give this same message.
        EXPECT_EQ(result.Errors(), std::optional<std::vector<std::string>>({"AndroidTokenRemap is null or empty"}));
    }
}

// Two of the invalid cases carry a filled iOS map, which shows that it does not make up for a
// missing Android one. The valid case has no iOS map at all, so that one is optional.
INSTANTIATE_TEST_SUITE_P(
    Documents, AdjustRemoteConfigTest,
    ::testing::Values(ValidationCase{"EmptyAndroidMap", R"({"android_token_remap": {}, "ios_token_remap": {"A": "a"}})", false},
                      ValidationCase{"NullAndroidMap", R"({"android_token_remap": null})", false},
                      ValidationCase{"NoAndroidMap", R"({"ios_token_remap": {"A": "a"}})", false},
                      ValidationCase{"AndroidMapWithAToken", R"({"android_token_remap": {"Level_Start": "ls1"}})", true}),
    [](const auto& info) { return std::string(info.param.name); });

class AdjustRemoteConfigRegistrationTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        bfn::AdjustRemoteConfigRegistrar::RegisterRemoteConfig();
        bfn::AttributionConfigRegistrar::RegisterRemoteConfig();
    }
};

TEST_F(AdjustRemoteConfigRegistrationTest, AnEmptyAndroidMapFailsTheDocumentsValidationUnderItsKey) {
    const auto processed = bfn::RemoteConfigProcessor::ProcessConfigs(
        R"({"configs": {"adjust_config": {"android_token_remap": {}}}})", true, false);
    ASSERT_TRUE(processed.IsError());
    // ErrorMessage is an optional, and reading through it relies on the assertion above having
    // ended the test when there is no error.
    EXPECT_NE(processed.ErrorMessage->find("AndroidTokenRemap is null or empty"), std::string::npos) << processed.ErrorMessage.value_or("");
}

TEST_F(AdjustRemoteConfigRegistrationTest, TheTokenMapsAndTheConsentWaitAreReadFromTheDocument) {
    const auto processed = bfn::RemoteConfigProcessor::ProcessConfigs(
        R"({"appsflyer_att_timeout": 45, "configs": {"adjust_config": {"android_token_remap": {"Level_Start": "ls1"},
            "ios_token_remap": {"Level_Start": "ios1"}}}})",
        true, false);
    ASSERT_FALSE(processed.IsError()) << processed.ErrorMessage.value_or("");
    const auto adjust = bfn::ConfigRecordAs<bfn::AdjustRemoteConfig>(
        *processed.Value->Configs.Find(std::type_index(typeid(bfn::AdjustRemoteConfig))));
    ASSERT_NE(adjust, nullptr);
    // Both maps give the same event name a different token, so a mix-up would show: the platform
    // map must yield ls1, not ios1.
    EXPECT_EQ(adjust->PlatformTokenRemap(), (std::optional<bfn::AdjustRemoteConfig::TokenRemap>(bfn::AdjustRemoteConfig::TokenRemap{{"Level_Start", "ls1"}})));
    EXPECT_EQ(adjust->IosTokenRemap(), (std::optional<bfn::AdjustRemoteConfig::TokenRemap>(bfn::AdjustRemoteConfig::TokenRemap{{"Level_Start", "ios1"}})));
    const auto attribution = bfn::ConfigRecordAs<bfn::AttributionConfig>(
        *processed.Value->Configs.Find(std::type_index(typeid(bfn::AttributionConfig))));
    ASSERT_NE(attribution, nullptr);
    // The 45 comes from a key at the top level of the document, outside "configs", and lands in a
    // record of another type.
    EXPECT_EQ(attribution->AttConsentTimeout(), 45);
}

TEST_F(AdjustRemoteConfigRegistrationTest, ADocumentWithoutTheKeyIsAcceptedWithoutATokenMap) {
    const auto processed = bfn::RemoteConfigProcessor::ProcessConfigs(R"({"configs": {}})", true, false);
    ASSERT_FALSE(processed.IsError()) << processed.ErrorMessage.value_or("");
    // The type keeps an entry even when the document lacks its key, but the entry holds no object.
    // Both steps are checked because a missing entry and an empty one are different answers.
    const auto* record = processed.Value->Configs.Find(std::type_index(typeid(bfn::AdjustRemoteConfig)));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(bfn::ConfigRecordAs<bfn::AdjustRemoteConfig>(*record), nullptr);
}

}  // namespace
