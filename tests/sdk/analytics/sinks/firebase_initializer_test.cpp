/*
 * Checks how FirebaseInitializer::Init turns one vendor dependency check into a yes or no that its
 * callers share. The recorder answers at once, answers late or fails, and the tests compare the
 * returned task, IsFirebaseAvailable and the log. A late answer needs frames to be stepped before
 * the waiting tasks complete, while an immediate one is readable straight after Init. The outcome
 * is kept, so the number of checks stays at one however many callers ask.
 */
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "sdk/analytics/sinks/firebase_initializer.h"
#include "sdk/analytics/sinks/vendor/firebase_analytics_api.h"
#include "sdk/core/logging/logger_factory.h"
#include "tests/sdk/analytics/sinks/vendor_fakes.h"
#include "tests/support/engine_test.h"

namespace {

using bfn::FirebaseDependencyStatus;
using bfn::FirebaseInitializer;
using engine::LogLevel;
using vendor_test::CheckAnswer;

// Means that the check has answered, not that Firebase can be used: it is expected for the
// unavailable statuses as well.
constexpr const char* InitializedLine = "[BFNSDK][Analytics] Firebase Initialized";

class FirebaseInitializerTest : public lexiburst::test::EngineTest {
protected:
    void SetUp() override {
        // Info is enough for the line that InitializedLines counts.
        bfn::LoggerFactory::Default()->Settings().SetLogLevel(bfn::LogLevel::Info);
        bfn::FirebaseAnalyticsApi::SetInstance(api);
    }

    std::size_t InitializedLines() {
        std::size_t count = 0;
        // Adds one for an exact match and zero otherwise. A count, unlike a simple search, also
        // catches a line logged once per caller.
        for (const auto& message : log().Messages(LogLevel::Info)) count += message == InitializedLine;
        return count;
    }

    std::shared_ptr<vendor_test::RecordingFirebaseAnalyticsApi> api =
        std::make_shared<vendor_test::RecordingFirebaseAnalyticsApi>();
};

TEST_F(FirebaseInitializerTest, CallersDuringTheCheckShareItsOneResult) {
    api->answer = CheckAnswer::Late;
    auto first = FirebaseInitializer::Init();
    auto second = FirebaseInitializer::Init();
    // Frames passing without an answer must complete nothing, and availability reads false
    // meanwhile.
    StepFrames(3);
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_FALSE(second.IsCompleted());
    EXPECT_FALSE(FirebaseInitializer::IsFirebaseAvailable());

    api->Answer(FirebaseDependencyStatus::Available);
    // The waiting callers get the answer while frames are stepped, so the results may be read only
    // once both tasks report completion.
    ASSERT_TRUE(StepUntil([&] { return first.IsCompleted() && second.IsCompleted(); }, 5));
    EXPECT_TRUE(first.Result());
    EXPECT_TRUE(second.Result());
    EXPECT_TRUE(FirebaseInitializer::IsFirebaseAvailable());

    // A caller after the check has its answer at once.
    auto later = FirebaseInitializer::Init();
    // No frame is stepped between Init and this line, so the stored answer has to be in the task
    // already.
    ASSERT_TRUE(later.IsCompleted());
    EXPECT_TRUE(later.Result());
    EXPECT_EQ(api->checks, 1);
    EXPECT_EQ(InitializedLines(), 1u);
}

struct StatusCase {
    std::string name;
    FirebaseDependencyStatus status;
    // Expected both as the task's result and from IsFirebaseAvailable, which must agree.
    bool available;
};

void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.name; }

class FirebaseInitializerStatusTest : public FirebaseInitializerTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(FirebaseInitializerStatusTest, OnlyAvailableMakesFirebaseAvailableAndEveryAnswerIsLogged) {
    // Has to be set before Init, which runs the check immediately with the recorder's default way
    // of answering.
    api->status = GetParam().status;
    auto init = FirebaseInitializer::Init();
    ASSERT_TRUE(init.IsCompleted());
    EXPECT_EQ(init.Result(), GetParam().available);
    EXPECT_EQ(FirebaseInitializer::IsFirebaseAvailable(), GetParam().available);
    EXPECT_EQ(InitializedLines(), 1u);
    // An unavailable Firebase is a regular answer; the error level is kept for a check that fails.
    EXPECT_EQ(log().Count(LogLevel::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, FirebaseInitializerStatusTest,
                         ::testing::Values(StatusCase{"Available", FirebaseDependencyStatus::Available, true},
                                           StatusCase{"Missing", FirebaseDependencyStatus::UnavailableMissing, false},
                                           StatusCase{"Disabled", FirebaseDependencyStatus::UnavailableDisabled, false},
                                           StatusCase{"UpdateRequired",
                                                      FirebaseDependencyStatus::UnavailableUpdateRequired, false},
                                           StatusCase{"Other", FirebaseDependencyStatus::UnavailableOther, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(FirebaseInitializerTest, ACheckThatThrowsIsLoggedAndLeavesFirebaseUnavailable) {
    // The exception is raised inside the call to the vendor, yet Init must return a completed task
    // holding false instead of passing it on.
    api->answer = CheckAnswer::ThrowAtOnce;
    auto first = FirebaseInitializer::Init();
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_FALSE(first.Result());
    EXPECT_FALSE(FirebaseInitializer::IsFirebaseAvailable());
    EXPECT_TRUE(log().Contains(LogLevel::Error,
                               "[BFNSDK][Analytics] Failed to initialize Firebase: Google Play services are missing"));
    // A failed check gives no answer, so the Initialized line is absent, in contrast to an
    // unavailable status.
    EXPECT_EQ(InitializedLines(), 0u);

    // The failure is the answer for the run: nobody checks again.
    auto second = FirebaseInitializer::Init();
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_FALSE(second.Result());
    EXPECT_EQ(api->checks, 1);
}

TEST_F(FirebaseInitializerTest, ACheckThatFailsLateIsLoggedAndAnswersEveryWaitingCaller) {
    api->answer = CheckAnswer::Late;
    auto first = FirebaseInitializer::Init();
    auto second = FirebaseInitializer::Init();
    // Fails with both callers already waiting, so the one failure has to release both of them with
    // false.
    api->Fail("the check timed out");
    ASSERT_TRUE(StepUntil([&] { return first.IsCompleted() && second.IsCompleted(); }, 5));
    EXPECT_FALSE(first.Result());
    EXPECT_FALSE(second.Result());
    EXPECT_TRUE(log().Contains(LogLevel::Error, "[BFNSDK][Analytics] Failed to initialize Firebase: the check timed out"));
    // The failure is caught and reported as an ordinary error line; an entry at Exception level
    // would mean it had escaped that handling.
    EXPECT_EQ(log().Count(LogLevel::Exception), 0u);
}

TEST_F(FirebaseInitializerTest, TheDesktopBackEndReportsFirebaseMissing) {
    // Takes out the recorder that SetUp installed, which leaves the built-in back end to answer.
    bfn::FirebaseAnalyticsApi::SetInstance(nullptr);
    auto init = FirebaseInitializer::Init();
    ASSERT_TRUE(init.IsCompleted());
    EXPECT_FALSE(init.Result());
    EXPECT_EQ(InitializedLines(), 1u);
    // Shows that the answer came from the built-in back end and not from the recorder.
    EXPECT_EQ(api->checks, 0);
}

}  // namespace
