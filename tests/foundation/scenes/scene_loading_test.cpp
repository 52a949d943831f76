/*
 * Drives scene loads frame by frame and compares the events they raise with the expected order and
 * timing. A load passes through LoadingBegin, an optional loading screen with its fade, the scene
 * load itself and LoadingFinished, and EventRecord notes the steps with their times. The elements
 * manager adds a second condition: the screen stays up while a registered element is unfinished.
 * The bar and screen controllers are tested apart from a load, by raising the static events by
 * hand.
 */
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "foundation/scenes/load_scene_ctrl.h"
#include "foundation/scenes/progress_bar.h"
#include "foundation/scenes/scene_loading_bar_ctrl.h"
#include "foundation/scenes/scene_loading_elements_manager.h"
#include "foundation/scenes/scene_loading_manager.h"
#include "foundation/scenes/scene_loading_screen_ctrl.h"
#include "foundation/scenes/scene_management_events.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

// Every scene-management event, with the real time it came at.
struct EventRecord {
    std::vector<std::string> names;
    std::vector<double> times;
    int progressEvents = 0;

    void Note(const std::string& name) {
        // Progress comes once a frame, so a run of it is kept as one name while progressEvents
        // counts each event. Otherwise the order check would depend on the number of frames.
        if (!names.empty() && names.back() == name && name == "SceneLoadingProgress") {
            ++progressEvents;
            return;
        }
        if (name == "SceneLoadingProgress") ++progressEvents;
        names.push_back(name);
        times.push_back(engine::Time::realtimeSinceStartup());
    }
    // Gives the time of the first event of that name, or -1 if it has not come. Tests therefore
    // read a result of 0 or more as happened and one below 0 as not yet.
    double TimeOf(const std::string& name) const {
        const auto it = std::find(names.begin(), names.end(), name);
        return it == names.end() ? -1.0 : times[static_cast<std::size_t>(it - names.begin())];
    }

    // The listeners hold this record by pointer, so it must stay where it is for as long as they
    // are subscribed.
    void Listen() {
        using E = SceneManagementEvents;
        E::LoadingBegin.Add([this](const std::string&) { Note("LoadingBegin"); });
        E::ShowLoadingScreen.Add([this] { Note("ShowLoadingScreen"); });
        E::SceneLoadingBegin.Add([this](const std::string&) { Note("SceneLoadingBegin"); });
        E::SceneLoadingProgress.Add([this](const std::string&, float) { Note("SceneLoadingProgress"); });
        E::SceneLoadingFinished.Add([this](const std::string&) { Note("SceneLoadingFinished"); });
        E::HideLoadingScreen.Add([this] { Note("HideLoadingScreen"); });
        E::SetSceneLoadingBarActive.Add([this](bool active) { Note(active ? "BarShown" : "BarHidden"); });
        E::LoadingFinished.Add([this](const std::string&) { Note("LoadingFinished"); });
    }
};

class SceneLoadingTest : public test::EngineTest {
protected:
    void SetUp() override {
        engine::SceneManager::Register("Target", [this](engine::Scene&) {
            targetLoadedAt = engine::Time::realtimeSinceStartup();
            engine::SceneObject::Create("TargetContent");
        });
        auto* canvas = engine::SceneObject::Create("SceneLoadingCanvas");
        // The canvas stays inactive until both components are added and the times are set, so they
        // do not start up half configured.
        canvas->SetActive(false);
        manager = canvas->AddComponent<SceneLoadingManager>();
        manager->minLoadingTime = 1.0f;
        manager->loadingFadeTime = 0.25f;
        elements = canvas->AddComponent<SceneLoadingElementsManager>();
        canvas->SetActive(true);
        events.Listen();
    }

    SceneLoadingManager* manager = nullptr;
    SceneLoadingElementsManager* elements = nullptr;
    EventRecord events;
    double targetLoadedAt = -1.0;
};

