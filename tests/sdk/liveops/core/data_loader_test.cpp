/*
 * Checks the repeat-until-data loader by wrapping a scripted inner loader and moving time on with
 * StepFrame. The inner loader's call count shows when a retry happened, and the returned task
 * shows how the load ended: with data, with the inner loader's exception, or with null after a
 * quit.
 */
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "sdk/liveops/core/data_loader.h"
#include "tests/sdk/liveops/core/live_ops_test_fixture.h"

namespace {

using namespace bfn::liveops;
using engine::LogLevel;

// Answers with the queued values in turn; an empty queue fails the load.
class ScriptedLoader : public IDataLoader<std::string> {
public:
    // The call is counted before the queue is checked, so a load that throws still counts. A
    // queued nullptr is a normal answer that means no data.
    engine::Task<std::shared_ptr<std::string>> LoadDataAsync() override {
        ++calls;
        if (answers.empty()) throw std::runtime_error("the catalogue could not be loaded");
        auto next = answers.front();
        answers.pop_front();
        return engine::Task<std::shared_ptr<std::string>>::FromResult(std::move(next));
    }
    std::deque<std::shared_ptr<std::string>> answers;
    int calls = 0;
};

class RepeatUntilNotNullDataLoaderTest : public liveops_test::LiveOpsTest {
protected:
    std::shared_ptr<ScriptedLoader> inner = std::make_shared<ScriptedLoader>();
    RepeatUntilNotNullDataLoader<std::string> loader{inner, *loggerFactory};
    const std::string retryLine = "[BFNLiveOps][Data] Result data is null, retrying to load with delay 1000ms.";
};

TEST_F(RepeatUntilNotNullDataLoaderTest, NoneIsAskedAgainEverySecondUntilThereIsData) {
    inner->answers = {nullptr, nullptr, std::make_shared<std::string>("catalogue")};
    auto task = loader.LoadDataAsync();
    EXPECT_EQ(inner->calls, 1);

    StepFrame(0.9);
    EXPECT_EQ(inner->calls, 1);
    // 0.9 + 0.2 puts the clock 1.1 seconds past the first null. This second ask gets null too and
    // starts a fresh one-second wait, which the next step uses up.
    StepFrame(0.2);
    EXPECT_EQ(inner->calls, 2);
    StepFrame(1.0);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(inner->calls, 3);
    EXPECT_EQ(*task.Result(), "catalogue");
    EXPECT_EQ(Lines(LogLevel::Info, retryLine).size(), 2u);
}

TEST_F(RepeatUntilNotNullDataLoaderTest, AFailureOfTheWrappedLoaderEndsTheLoad) {
    inner->answers = {nullptr};
    auto task = loader.LoadDataAsync();
    StepFrame(1.0);
    ASSERT_TRUE(task.IsCompleted());
    // The retry found the queue empty and threw; that ends the load instead of starting another
    // wait.
    EXPECT_THROW((void)task.Result(), std::runtime_error);
    EXPECT_EQ(inner->calls, 2);
}

TEST_F(RepeatUntilNotNullDataLoaderTest, TheLoadStopsWithNoneWhenTheAppQuits) {
    inner->answers = {nullptr, std::make_shared<std::string>("too late")};
    auto task = loader.LoadDataAsync();
    // The quit falls inside the wait after the first null, so the queued string is never asked
    // for.
    engine::Application::Quit();
    StepFrame(1.0);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), nullptr);
    EXPECT_EQ(inner->calls, 1);
}

}  // namespace
