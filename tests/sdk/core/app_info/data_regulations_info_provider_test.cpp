/*
 * Checks how DataRegulationsInfoProvider stores the GDPR consent answer and announces it. Each
 * Start() puts a new provider and a new PersistentDataSource over the same file, so a later
 * Start() in a test stands for the next run. Answers are followed along three paths: the data
 * source's update event, the provider's own event and the JSON on disk.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/json.h"
#include "sdk/core/app_info/app_info_constants.h"
#include "sdk/core/app_info/data_regulations_info_provider.h"
#include "sdk/core/data/persistent_data_source.h"
#include "tests/sdk/core/sdk_test_records.h"
#include "tests/support/engine_test.h"

namespace {

using bfn::GdprConsentStatus;

class DataRegulationsTest : public lexiburst::test::EngineTest {
protected:
    std::shared_ptr<bfn::DataRegulationsInfoProvider> Start() {
        auto source = std::make_shared<bfn::PersistentDataSource<bfn::DataRegulationsInfoData>>(
            bfn::AppInfoConstants::DataRegulationsInfoDataPath(), bfn::AppInfoConstants::DefaultDataRegulationsData());
        // The counter covers the newest source only. The handler is attached after the source is
        // built, so nothing raised during construction is counted.
        saves = 0;
        source->AddUpdatedHandler([this](auto) { ++saves; });
        sources.push_back(source);
        return std::make_shared<bfn::DataRegulationsInfoProvider>(source);
    }
    engine::Json FileJson() {
        return engine::Json::parse(sdk_test::ReadBytes(dataDir() / "AppInfo" / "DataRegulationsInfoData.json"));
    }

    int saves = 0;
    // Holds the sources from all starts until the fixture goes, so none of them disappears during
    // a test when its provider is released.
    std::vector<std::shared_ptr<bfn::PersistentDataSource<bfn::DataRegulationsInfoData>>> sources;
};

TEST_F(DataRegulationsTest, NewInstallHasNotBeenAsked) {
    EXPECT_EQ(Start()->GdprConsentStatus(), GdprConsentStatus::NotDetermined);
}

TEST_F(DataRegulationsTest, EveryChangeSavesAndRaisesEvenWithoutChange) {
    const auto provider = Start();
    std::vector<GdprConsentStatus> heard;
    provider->AddGdprConsentStatusChangedHandler([&](GdprConsentStatus status) { heard.push_back(status); });

    provider->AcceptGdprConsent();
    // The second call repeats the same answer on purpose: it must save and notify again, giving
    // two saves and two events, so listeners cannot take an event as proof of a change.
    provider->AcceptGdprConsent();
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(heard, (std::vector<GdprConsentStatus>{GdprConsentStatus::Accepted, GdprConsentStatus::Accepted}));
    // The status is stored as a number, 1 for Accepted and 2 for Denied. Files already on a device
    // depend on these values, so reordering the enum would change their meaning.
    EXPECT_EQ(FileJson(), engine::Json::parse(R"({"gdpr_consent_status": 1})"));

    provider->DenyGdprConsent();
    EXPECT_EQ(provider->GdprConsentStatus(), GdprConsentStatus::Denied);
    EXPECT_EQ(FileJson()["gdpr_consent_status"], 2);
    EXPECT_EQ(Start()->GdprConsentStatus(), GdprConsentStatus::Denied) << "read back on the next run";
}

TEST_F(DataRegulationsTest, RemovedHandlerHearsNothing) {
    const auto provider = Start();
    int calls = 0;
    const auto token = provider->AddGdprConsentStatusChangedHandler([&](GdprConsentStatus) { ++calls; });
    // The token returned by the add call is what identifies the handler, so it has to be kept for
    // removal.
    provider->RemoveGdprConsentStatusChangedHandler(token);
    provider->DenyGdprConsent();
    EXPECT_EQ(calls, 0);
}

TEST_F(DataRegulationsTest, AFileOfNullIsANewRecord) {
    std::filesystem::create_directories(dataDir() / "AppInfo");
    // "null" parses without error but holds no record. It has to count as a new install, and the
    // next answer has to replace it with a proper object.
    sdk_test::WriteBytes(dataDir() / "AppInfo" / "DataRegulationsInfoData.json", "null");
    const auto provider = Start();
    EXPECT_EQ(provider->GdprConsentStatus(), GdprConsentStatus::NotDetermined);
    provider->AcceptGdprConsent();
    EXPECT_EQ(FileJson()["gdpr_consent_status"], 1);
}

}  // namespace
