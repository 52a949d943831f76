/*
 * Builds a logo controller with an animated visual child and checks whether that child is active
 * and which animator state is current. Build leaves the child and its animator in the fixture,
 * where the tests read them back after calls on the returned controller. The start settings act
 * through waking and the first frame, so a test steps a frame before it judges what a start did.
 */
#include <gtest/gtest.h>

#include "engine/media/animator.h"
#include "engine/scene/scene_object.h"
#include "round/level_end/logo_ctrl.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

class LogoCtrlTest : public test::EngineTest {
protected:
    // A logo whose visual starts shown, built inactive so its settings are
    // in place when it wakes.
    LogoCtrl* Build(bool visibleAtStart, bool playAtStart) {
        engine::SceneObject* object = engine::SceneObject::Create("Logo");
        object->SetActive(false);
        visual = engine::SceneObject::Create("Visual", object);
        animator = visual->AddComponent<engine::Animator>();
        for (const char* state : {LogoCtrl::StaticState, LogoCtrl::InState, LogoCtrl::OutState})
            animator->AddState(state, 0.5f);
        auto* logo = object->AddComponent<LogoCtrl>();
        logo->visibleAtStart = visibleAtStart;
        logo->playAtStart = playAtStart;
        logo->visualParent = visual;
        logo->animator = animator;
        object->SetActive(true);
        return logo;
    }
    std::string State() const { return animator->GetCurrentAnimatorStateInfo().name; }

    engine::SceneObject* visual = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(LogoCtrlTest, ALogoPlayedAtStartShowsAndPlaysItsWayIn) {
    Build(false, true);
    // Build has already woken the controller, so waking alone hides the visual; the play at start
    // comes with the next frame.
    EXPECT_FALSE(visual->activeSelf()) << "hidden until it starts";
    StepFrame();
    EXPECT_TRUE(visual->activeSelf());
    EXPECT_EQ(State(), "logo_in");
}

TEST_F(LogoCtrlTest, EachStatePlaysOnAShownLogo) {
    LogoCtrl* logo = Build(false, false);
    StepFrame();
    EXPECT_FALSE(visual->activeSelf());
    EXPECT_EQ(State(), "static") << "the entry state, untouched";
    struct Case {
        void (LogoCtrl::*play)();
        const char* state;
    };
    // Static is not played first because the animator already rests there, and that check would
    // pass even if the call did nothing. Hiding before each play proves that the play itself shows
    // the visual.
    for (const Case c : {Case{&LogoCtrl::PlayOut, "logo_out"}, Case{&LogoCtrl::PlayStatic, "static"},
                         Case{&LogoCtrl::PlayIn, "logo_in"}}) {
        logo->Hide();
        (logo->*c.play)();
        EXPECT_TRUE(visual->activeSelf()) << c.state;
        EXPECT_EQ(State(), c.state);
    }
    logo->Hide();
    EXPECT_FALSE(visual->activeSelf());
    logo->Show();
    EXPECT_TRUE(visual->activeSelf());
}

TEST_F(LogoCtrlTest, WithoutEffectsOrSoundsTheirPlaysDoNothing) {
    LogoCtrl* logo = Build(true, false);
    StepFrame();
    // Build gives the controller no effect or sound, so these calls run with their targets unset.
    logo->PlayInEffect();
    logo->PlayOutEffect();
    logo->PlayInSound();
    logo->PlayOutSound();
    EXPECT_TRUE(visual->activeSelf());
}

}  // namespace
}  // namespace lexiburst
