/*
 * Raises indicator records through the static IndicatorEvents calls and checks which labels a
 * queue spawns, in what order and on which frame. The recording indicators write to a static list
 * pointer, which the fixture aims at its own member, so a test raises records, steps frames and
 * then reads that list. Pausing the queue first separates what is queued from what is spawned.
 */
#include "presentation/indicators/indicator_queue_ctrl.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "presentation/indicators/indicator_events.h"
#include "tests/presentation/indicators/indicator_test_support.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using test::OtherRecordingIndicatorCtrl;
using test::Record;
using test::RecordingIndicatorCtrl;
using Strings = std::vector<std::string>;

class IndicatorQueueTest : public test::EngineTest {
protected:
    // The pools create the indicators, so a test has no instance to hand the list to.
    // OtherRecordingIndicatorCtrl inherits the same static pointer, so both kinds write here.
    void SetUp() override { RecordingIndicatorCtrl::spawned = &spawned; }
    void TearDown() override {
        // Cleared before the base teardown so that no later spawn can write into a list about to
        // be destroyed; Spawn skips a null pointer.
        RecordingIndicatorCtrl::spawned = nullptr;
        EngineTest::TearDown();
    }

    IndicatorQueueCtrl* Queue(float spawnDelay) {
        return test::MakeQueue({test::IndicatorTemplate<RecordingIndicatorCtrl>("Recording")}, spawnDelay);
    }

    Strings spawned;
};

TEST_F(IndicatorQueueTest, HigherPrioritiesLeaveFirstEqualOnesInArrivalOrderAndNegativeOnesLast) {
    IndicatorQueueCtrl* queue = Queue(0.0f);
    queue->PauseProcessing();
    // Two ties and a negative priority, added out of order: 2 gives b then d, 0 gives c, -1 gives
    // a then e. A sort that did not keep arrival order could put d before b or e before a.
    const std::vector<std::pair<std::string, int>> arrivals{{"a", -1}, {"b", 2}, {"c", 0}, {"d", 2}, {"e", -1}};
    for (const auto& [label, priority] : arrivals)
        IndicatorEvents::RaiseEnqueueIndicator(Record<RecordingIndicatorCtrl>(label), priority);

    StepFrames(3);
    EXPECT_TRUE(spawned.empty()) << "a paused queue keeps its records";
    EXPECT_EQ(queue->SpawnQueue().size(), 5u);

    queue->ResumeProcessing();
    // With no spawn delay a single frame drains all five records.
    StepFrame();
    EXPECT_EQ(spawned, (Strings{"b", "d", "c", "a", "e"}));
}

TEST_F(IndicatorQueueTest, ABatchQueuesItsRecordsInOrderAtItsPriority) {
    IndicatorQueueCtrl* queue = Queue(0.0f);
    queue->PauseProcessing();
    IndicatorEvents::RaiseEnqueueIndicator(Record<RecordingIndicatorCtrl>("low"), 0);
    // The null entry is skipped without cutting the batch short, and priority 3 puts x and y ahead
    // of "low", which was queued first at 0.
    IndicatorEvents::RaiseEnqueueIndicatorBatch(
        {Record<RecordingIndicatorCtrl>("x"), nullptr, Record<RecordingIndicatorCtrl>("y")}, 3);
    queue->ResumeProcessing();
    StepFrame();
    EXPECT_EQ(spawned, (Strings{"x", "y", "low"}));
}

TEST_F(IndicatorQueueTest, TheSpawnDelayPacesTheQueue) {
    struct Case {
        float spawnDelay;
        std::vector<std::size_t> spawnedAfterEachFrame;
    };
    // Without a delay all four records leave in one frame. A delay of 0.01 s is shorter than a
    // 1/60 s frame, yet still lets out just one record per frame. The repeated 4 shows that
    // nothing is spawned twice.
    for (const Case& c : {Case{0.0f, {4, 4}}, Case{0.01f, {1, 2, 3, 4, 4}}}) {
        SCOPED_TRACE(c.spawnDelay);
        spawned.clear();
        IndicatorQueueCtrl* queue = Queue(c.spawnDelay);
        StepFrame();
        for (const char* label : {"1", "2", "3", "4"})
            IndicatorEvents::RaiseEnqueueIndicator(Record<RecordingIndicatorCtrl>(label), 0);
        for (std::size_t expected : c.spawnedAfterEachFrame) {
            StepFrame();
            EXPECT_EQ(spawned.size(), expected);
        }
        // The events are static, so a queue left alive would also hear the next case's records and
        // spawn them a second time.
        engine::Destroy(queue->sceneObject());
        StepFrame();
    }
}