TEST_F(SceneLoadingTest, ALoadRaisesItsPhasesInOrderAndKeepsTheScreenUpForTheMinimumTime) {
    const double start = engine::Time::realtimeSinceStartup();
    manager->LoadScene("Target", true, true);
    // Up to 200 frames of 0.05 seconds, or 10 seconds, are allowed; the load needs about 1.5: fade
    // in 0.25, loading 1, fade out 0.25.
    ASSERT_TRUE(StepUntil([&] { return events.TimeOf("LoadingFinished") >= 0; }, 200, 0.05));

    EXPECT_EQ(events.names, (std::vector<std::string>{"LoadingBegin", "ShowLoadingScreen", "SceneLoadingBegin",
                                                       "SceneLoadingProgress", "SceneLoadingFinished",
                                                       "HideLoadingScreen", "BarHidden", "LoadingFinished"}));
    EXPECT_GE(events.TimeOf("SceneLoadingBegin") - start, 0.25);
    // The scene itself is in after a few frames, the screen stays for the full second.
    EXPECT_LT(targetLoadedAt - events.TimeOf("SceneLoadingBegin"), 0.5);
    const double loading = events.TimeOf("SceneLoadingFinished") - events.TimeOf("SceneLoadingBegin");
    // The small tolerance takes up rounding from adding many steps of 0.05. The upper limit leaves
    // room for up to three frames beyond the second.
    EXPECT_GE(loading, 1.0 - 1e-6);
    EXPECT_LT(loading, 1.15);
    // One second at 0.05 a frame is 20 frames; 19 leaves room for one at the edge.
    EXPECT_GE(events.progressEvents, 19);  // one a frame
    EXPECT_GE(events.TimeOf("LoadingFinished") - events.TimeOf("HideLoadingScreen"), 0.25);
    EXPECT_TRUE(manager->sceneObject()->IsAlive());
}

TEST_F(SceneLoadingTest, WithoutTheScreenFlagsOnlyTheLoadEventsAreRaised) {
    manager->LoadScene("Target", false, false);
    ASSERT_TRUE(StepUntil([&] { return events.TimeOf("LoadingFinished") >= 0; }, 200, 0.05));
    EXPECT_EQ(events.names, (std::vector<std::string>{"LoadingBegin", "SceneLoadingBegin", "SceneLoadingProgress",
                                                       "SceneLoadingFinished", "BarHidden", "LoadingFinished"}));
}

TEST_F(SceneLoadingTest, ABusyLoadingElementKeepsTheScreenUpUntilItReportsCompletion) {
    auto* step = engine::SceneObject::Create("StartUpStep");
    // Loading Target would otherwise destroy the step with the old scene, and a destroyed element
    // no longer holds the screen.
    engine::SceneManager::DontDestroyOnLoad(step);
    SceneLoadingElementsManager::AddLoadingElement(step);
    manager->LoadScene("Target", true, true);
    StepFrames(60, 0.05);  // three seconds: well past the minimum time
    EXPECT_GE(events.TimeOf("SceneLoadingFinished"), 0.0);
    EXPECT_LT(events.TimeOf("HideLoadingScreen"), 0.0);
    SceneLoadingElementsManager::UpdateLoadingElementProgress(step, 1.0f);
    ASSERT_TRUE(StepUntil([&] { return events.TimeOf("LoadingFinished") >= 0; }, 20, 0.05));
}

TEST_F(SceneLoadingTest, AnUnknownSceneIsRefusedBeforeAnyEvent) {
    EXPECT_THROW(manager->LoadScene("Nowhere", true, true), std::invalid_argument);
    EXPECT_TRUE(events.names.empty());
}

struct ElementsCase {
    const char* name;
    std::vector<float> progress;
    float overall;
    std::size_t remaining;
};

