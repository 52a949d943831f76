/*
 * Attaches the authored sequence resources to bare UI objects and steps frames to check what they
 * show before, during and after a run. Attach alone has to put the object into its starting state,
 * so a hidden or small start is asserted before Play. The end of a run is seen through the
 * callback given to Play, which sets a flag that a bounded StepUntil polls. The tests build their
 * own objects with the components the sequences act on, and a shared teardown fails a test in
 * which an error was logged.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "presentation/sequencer/sequence_resource_loader.h"
#include "presentation/sequencer/sequencer_ctrl.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::Vector2;
using engine::Vector3;

class AuthoredSequencesTest : public test::EngineTest {
protected:
    // Plays the sequence to its end, within a bound.
    void PlayToTheEnd(SequencerCtrl& sequencer) {
        // A fatal assertion returns only from the function it stands in, so after a timeout here
        // the calling test still goes on to its own expectations.
        bool done = false;
        sequencer.Play([&] { done = true; });
        ASSERT_TRUE(StepUntil([&] { return done; }));
    }
    void TearDown() override {
        // A step that does not fit its target is skipped with a logged error instead of a throw,
        // so a run can reach its end with a step missing. Counting errors here catches that even
        // when the end state looks right.
        EXPECT_EQ(log().Count(engine::LogLevel::Error), 0u) << "every authored step fits its target";
        EngineTest::TearDown();
    }
};

TEST_F(AuthoredSequencesTest, TheHudCountersWaitHiddenThenFadeAndSlideIntoTheirPlaces) {
    for (const char* resource : {AuthoredSequences::HudScoreEntrance, AuthoredSequences::HudMovesEntrance}) {
        auto* object = engine::CreateUIObject("Counter");
        auto* rect = object->GetComponent<engine::RectTransform>();
        // An off-centre position shows that the slide ends where the counter was laid out and not
        // at a point fixed in the resource.
        rect->SetAnchoredPosition({50, -80});
        auto* text = object->AddComponent<engine::Text>();
        SequencerCtrl* entrance = SequenceResourceLoader::Attach(*object, resource);
        EXPECT_EQ(text->color.a, 0.0f) << resource;
        EXPECT_EQ(rect->anchoredPosition(), (Vector2{50, -80})) << resource;

        bool done = false;
        entrance->Play([&] { done = true; });
        // The two frame counts bracket the start of the entrance: alpha is still 0 after 60 frames
        // and above 0 after 80.
        StepFrames(60);
        EXPECT_EQ(text->color.a, 0.0f) << resource << " waits for the board to settle";
        StepFrames(20);
        EXPECT_NE(rect->anchoredPosition().x, 50.0f) << resource << " slides in from the side";
        EXPECT_GT(text->color.a, 0.0f) << resource;
        ASSERT_TRUE(StepUntil([&] { return done; }, 120));
        EXPECT_EQ(rect->anchoredPosition(), (Vector2{50, -80})) << resource;
        EXPECT_EQ(text->color.a, 1.0f) << resource;
    }
}

TEST_F(AuthoredSequencesTest, TheComboTextPopsInRisesAndShrinksAway) {
    auto* object = engine::CreateUIObject("ComboText");
    SequencerCtrl* spawn = SequenceResourceLoader::Attach(*object, AuthoredSequences::ComboTextSpawn);
    EXPECT_LT(object->transform().localScale.x, 1.0f) << "small until it pops";
    PlayToTheEnd(*spawn);
    EXPECT_EQ(object->transform().localScale.x, 0.0f);
    EXPECT_EQ(object->GetComponent<engine::RectTransform>()->anchoredPosition(), (Vector2{0, 90}))
        << "it ends risen; the next spawn places it afresh";
}

TEST_F(AuthoredSequencesTest, TheFoundWordBannerFlashesInAndOut) {
    auto* object = engine::CreateUIObject("FoundWordFlash");
    auto* group = object->AddComponent<engine::CanvasGroup>();
    SequencerCtrl* flash = SequenceResourceLoader::Attach(*object, AuthoredSequences::PowerupWordFlash);
    EXPECT_EQ(group->alpha, 0.0f);
    bool done = false;
    flash->Play([&] { done = true; });
    // At frame 30 the fade in has finished and the fade out has not begun; the rest of the flash
    // must fit into 120 more frames.
    StepFrames(30);
    EXPECT_EQ(group->alpha, 1.0f) << "shown while the word is read";
    ASSERT_TRUE(StepUntil([&] { return done; }, 120));
    EXPECT_EQ(group->alpha, 0.0f);
}

TEST_F(AuthoredSequencesTest, TheRoadmapUnlockBouncesBeforeItsFlight) {
    auto* object = engine::CreateUIObject("FlyLayer");
    SequencerCtrl* bounce = SequenceResourceLoader::Attach(*object, AuthoredSequences::RoadmapUnlockFly);
    bool done = false;
    bounce->Play([&] { done = true; });
    // Frame 11 falls inside the swell. Only a scale above 1.1 is required there, while the end
    // must be exactly one.
    StepFrames(11);
    EXPECT_GT(object->transform().localScale.x, 1.1f) << "swells first";
    ASSERT_TRUE(StepUntil([&] { return done; }, 120));
    EXPECT_EQ(object->transform().localScale, Vector3::one()) << "and sets off at its own size";
}

TEST_F(AuthoredSequencesTest, TheConstraintsPopupAndPanelsFadeInAndOut) {
    const std::pair<const char*, const char*> pairs[] = {
        {AuthoredSequences::ConstraintsPopupShow, AuthoredSequences::ConstraintsPopupHide},
        {AuthoredSequences::PanelShow, AuthoredSequences::PanelHide}};
    for (const auto& [show, hide] : pairs) {
        auto* object = engine::CreateUIObject("Popup");
        auto* group = object->AddComponent<engine::CanvasGroup>();
        SequencerCtrl* showing = SequenceResourceLoader::Attach(*object, show);
        // Both sequences are attached to one object before either plays, so attaching the hide
        // must leave alone the hidden start that the show has set up.
        SequencerCtrl* hiding = SequenceResourceLoader::Attach(*object, hide);
        EXPECT_EQ(group->alpha, 0.0f) << show << " starts hidden";
        PlayToTheEnd(*showing);
        EXPECT_EQ(group->alpha, 1.0f) << show;
        EXPECT_EQ(object->transform().localScale, (Vector3{1, 1, 1})) << show;
        PlayToTheEnd(*hiding);
        EXPECT_EQ(group->alpha, 0.0f) << hide;
    }
}

TEST_F(AuthoredSequencesTest, TheLeaderboardsExplanationFadesAndGrowsInThenOut) {
    // The sequencers sit on the holder, while the fade acts on the root and the scale on the
    // frame. Steps find their targets by path below the sequencer's object, so these names and
    // their nesting have to match the resource.
    auto* holder = engine::CreateUIObject("LeaderboardsFtueInfo");
    auto* root = engine::CreateUIObject("FtueInfoRoot", holder);
    auto* group = root->AddComponent<engine::CanvasGroup>();
    auto* frame = engine::CreateUIObject("FtueInfoFrame", root);
    SequencerCtrl* show = SequenceResourceLoader::Attach(*holder, AuthoredSequences::LeaderboardsFtueInfoShow);
    SequencerCtrl* hide = SequenceResourceLoader::Attach(*holder, AuthoredSequences::LeaderboardsFtueInfoHide);
    EXPECT_EQ(group->alpha, 0.0f) << "hidden until shown";
    PlayToTheEnd(*show);
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_EQ(frame->transform().localScale, (Vector3{1, 1, 1}));
    PlayToTheEnd(*hide);
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_LT(frame->transform().localScale.x, 1.0f) << "it shrinks as it goes";
}

}  // namespace
}  // namespace lexiburst
