/*
 * Drives the consent manager through a scripted Android plug-in. Questions to the plug-in are
 * answered directly from the fixture's fields, while the end of the information update and of the
 * form arrive as platform messages. A form needs a consent question first and a finished update
 * second; the string from its closing message is then kept and parsed for purposes. The tests step
 * frames in between, because waiting forms move on with the frame loop.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/platform_messages.h"
#include "engine/platform/platform_plugins.h"
#include "sdk/engagement/haptics_consent_support/google_cmp.h"
#include "sdk/engagement/haptics_consent_support/google_cmp_manager.h"
#include "tests/sdk/engagement/haptics_consent_support/tcf_test_encoder.h"
#include "tests/support/engine_test.h"

namespace {

using bfn::GoogleCMPCallback;

// The consent plug-in as the test scripts it; its answers come as messages.
class GoogleCmpManagerTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        engine::PluginClass plugin;
        // The handlers read the fixture's fields when called, so a test can change an answer after
        // SetUp has registered the class.
        plugin.StaticMethod("validateIntegration", [this](const engine::PluginArgs&) { return engine::PluginValue(valid); });
        plugin.StaticMethod("getConsentRequired", [this](const engine::PluginArgs&) { return engine::PluginValue(required); });
        plugin.StaticMethod("showCMPPopup", [this](const engine::PluginArgs&) {
            ++formsShown;
            return engine::PluginValue{};
        });
        plugin.StaticMethod("getRequestConsentInfoUpdateFinished",
                            [this](const engine::PluginArgs&) { return engine::PluginValue(updateFinished); });
        engine::PlatformPlugins::RegisterClass(bfn::AndroidGoogleCMP::PluginClassName, std::move(plugin));
    }

    // Delivers a message by object and method name, as the plug-in would, then runs one frame so
    // that code waiting for it can continue.
    void Send(const char* message, const std::string& value) {
        engine::PlatformMessages::Send(GoogleCMPCallback::ObjectName, message, value);
        StepFrame();
    }

    // Constructed before SetUp registers the plug-in, so the class is looked up by later calls
    // rather than needed at construction.
    bfn::GoogleCmpManager manager;
    bool valid = true;
    bool required = true;
    bool updateFinished = false;
    int formsShown = 0;
};

TEST_F(GoogleCmpManagerTest, AFormWaitsForTheUpdateThenKeepsItsString) {
    EXPECT_TRUE(manager.ValidateIntegration());
    EXPECT_TRUE(manager.ConsentRequired());
    const auto shown = manager.ShowPopup();
    // Frames alone must not release the form; it waits for the update message.
    StepFrames(2);
    EXPECT_EQ(formsShown, 0);
    Send(GoogleCMPCallback::UpdateFinishedMessage, "done");
    EXPECT_EQ(formsShown, 1);
    const std::string consentString = consent_test::EncodeCoreSegment(10);
    Send(GoogleCMPCallback::FormFinishedMessage, consentString);
    ASSERT_TRUE(shown.IsCompleted());
    // Would rethrow if the task had faulted, which IsCompleted alone does not reveal.
    shown.GetResult();
    EXPECT_EQ(manager.TransparencyConsentString(), consentString);
    EXPECT_EQ(manager.PurposesConsentsCount(), 10);
    EXPECT_TRUE(manager.HasConsent());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "[BFNSDK][GoogleCMP] OnRequestConsentInfoUpdateFinished: done"));
}

// Here no update message is sent. The manager learns from the plug-in's own flag that the update
// is done; if it waited for the message alone, the form would hang.
TEST_F(GoogleCmpManagerTest, AnUpdateFinishedBeforeTheFirstQuestionDoesNotHoldTheForm) {
    updateFinished = true;
    manager.ConsentRequired();
    const auto shown = manager.ShowPopup();
    StepFrame();
    EXPECT_EQ(formsShown, 1);
    Send(GoogleCMPCallback::FormFinishedMessage, "");
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "[BFNSDK][GoogleCMP] OnFormPresentationFinished: \"\""));
}

// Without an earlier ConsentRequired call the task comes back already faulted, with no frame
// needed and no form shown.
TEST_F(GoogleCmpManagerTest, AFormBeforeAnyQuestionFaults) {
    const auto shown = manager.ShowPopup();
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_TRUE(shown.IsFaulted());
    EXPECT_EQ(formsShown, 0);
}

TEST_F(GoogleCmpManagerTest, ASecondFormShowsAgainAndKeepsTheFirstString) {
    updateFinished = true;
    manager.ConsentRequired();
    const auto first = manager.ShowPopup();
    Send(GoogleCMPCallback::FormFinishedMessage, "first");
    ASSERT_TRUE(first.IsCompleted());
    const auto second = manager.ShowPopup();
    StepFrame();
    EXPECT_EQ(formsShown, 2);
    // The second task is complete before its closing message arrives, because a string from the
    // first form is already held. The late "again" is logged but does not replace "first".
    ASSERT_TRUE(second.IsCompleted());
    Send(GoogleCMPCallback::FormFinishedMessage, "again");
    EXPECT_EQ(manager.TransparencyConsentString(), "first");
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "[BFNSDK][GoogleCMP] OnFormPresentationFinished: \"again\""));
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(log().Count(engine::LogLevel::Exception), 0u);
}

TEST_F(GoogleCmpManagerTest, AnAbsentOrBrokenStringCountsNoPurposeWithTheWarning) {
    EXPECT_EQ(manager.TransparencyConsentString(), std::nullopt);
    // With no form shown yet there is no string at all. This still goes through parsing and gives
    // the first of the two warnings counted below.
    EXPECT_FALSE(manager.HasConsent());
    updateFinished = true;
    manager.ConsentRequired();
    const auto shown = manager.ShowPopup();
    // The asterisk is outside the base64url alphabet, so decoding fails and the count falls back
    // to 0.
    Send(GoogleCMPCallback::FormFinishedMessage, "not*base64");
    EXPECT_EQ(manager.PurposesConsentsCount(), 0);
    EXPECT_EQ(log().Count(engine::LogLevel::Warning), 2u);  // once for HasConsent, once for the count
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "[BFNSDK][GoogleCMP] Exception during TCString parsing"));
}

TEST_F(GoogleCmpManagerTest, TheDesktopBridgeValidatesAndNeverAsks) {
    // Swapping the bridge after the manager was built still takes effect. The answer below is
    // false although the fixture's required is true, so the scripted plug-in was not asked.
    bfn::GoogleCMP::SetInstance(std::make_shared<bfn::EditorGoogleCMP>());
    EXPECT_TRUE(manager.ValidateIntegration());
    EXPECT_FALSE(manager.ConsentRequired());
    EXPECT_EQ(formsShown, 0);
}

}  // namespace