TEST_F(SceneLoadingTest, TheOverallProgressIsTheMeanAndNearlyDoneCountsAsDone) {
    // Reports are clamped to 0 to 1 before the mean: (0.5 + 1) / 2 = 0.75 and (0 + 0.5) / 2 =
    // 0.25. Finished elements stay counted until all are finished, so the overshoot case still has
    // 2. When all are done the set is emptied and the count is 0.
    const std::vector<ElementsCase> cases = {
        {"all but a rounding error", {1.0f, 1.0f, 0.9999999f}, 1.0f, 0},
        {"a half and an overshoot", {0.5f, 2.0f}, 0.75f, 2},
        {"a negative report", {-1.0f, 0.5f}, 0.25f, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<engine::SceneObject*> objects;
        // All objects are added before any reports, because an element that finishes alone would
        // complete the set and empty it, changing the later means.
        for (std::size_t i = 0; i < c.progress.size(); ++i) {
            objects.push_back(engine::SceneObject::Create("Element"));
            SceneLoadingElementsManager::AddLoadingElement(objects.back());
        }
        float lastRaised = -1.0f;
        const auto token = SceneManagementEvents::SceneLoadingElementsProgress.Add([&](float p) { lastRaised = p; });
        for (std::size_t i = 0; i < c.progress.size(); ++i)
            SceneLoadingElementsManager::UpdateLoadingElementProgress(objects[i], c.progress[i]);
        EXPECT_FLOAT_EQ(elements->CurrentProgress(), c.overall);
        EXPECT_FLOAT_EQ(lastRaised, c.overall);
        EXPECT_EQ(elements->ElementCount(), c.remaining);
        EXPECT_EQ(elements->IsLoading(), c.remaining > 0);
        // The listener refers to lastRaised, which ends with this round, so it has to be removed
        // before then.
        SceneManagementEvents::SceneLoadingElementsProgress.Remove(token);
        for (auto* o : objects) SceneLoadingElementsManager::RemoveLoadingElement(o);
        EXPECT_FLOAT_EQ(elements->CurrentProgress(), 1.0f);
    }
}

TEST_F(SceneLoadingTest, AddingTwiceChangesNothingAndADestroyedElementStopsCounting) {
    auto* object = engine::SceneObject::Create("Element");
    int raised = 0;
    SceneManagementEvents::SceneLoadingElementsProgress.Add([&](float) { ++raised; });
    SceneLoadingElementsManager::AddLoadingElement(object);
    SceneLoadingElementsManager::AddLoadingElement(object);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(elements->IsLoading());
    engine::Destroy(object);
    EXPECT_FALSE(elements->IsLoading());
    EXPECT_FLOAT_EQ(elements->CurrentProgress(), 1.0f);
}

// Plain TEST leaves out the fixture and with it the manager, so the static calls find nobody to
// act on and must return quietly.
TEST(SceneLoadingElementsWithoutManagerTest, EveryCallDoesNothing) {
    auto* object = engine::SceneObject::Create("Element");
    int raised = 0;
    SceneManagementEvents::SceneLoadingElementsProgress.Add([&](float) { ++raised; });
    SceneLoadingElementsManager::AddLoadingElement(object);
    SceneLoadingElementsManager::UpdateLoadingElementProgress(object, 0.5f);
    SceneLoadingElementsManager::RemoveLoadingElement(object);
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(SceneLoadingElementsManager::IsAnyLoading());
}

TEST_F(SceneLoadingTest, TheLoadSceneComponentLoadsItsOwnSceneThroughTheManagerOrQuietlyByItself) {
    auto* object = engine::SceneObject::Create("Loader");
    auto* loader = object->AddComponent<LoadSceneCtrl>();
    loader->sceneNameToLoad = "Target";
    // In this mode the component goes past the manager, which is why the scene comes in with no
    // event at all.
    loader->handleLoadItself = true;
    loader->LoadScene("");
    ASSERT_TRUE(StepUntil([&] { return targetLoadedAt >= 0; }, 20));
    EXPECT_TRUE(events.names.empty());

    targetLoadedAt = -1.0;
    auto* second = engine::SceneObject::Create("Loader")->AddComponent<LoadSceneCtrl>();
    second->showLoadingScreen = false;
    second->LoadScene("Target");
    ASSERT_TRUE(StepUntil([&] { return events.TimeOf("LoadingFinished") >= 0; }, 200, 0.05));
    EXPECT_EQ(events.names.front(), "LoadingBegin");
    EXPECT_EQ(std::count(events.names.begin(), events.names.end(), "ShowLoadingScreen"), 0);
    // The flag holds back only the showing; the hiding is still raised once.
    EXPECT_EQ(std::count(events.names.begin(), events.names.end(), "HideLoadingScreen"), 1);
}

TEST_F(SceneLoadingTest, ALoadOnStartBeginsWhenTheComponentStarts) {
    auto* object = engine::SceneObject::Create("Loader");
    object->SetActive(false);
    auto* loader = object->AddComponent<LoadSceneCtrl>();
    loader->sceneNameToLoad = "Target";
    loader->loadOnStart = true;
    object->SetActive(true);
    // Activating the object does not begin the load yet; that comes with the next frame.
    EXPECT_TRUE(events.names.empty());
    StepFrame();
    ASSERT_FALSE(events.names.empty());
    EXPECT_EQ(events.names.front(), "LoadingBegin");
}

TEST(LoadSceneCtrlTest, RefusesUnknownScenesAndALoadWithoutAManager) {
    // The scene is known, so the second call gets past the name check and fails for want of a
    // manager.
    engine::SceneManager::Register("Target", nullptr);
    auto* loader = engine::SceneObject::Create("Loader")->AddComponent<LoadSceneCtrl>();
    EXPECT_THROW(loader->LoadScene("Nowhere"), std::invalid_argument);
    EXPECT_THROW(loader->LoadScene("Target"), std::logic_error);
}

// The least bar the loading bar needs: it jumps to each amount.
class FakeProgressBar : public engine::Behaviour, public IProgressBar {
public:
    void SetTargetAmount(float maxAmount) override { max = maxAmount; }
    void SetCurrentAmount(float amount) override { current = amount; }
    void UpdateCurrentAmount(float amount, bool tween) override {
        // Clamping needs the target set first: while max is 0, each amount comes out as 0.
        current = std::clamp(amount, 0.0f, max);
        tweened = tween;
    }
    float CurrentAmount() const override { return current; }

    float max = 0.0f;
    float current = -1.0f;
    bool tweened = false;
};

TEST_F(SceneLoadingTest, TheLoadingBarShowsHidesAndNeverMovesBack) {
    auto* object = engine::SceneObject::Create("LoadingBar");
    object->SetActive(false);
    auto* bar = object->AddComponent<FakeProgressBar>();
    auto* barCtrl = object->AddComponent<SceneLoadingBarCtrl>();
    auto* shown = engine::SceneObject::Create("Shown", object);
    shown->SetActive(false);
    // The bar and its parent are set while the object is inactive, because activating it already
    // gives the bar a target of 1 and an amount of 0.
    barCtrl->SetProgressBar(bar);
    barCtrl->progressBarParent = shown;
    object->SetActive(true);
    EXPECT_EQ(bar->max, 1.0f);
    EXPECT_EQ(bar->current, 0.0f);

    SceneManagementEvents::SetSceneLoadingBarActive.Raise(true);
    EXPECT_TRUE(shown->activeSelf());
    SceneManagementEvents::SceneLoadingElementsProgress.Raise(0.6f);
    EXPECT_FLOAT_EQ(bar->current, 0.6f);
    EXPECT_TRUE(bar->tweened);
    // 0.4 lies below the 0.6 already shown, so it is ignored. Hiding is what brings the bar back
    // to 0.
    SceneManagementEvents::SceneLoadingElementsProgress.Raise(0.4f);
    EXPECT_FLOAT_EQ(bar->current, 0.6f);
    SceneManagementEvents::SetSceneLoadingBarActive.Raise(false);
    EXPECT_FALSE(shown->activeSelf());
    EXPECT_EQ(bar->current, 0.0f);

    // Only the bar component goes; its controller stays on the object and has to cope with the
    // missing bar.
    engine::Destroy(bar);
    EXPECT_NO_THROW(SceneManagementEvents::SceneLoadingElementsProgress.Raise(0.9f));
}

TEST_F(SceneLoadingTest, TheLoadingScreenFadesInAndOutOverTheFadeTime) {
    auto* object = engine::SceneObject::Create("LoadingScreenCtrl");
    auto* group = engine::SceneObject::Create("LoadingScreen", object)->AddComponent<engine::CanvasGroup>();
    group->alpha = 0.0f;
    group->sceneObject()->SetActive(false);
    object->AddComponent<SceneLoadingScreenCtrl>()->canvasGroup = group;

    SceneManagementEvents::ShowLoadingScreen.Raise();
    EXPECT_TRUE(group->sceneObject()->activeSelf());
    // Ten frames make 0.5 seconds, twice the fade time of 0.25 set on the manager, so the fade is
    // over.
    StepFrames(10, 0.05);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    SceneManagementEvents::HideLoadingScreen.Raise();
    // One frame is a fifth of the fade. The object must still be active here, or the fade out
    // would not be seen; it is switched off only at the end.
    StepFrame(0.05);
    EXPECT_TRUE(group->sceneObject()->activeSelf());
    StepFrames(10, 0.05);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(group->sceneObject()->activeSelf());
}

}  // namespace
}  // namespace lexiburst