TEST_F(IndicatorQueueTest, ClearAllEmptiesTheQueueWhileSpawnedIndicatorsCarryOn) {
    // The delay is long enough that only the first record leaves before the clear. The 60 frames
    // stepped afterwards last a second, time enough for both others to appear had they stayed
    // queued.
    IndicatorQueueCtrl* queue = Queue(0.5f);
    StepFrame();
    for (const char* label : {"first", "second", "third"})
        IndicatorEvents::RaiseEnqueueIndicator(Record<RecordingIndicatorCtrl>(label), 0);
    StepFrame();
    ASSERT_EQ(spawned, (Strings{"first"}));
    auto* flying = queue->sceneObject()->GetComponentsInChildren<RecordingIndicatorCtrl>().at(0);

    IndicatorEvents::RaiseClearAllIndicators();
    EXPECT_TRUE(queue->SpawnQueue().empty());
    StepFrames(60);
    EXPECT_EQ(spawned, (Strings{"first"}));
    EXPECT_TRUE(flying->sceneObject()->activeSelf()) << "the one on screen is not taken back";
}

TEST_F(IndicatorQueueTest, RecordsOfAKindWithoutAPoolAndMissingRecordsAreDroppedSilently) {
    IndicatorQueueCtrl* queue = Queue(0.0f);
    queue->PauseProcessing();
    // Priority 5 would put this record at the front if it were kept. The queue is paused, so the
    // size of 1 below shows that records are turned away on arrival, not when their turn comes.
    IndicatorEvents::RaiseEnqueueIndicator(Record<OtherRecordingIndicatorCtrl>("unpooled"), 5);
    IndicatorEvents::RaiseEnqueueIndicator(nullptr, 5);
    IndicatorEvents::RaiseEnqueueIndicator(Record<RecordingIndicatorCtrl>("pooled"), 0);
    EXPECT_EQ(queue->SpawnQueue().size(), 1u);
    queue->ResumeProcessing();
    StepFrames(2);
    EXPECT_EQ(spawned, (Strings{"pooled"}));
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(IndicatorQueueTest, EachTemplateGetsAPoolKeyedByItsIndicatorClassPreWarmedAfterTheFirstFrame) {
    auto* object = engine::SceneObject::Create("IndicatorQueue");
    object->SetActive(false);
    auto* queue = object->AddComponent<IndicatorQueueCtrl>();
    for (auto prefab : {test::IndicatorTemplate<RecordingIndicatorCtrl>("Recording"),
                        test::IndicatorTemplate<OtherRecordingIndicatorCtrl>("Other")}) {
        auto config = std::make_shared<IndicatorQueueCtrl::IndicatorPoolConfig>();
        config->template_ = prefab;
        config->container = object;
        config->preWarmCount = 2;
        queue->poolConfigs.push_back(config);
    }
    object->SetActive(true);

    const auto recording = queue->PoolFor(typeid(RecordingIndicatorCtrl));
    const auto other = queue->PoolFor(typeid(OtherRecordingIndicatorCtrl));
    ASSERT_TRUE(recording && other);
    EXPECT_NE(recording, other);
    // Pools are found by exact class: both indicators derive from BaseIndicatorCtrl, but no
    // template is of that class itself.
    EXPECT_EQ(queue->PoolFor(typeid(BaseIndicatorCtrl)), nullptr);
    // The pools exist as soon as the object is activated, but they are still empty; the two
    // instances each come with the frames that follow.
    EXPECT_EQ(recording->CountInactive(), 0);
    StepFrames(2);
    EXPECT_EQ(recording->CountInactive(), 2);
    EXPECT_EQ(other->CountInactive(), 2);

    IndicatorEvents::RaiseEnqueueIndicator(Record<OtherRecordingIndicatorCtrl>("other"), 0);
    StepFrame();
    EXPECT_EQ(spawned, (Strings{"other"}));
    // The spawn took one of the two pre-warmed instances from the pool of its own kind and left
    // the other pool alone.
    EXPECT_EQ(other->CountInactive(), 1);
    EXPECT_EQ(recording->CountInactive(), 2);
}

TEST_F(IndicatorQueueTest, ADisabledQueueHearsNothing) {
    IndicatorQueueCtrl* queue = Queue(0.0f);
    queue->sceneObject()->SetActive(false);
    IndicatorEvents::RaiseEnqueueIndicator(Record<RecordingIndicatorCtrl>("lost"), 0);
    // A record raised while the object was inactive is lost for good: waking the queue does not
    // replay it.
    queue->sceneObject()->SetActive(true);
    StepFrames(2);
    EXPECT_TRUE(spawned.empty());
}

}  // namespace
}  // namespace lexiburst
