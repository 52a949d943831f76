/*
 * Checks the praise shown after a word, from the choice of text to its place on screen.
 * FeedbackTextState picks a text set and colour key by word length from a config it caches on
 * first use, so a test that changes the sets must reset the registry first.
 * FeedbackTextIndicatorCtrl then writes that text to its layers, takes the style matching the key,
 * fits the praise into the camera's view and goes away when its sequence ends or the next word
 * begins.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/events/game_events.h"
#include "board/model/played_word_data_model.h"
#include "engine/camera/camera.h"
#include "engine/media/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "presentation/feedback/feedback_text_indicator_ctrl.h"
#include "presentation/feedback/feedback_text_state.h"
#include "presentation/indicators/feedback_text_indicator_spawn_dto.h"
#include "presentation/sequencer/sequence_resource_loader.h"
#include "presentation/sequencer/sequencer_ctrl.h"
#include "presentation/text/multi_layer_text_colorisation_ctrl.h"
#include "tests/board/use_word_game_config.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

// The text carries the length, so a result such as "Text6" tells which set was chosen.
FeedbackTextData Set(int length, std::string color) {
    return {length, std::move(color), {"Text" + std::to_string(length)}};
}

class FeedbackTextTest : public test::EngineTest {
protected:
    // Takes effect only if the state has not read a config yet; after that it needs ResetAll
    // first.
    void UseSets(std::vector<FeedbackTextData> sets) {
        auto feedback = std::make_shared<FeedbackConfigDataModel>();
        feedback->feedbackTextSets = std::move(sets);
        auto config = std::make_shared<WordGameConfigDataModel>();
        config->feedbackConfig = feedback;
        test::UseWordGameConfig(config);
    }
    // A fallback may be any text of this list, so tests ask for membership and not for one value.
    static bool IsProxy(const std::string& text) {
        return std::find(FeedbackTextState::ProxyTexts.begin(), FeedbackTextState::ProxyTexts.end(), text) !=
               FeedbackTextState::ProxyTexts.end();
    }
};

TEST_F(FeedbackTextTest, TheSetIsTheLengthsOwnTheTopOneForLongerWordsElseTheFirst) {
    struct Case {
        const char* name;
        std::vector<int> lengths;
        int wordLength;
        int chosen;
    };
    // An exact length wins, and 9 is above 5, 6 and 7, so it takes 7. A word of 7 between sets 6
    // and 8 gets the first set, as does a 5 below both.
    const Case cases[] = {
        {"its own length", {5, 6, 7}, 6, 6},
        {"longer than every set", {5, 6, 7}, 9, 7},
        {"between sets", {6, 8}, 7, 6},
        {"shorter than every set", {6, 8}, 5, 6},
    };
    for (const Case& c : cases) {
        std::vector<FeedbackTextData> sets;
        for (int length : c.lengths) sets.push_back(Set(length, "Key" + std::to_string(length)));
        // Drops the config cached by the case before; without this every case would be answered
        // from the first one's sets.
        engine::ResetRegistry::ResetAll();
        UseSets(sets);
        const FeedbackTextData* set = FeedbackTextState::GetFeedbackTextDataForWordLength(c.wordLength);
        ASSERT_NE(set, nullptr) << c.name;
        EXPECT_EQ(set->wordLength, c.chosen) << c.name;
        EXPECT_EQ(FeedbackTextState::GetFeedbackTextForWordLength(c.wordLength), "Text" + std::to_string(c.chosen));
        EXPECT_EQ(FeedbackTextState::GetFeedbackTextColorKeyForWordLength(c.wordLength),
                  "Key" + std::to_string(c.chosen));
    }
}

TEST_F(FeedbackTextTest, WithoutConfigOrTextsThePraiseIsAFallbackText) {
    EXPECT_EQ(FeedbackTextState::GetFeedbackTextDataForWordLength(5), nullptr);
    // Asked repeatedly because the answer may differ from call to call, and each one has to come
    // from the list.
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(IsProxy(FeedbackTextState::GetFeedbackTextForWordLength(5)));
    EXPECT_EQ(FeedbackTextState::GetFeedbackTextColorKeyForWordLength(5), std::nullopt);

    engine::ResetRegistry::ResetAll();
    // The set matches but has no texts, so only the text falls back; the colour key still comes
    // from the set.
    UseSets({{5, "Blue", {}}});
    EXPECT_TRUE(IsProxy(FeedbackTextState::GetFeedbackTextForWordLength(5))) << "an empty set falls back";
    EXPECT_EQ(FeedbackTextState::GetFeedbackTextColorKeyForWordLength(5), "Blue");
}

TEST_F(FeedbackTextTest, TheConfigIsTakenOnFirstUseAndKept) {
    UseSets({Set(5, "Blue")});
    EXPECT_EQ(FeedbackTextState::GetFeedbackTextForWordLength(5), "Text5");
    UseSets({Set(5, "Red"), Set(6, "Gold")});
    // The first set had Blue for this length, so Blue rather than Red shows that the second config
    // was not read.
    EXPECT_EQ(FeedbackTextState::GetFeedbackTextColorKeyForWordLength(5), "Blue");
}

class FeedbackTextIndicatorTest : public FeedbackTextTest {
protected:
    void SetUp() override {
        FeedbackTextTest::SetUp();
        object = engine::CreateUIObject("Praise");
        // Goes over the addresses of the members, so the loop fills in the five pointers
        // themselves.
        for (auto** layer : {&mainLayer, &bubble, &shadow, &glowBottom, &glowTop})
            *layer = engine::CreateUIObject("Layer", object)->AddComponent<engine::Text>();
        auto* coloring = object->AddComponent<MultiLayerTextColorisationCtrl>();
        coloring->mainText = mainLayer;
        coloring->outerBubble = bubble;
        coloring->outerBubbleDropShadow = shadow;
        coloring->glowBottom = glowBottom;
        coloring->glowTop = glowTop;
        glow = engine::SceneObject::Create("Glow", object)->AddComponent<engine::ParticleSystem>();
        motes = engine::SceneObject::Create("Motes", object)->AddComponent<engine::ParticleSystem>();
        indicator = object->AddComponent<FeedbackTextIndicatorCtrl>();
        indicator->multiLayerTextColorCtrl = coloring;
        indicator->glowParticle = glow;
        indicator->motesParticle = motes;
    }
    // Sets just the values the tests tell styles apart by; the rest keep their defaults.
    static std::shared_ptr<FeedbackTextVisualData> Look(const char* id, engine::Color text, int burst) {
        auto look = std::make_shared<FeedbackTextVisualData>();
        look->visualID = id;
        look->colors.textColor = text;
        look->particleBurstCount = burst;
        return look;
    }
    // The z of 5 is deliberate: the praise is expected to end up at z = 0.
    void Spawn(int length) { indicator->Spawn(std::make_shared<FeedbackTextIndicatorSpawnDto>(engine::Vector3{1, 2, 5}, length)); }

    engine::SceneObject* object = nullptr;
    engine::Text *mainLayer = nullptr, *bubble = nullptr, *shadow = nullptr, *glowBottom = nullptr, *glowTop = nullptr;
    engine::ParticleSystem *glow = nullptr, *motes = nullptr;
    FeedbackTextIndicatorCtrl* indicator = nullptr;
};

TEST_F(FeedbackTextIndicatorTest, TheColorKeyPicksTheStyleElseTheFirst) {
    // The part after the underscore is what the colour key is matched with: "Gold" finds the
    // second record.
    indicator->visualDataLevels = {Look("FeedbackTextVisualData_Blue", {0, 0, 1, 1}, 10),
                                   Look("FeedbackTextVisualData_Gold", {1, 0.8f, 0, 1}, 40)};
    UseSets({Set(5, "Gold"), Set(6, "Violet")});
    Spawn(5);
    EXPECT_EQ(mainLayer->text, "Text5");
    EXPECT_EQ(glowTop->text, "Text5");
    EXPECT_EQ(mainLayer->color, (engine::Color{1, 0.8f, 0, 1}));
    ASSERT_EQ(motes->emission.bursts.size(), 1u);
    // The style's count of 40 replaces the burst on the motes, and the single entry shows that
    // nothing was added beside it.
    EXPECT_EQ(motes->emission.bursts[0].count, 40);
    EXPECT_EQ(glow->main.startColor.color(), indicator->visualDataLevels[1]->particleGlowColor);
    EXPECT_EQ(object->transform().position().z, 0.0f);
    EXPECT_FALSE(object->activeSelf()) << "without a sequence it goes back at once";

    // The first praise switched the object off, so it is turned on again before the second spawn.
    object->SetActive(true);
    Spawn(6);
    EXPECT_EQ(mainLayer->color, (engine::Color{0, 0, 1, 1})) << "no record for Violet: the first";
}

TEST_F(FeedbackTextIndicatorTest, NoConfigShowsAFallbackTextInTheFirstStyle) {
    indicator->visualDataLevels = {Look("FeedbackTextVisualData_Blue", {0, 0, 1, 1}, 10),
                                   Look("FeedbackTextVisualData_Gold", {1, 0.8f, 0, 1}, 40)};
    // With no config there is neither a text nor a colour key, so both fallbacks are used in one
    // spawn.
    Spawn(7);
    EXPECT_TRUE(IsProxy(mainLayer->text));
    EXPECT_EQ(mainLayer->color, (engine::Color{0, 0, 1, 1}));
}

TEST_F(FeedbackTextIndicatorTest, WithoutStylesTheAuthoredColorsAndParticlesStay) {
    mainLayer->color = {0.1f, 0.2f, 0.3f, 1};
    // Stands in for what the prefab was authored with; an empty style list must leave it alone.
    motes->emission.bursts = {{0.0f, 7}};
    UseSets({Set(5, "Gold")});
    Spawn(5);
    EXPECT_EQ(mainLayer->text, "Text5");
    EXPECT_EQ(mainLayer->color, (engine::Color{0.1f, 0.2f, 0.3f, 1}));
    EXPECT_EQ(motes->emission.bursts[0].count, 7);
}

// A praise wider than a narrow portrait view shrinks to it and is placed
// wholly on it; one that fits keeps its size.
TEST_F(FeedbackTextIndicatorTest, APraiseIsFittedToTheViewItShowsIn) {
    auto* cameraObject = engine::SceneObject::Create("Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform().localPosition = {0, 0, -10};
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = 5.0f;
    camera->SetAspect(432.0f / 768.0f);  // a view 5.625 wide
    engine::SceneObject* visual = engine::SceneObject::Create("VisualParent", object);
    indicator->visualParent = visual;
    indicator->text = mainLayer;
    mainLayer->font = "DejaVuSans-Bold";
    mainLayer->fontSize = 0.8f;
    // Without wrapping the preferred width is that of the whole text on one line, which is what
    // has to fit.
    mainLayer->wordWrap = false;
    auto* bounds = object->GetComponent<engine::RectTransform>();
    // At 4.6 the rect is narrower than the room available, so shrinking the long text has to
    // follow from its measured width.
    bounds->SetSizeDelta({4.6f, 1.1f});
    indicator->rectBounds = bounds;
    indicator->screenPadding = 0.3f;
    // The view is 2 * 5 * 432 / 768 = 5.625 wide; less 0.3 on each side, 5.025 is left.
    const float available = camera->viewportBounds().size().x - 2.0f * 0.3f;

    struct Case {
        int length;
        bool shrinks;
    };
    UseSets({{5, "Blue", {"Nice!"}}, {8, "Gold", {"Outstanding!"}}});
    // The long text comes first, so the short one also shows that the scale goes back to 1 on a
    // reused indicator.
    for (const Case& c : {Case{8, true}, Case{5, false}}) {
        SCOPED_TRACE(c.length);
        object->SetActive(true);
        // The right edge of the view is at 2.8125, or 2.5125 inside the padding, so a praise
        // centred at 2.5 would run off unless it is moved left.
        indicator->Spawn(std::make_shared<FeedbackTextIndicatorSpawnDto>(engine::Vector3{2.5f, 0, 0}, c.length));
        const float natural = mainLayer->GetPreferredValues().x;
        const float scale = visual->transform().localScale.x;
        if (c.shrinks) {
            // Guards the case itself: if the font made this text narrower, the shrinking would not
            // be tested at all.
            ASSERT_GT(natural, available) << "the case must be wider than the view";
            EXPECT_NEAR(natural * scale, available, 0.01f);
        } else {
            EXPECT_EQ(scale, 1.0f);
        }
        const float halfWidth = natural * scale / 2.0f;
        const float x = object->transform().position().x;
        EXPECT_LE(x + halfWidth, camera->viewportBounds().max().x - 0.3f + 0.001f);
        EXPECT_GE(x - halfWidth, camera->viewportBounds().min().x + 0.3f - 0.001f);
    }
}

// A praise stands over the board while its sequence plays; the next word's
// first letters take it away at once, so it never covers the tiles being
// traced. An empty held word (the trace cleared) leaves it be.
TEST_F(FeedbackTextIndicatorTest, ThePraiseGivesWayToTheNextTracedWord) {
    // With a sequence attached the praise stays up after Spawn, where the tests above see it
    // switched off at once.
    indicator->spawnSequence = SequenceResourceLoader::Attach(*object, AuthoredSequences::PraiseTextSpawn);
    ASSERT_NE(indicator->spawnSequence.Get(), nullptr);
    Spawn(5);
    StepFrames(10);
    ASSERT_TRUE(indicator->IsShowing());
    ASSERT_TRUE(object->activeSelf());
    // Neither a null word nor one without letters counts as a new trace.
    GameEvents::SetCurrentPlayedWordText.Raise(nullptr);
    GameEvents::SetCurrentPlayedWordText.Raise(std::make_shared<PlayedWordDataModel>());
    EXPECT_TRUE(indicator->IsShowing());
    auto held = std::make_shared<PlayedWordDataModel>();
    held->word = "s";
    GameEvents::SetCurrentPlayedWordText.Raise(held);
    EXPECT_FALSE(indicator->IsShowing());
    EXPECT_FALSE(object->activeSelf()) << "back to its pool (switched off without one)";
    StepFrames(120);  // the stopped sequence never releases it a second time
    EXPECT_FALSE(object->activeSelf());
}

TEST_F(FeedbackTextIndicatorTest, RecordsOfOtherKindsAreIgnored) {
    // A record of another type must be turned away before anything is touched: no text is written,
    // and the object is not sent back to its pool either.
    struct Other : BaseIndicatorSpawnDto {};
    indicator->Spawn(std::make_shared<Other>());
    EXPECT_EQ(mainLayer->text, "");
    EXPECT_TRUE(object->activeSelf());
}

}  // namespace
}  // namespace lexiburst
