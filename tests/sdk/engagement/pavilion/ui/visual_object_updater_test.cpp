/*
 * Creates elements from templates and checks what VisualObjectUpdater does with them: it
 * initialises the component it finds, either at creation or at the first frame, and ticks it each
 * frame unless autoTick is off. Settings are made inside the template's build function, so they
 * are in place before the updater acts. Weights of the states "rest" and "shown" reveal whether
 * ticks arrive, and the log shows when the updater refuses or has nothing to do.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"
#include "sdk/engagement/pavilion/ui/button.h"
#include "sdk/engagement/pavilion/ui/screen.h"
#include "sdk/engagement/pavilion/ui/visual_object_updater.h"
#include "tests/support/engine_test.h"
#include "tests/support/pavilion_test_kit.h"

namespace bfn::pavilion {
namespace {

using engine::LogLevel;
using lexiburst::test::pavilion::AlphaClip;
using lexiburst::test::pavilion::FadeSequence;
using lexiburst::test::pavilion::MakeGroup;
using lexiburst::test::pavilion::MakeState;

// Two states, "rest" and "shown", on the canvas group's alpha.
void AddVisualObject(engine::SceneObject& element) {
    // The clips below animate this component's alpha, so the element needs it.
    element.AddComponent<engine::CanvasGroup>();
    auto* visual = element.AddComponent<VisualObject>();
    // "rest" comes first and is the state that has full weight after initialisation.
    visual->groups = {MakeGroup({MakeState("rest", AlphaClip("rest", 0.0f)), MakeState("shown", AlphaClip("shown", 1.0f))})};
}

// Returns -1 for an unknown id, a value that cannot be confused with a weight between 0 and 1.
float Weight(VisualObject& visual, const std::string& id) {
    State* state = nullptr;
    Group* group = nullptr;
    return visual.TryGetState(id, state, group) ? state->Weight() : -1.0f;
}

// The element is built inactive by its template, as an authored one is, so
// the updater reads its settings when the element is complete.
engine::SceneObject* Create(const std::string& name, const std::function<void(engine::SceneObject&)>& build,
                            engine::SceneObject* parent = nullptr) {
    return engine::Instantiate(engine::Prefab{name, build}, parent);
}

class PavilionUpdaterTest : public lexiburst::test::EngineTest {};

TEST_F(PavilionUpdaterTest, WithoutAutoInitializeItWarnsOnceAndNeverTicks) {
    engine::SceneObject* element = Create("Badge", [](engine::SceneObject& e) {
        AddVisualObject(e);
        auto* updater = e.AddComponent<VisualObjectUpdater>();
        // Only this flag is changed. The updater is expected to clear autoTick by itself, since it
        // will not tick an object that it did not initialise.
        updater->autoInitialize = false;
    });
    auto* visual = element->GetComponent<VisualObject>();
    EXPECT_TRUE(log().Contains(LogLevel::Warning,
                               "[Pavilion] Disabled 'Auto Tick' on VisualObject <b>Badge</b> as 'Auto Initialize' is "
                               "disabled, but is required to tick the object."));
    EXPECT_FALSE(element->GetComponent<VisualObjectUpdater>()->autoTick);

    // Initialised by hand, so that missing ticks are the only thing that can hold the transition
    // back.
    visual->Initialize();
    visual->AddTransitionCrossFade(TransitionDataCrossFade("shown", {}), false, true);
    StepFrames(5, 0.1);
    EXPECT_EQ(Weight(*visual, "shown"), 0.0f);  // nobody ticks it
    // Still one after five frames: the warning belongs to startup and is not repeated per frame.
    EXPECT_EQ(log().Count(LogLevel::Warning), 1u);
}

TEST_F(PavilionUpdaterTest, ABareVisualObjectIsInitialisedAndTicked) {
    engine::SceneObject* element = Create("Glow", [](engine::SceneObject& e) {
        AddVisualObject(e);
        e.AddComponent<VisualObjectUpdater>();
    });
    auto* visual = element->GetComponent<VisualObject>();
    ASSERT_TRUE(visual->IsInitialized());
    EXPECT_EQ(Weight(*visual, "rest"), 1.0f);

    visual->AddTransitionCrossFade(TransitionDataCrossFade("shown", {}), false, true);
    StepFrames(3, 0.1);
    // The test never ticks the visual object itself, so the full weight proves that the updater
    // did.
    EXPECT_EQ(Weight(*visual, "shown"), 1.0f);
    EXPECT_EQ(log().Count(LogLevel::Warning), 0u);
}

TEST_F(PavilionUpdaterTest, AButtonInsideAScreenIsInitialisedButTickedByTheScreen) {
    Button* button = nullptr;
    engine::SceneObject* screenElement = Create("Shop", [&](engine::SceneObject& e) {
        AddVisualObject(e);
        auto* screen = e.AddComponent<Screen>();
        screen->opened = FadeSequence("shown", 0.2f);
        engine::SceneObject* child = engine::CreateUIObject("Buy", &e);
        AddVisualObject(*child);
        button = child->AddComponent<Button>();
        button->down = FadeSequence("shown", 0.2f);
        child->AddComponent<VisualObjectUpdater>();
        // The lists are filled by hand, as no precaching runs here. The screen reaches the button
        // through them.
        screen->initialisables.emplace_back(button);
        screen->tickables.emplace_back(button);
        screen->interactives.emplace_back(button);
        // Added last, when the screen's lists and the button are already complete.
        e.AddComponent<VisualObjectUpdater>();
    });
    auto* screen = screenElement->GetComponent<Screen>();
    auto* buttonUpdater = button->sceneObject()->GetComponent<VisualObjectUpdater>();
    EXPECT_TRUE(button->IsInitialized());
    // The button's updater gives up ticking and leaves it to the screen, whose own updater keeps
    // its flag.
    EXPECT_FALSE(buttonUpdater->autoTick);
    EXPECT_TRUE(screenElement->GetComponent<VisualObjectUpdater>()->autoTick);

    // Ticked once a frame, by the screen only: a 0.2 s fade takes two 0.1 s frames.
    button->Down();
    StepFrame(0.1);
    // Half of the 0.2 s fade. If the updater and the screen both ticked the button, it would
    // already be at 1.
    EXPECT_FLOAT_EQ(Weight(*button->GetVisualObject(), "shown"), 0.5f);
    StepFrame(0.1);
    EXPECT_EQ(Weight(*button->GetVisualObject(), "shown"), 1.0f);

    // The screen's own fade also takes two frames, driven by the updater on the screen's element.
    screen->Open();
    StepFrames(2, 0.1);
    EXPECT_EQ(Weight(*screen->GetVisualObject(), "shown"), 1.0f);
}

TEST_F(PavilionUpdaterTest, ItInitialisesAtTheFirstFrameWhenAskedTo) {
    engine::SceneObject* element = Create("Late", [](engine::SceneObject& e) {
        AddVisualObject(e);
        // Moves initialisation from creation to the first frame, hence the check for an
        // uninitialised object before the step.
        e.AddComponent<VisualObjectUpdater>()->initializeOn = StartupPhase::Started;
    });
    auto* visual = element->GetComponent<VisualObject>();
    EXPECT_FALSE(visual->IsInitialized());
    StepFrame(0.1);
    EXPECT_TRUE(visual->IsInitialized());
}

TEST_F(PavilionUpdaterTest, AnElementWithoutPavilionComponentsIsReported) {
    // The updater finds no component it could initialise, so it must warn and carry on without a
    // target.
    Create("Plain", [](engine::SceneObject& e) { e.AddComponent<VisualObjectUpdater>(); });
    EXPECT_TRUE(log().Contains(LogLevel::Warning,
                               "[Pavilion] VisualObjectUpdater attempted to call Initialize() on Plain, which has no "
                               "Pavilion components attached. VisualObjectUpdater can be safely removed from this "
                               "object."));
    StepFrame(0.1);  // nothing to tick, and nothing breaks
}

}  // namespace
}  // namespace bfn::pavilion
