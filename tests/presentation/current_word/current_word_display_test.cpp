/*
 * Raises word events at a small hand-built panel and checks the texts, active objects, particle
 * counts, bar look and score indicators that follow. SetUp wires the controllers under an inactive
 * root, activates it and steps two frames before a test begins. Tests then send a growing or
 * shrinking word through Trace and end it by raising PlayedWordFinished with the same word object.
 * The display answers by filling the current container's texts or by handing over to the linger
 * container.
 */
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/events/game_events.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/material.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/start_up/game_state.h"
#include "mechanics/config/level_mechanic_config_data_models.h"
#include "presentation/current_word/current_word_display_ctrl.h"
#include "presentation/indicators/indicator_events.h"
#include "presentation/indicators/indicator_spawn_dtos.h"
#include "tests/mechanics/mechanics_test_helpers.h"
#include "tests/round/mission_hud/mission_hud_test_helpers.h"
#include "tests/round/missions/mission_test_helpers.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

// The two containers are copied into the display in SetUp, yet refer to the same text objects, so
// a test reads through them what the display wrote.
struct Panel {
    WordDisplayContainer current;
    WordDisplayContainer linger;
    CurrentWordDisplayCtrl* display = nullptr;
    CurrentWordScoreDisplayCtrl* score = nullptr;
    CurrentWordLetterAnimCtrl* letters = nullptr;
    engine::Image* bar = nullptr;
};

WordDisplayContainer Container(engine::SceneObject& root, const char* name, WordDisplayState state) {
    WordDisplayContainer container;
    container.state = state;
    engine::SceneObject* parent = engine::CreateUIObject(name, &root);
    container.parent = parent->GetComponent<engine::RectTransform>();
    for (auto [field, part] : {std::pair{&container.wordText, "Word"}, std::pair{&container.scoreText, "Score"},
                               std::pair{&container.multiplierText, "Multiplier"}}) {
        engine::SceneObject* object = engine::CreateUIObject(part, parent);
        object->GetComponent<engine::RectTransform>()->SetSizeDelta({600.0f, 100.0f});
        *field = object->AddComponent<engine::Text>();
    }
    return container;
}

std::shared_ptr<MultiplierMechanicVisualData> Look(const char* left) {
    auto look = std::make_shared<MultiplierMechanicVisualData>();
    look->barColorLeft = SerializableColor(left);
    return look;
}

// Puts the same multiplier in both multiplier fields and leaves score as the value before
// multiplying: Word("cat", 10, 3) counts as 30 on the panel.
std::shared_ptr<PlayedWordDataModel> Word(const std::string& word, int score = 10, int multiplier = 1) {
    auto played = std::make_shared<PlayedWordDataModel>();
    played->word = word;
    played->score = score;
    played->wordMultiplier = multiplier;
    played->multiplier = multiplier;
    return played;
}

class CurrentWordDisplayTest : public test::EngineTest {
protected:
    void SetUp() override {
        auto config = std::make_shared<MultiplierConfigDataModel>();
        config->enabled = true;
        config->multipliesScore = true;
        test::UseMechanicConfigs({config});
        GameState::SetGameMode(GameMode::Level);

        engine::SceneObject* root = engine::CreateUIObject("Panel");
        root->AddComponent<engine::Canvas>();
        // Kept inactive while it is wired, so that the controllers come to life at SetActive(true)
        // with their references already in place.
        root->SetActive(false);
        panel.current = Container(*root, "CurrentWord", WordDisplayState::CurrentWord);
        panel.linger = Container(*root, "LingerWord", WordDisplayState::LingerWord);
        engine::SceneObject* bar = engine::CreateUIObject("Bar", root);
        panel.bar = bar->AddComponent<engine::Image>();
        panel.bar->material = std::make_shared<engine::Material>("BarShader");
        panel.bar->material->name = "Bar";
        panel.score = root->AddComponent<CurrentWordScoreDisplayCtrl>();
        panel.score->barImage = panel.bar;
        panel.score->multiplierText = panel.current.multiplierText;
        panel.score->visualDataX2 = Look("#000002");
        panel.score->visualDataX3 = Look("#000003");
        panel.score->visualDataX4 = Look("#000004");
        panel.score->barMoveData.duration = 0.3f;
        panel.letters = root->AddComponent<CurrentWordLetterAnimCtrl>();
        auto* particles = root->AddComponent<CurrentWordParticlesDisplayCtrl>();
        // The prefab's callback only counts, so each spawn adds one to targetParticles and no test
        // has to search the scene. The word particles below are counted the same way.
        particles->targetWordParticlePrefab = engine::Prefab{"TargetParticle", [this](engine::SceneObject&) {
                                                                 ++targetParticles;
                                                             }};
        particles->currentWordParticlePrefab = engine::Prefab{"WordParticle", [this](engine::SceneObject&) {
                                                                  ++wordParticles;
                                                              }};
        panel.display = root->AddComponent<CurrentWordDisplayCtrl>();
        panel.display->_wordDisplayContainers = {panel.current, panel.linger};
        panel.display->scoreDisplayCtrl = panel.score;
        panel.display->letterAnimator = panel.letters;
        panel.display->currentWordParticlesDisplay = particles;
        root->SetActive(true);
        // The score bar takes its own material a frame after it starts.
        StepFrames(2);
    }

    static void Trace(const std::shared_ptr<PlayedWordDataModel>& word) { GameEvents::SetCurrentPlayedWordText.Raise(word); }
    static std::string TextOf(const engine::Ref<engine::Text>& text) { return text->text; }

    Panel panel;
    int targetParticles = 0;
    int wordParticles = 0;
};

// The target is in capitals and the trace in lower case, so following it must ignore case. While
// the trace is a prefix of the target, the text stays CATTLE and each added letter spawns one
// target particle.
TEST_F(CurrentWordDisplayTest, TheTargetWordStaysWhileTheTraceFollowsItAndGivesWayWhenItLeaves) {
    int cleared = 0;
    GameEvents::ClearTargetWordText.Add([&cleared] { ++cleared; });
    GameEvents::SetTargetWordText.Raise(FoundWord{"CATTLE", {}});
    const std::vector<std::string> prefix{"c", "ca", "cat"};
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        Trace(Word(prefix[i]));
        EXPECT_EQ(TextOf(panel.current.wordText), "CATTLE");
        EXPECT_EQ(targetParticles, static_cast<int>(i) + 1);
        EXPECT_TRUE(panel.letters->IsAnimating(static_cast<int>(i)));
    }
    EXPECT_EQ(wordParticles, 0);
    EXPECT_EQ(cleared, 0);

    // Going back to "ca" still matches the target. Then "car" differs from CATTLE at its third
    // letter, so the target is cleared once, the traced text takes its place and the added letter
    // spawns a word particle instead.
    Trace(Word("ca"));
    Trace(Word("car"));
    EXPECT_EQ(cleared, 1);
    EXPECT_TRUE(panel.display->TargetWord().empty());
    EXPECT_EQ(TextOf(panel.current.wordText), "car");
    EXPECT_EQ(wordParticles, 1);
}

// Effects depend on the length going up between two events, not on the event itself. The first
// trace adds two letters at once and still gives a single spawn; repeating it gives none.
TEST_F(CurrentWordDisplayTest, ATraceOfUnchangedLengthPlaysNoEffect) {
    Trace(Word("ca"));
    ASSERT_EQ(wordParticles, 1);
    Trace(Word("ca"));
    EXPECT_EQ(wordParticles, 1);
    // Taking a letter away plays nothing off the target word either.
    Trace(Word("c"));
    EXPECT_EQ(wordParticles, 1);
    EXPECT_EQ(TextOf(panel.current.wordText), "c");

    // The target arrives when "c" is already traced, so the two events that follow add no letter
    // and leave targetParticles at 0.
    GameEvents::SetTargetWordText.Raise(FoundWord{"cattle", {}});
    Trace(Word("c"));
    Trace(Word("c"));
    EXPECT_EQ(targetParticles, 0);
}

// One row of the parameterised test. An empty look means that no colour is checked, as for x1,
// where the bar is hidden.
struct MultiplierCase {
    int multiplier;
    std::string shown;
    bool bar;
    std::string look;
};

void PrintTo(const MultiplierCase& c, std::ostream* out) { *out << "x" << c.multiplier; }

class CurrentWordMultiplierTest : public CurrentWordDisplayTest,
                                  public ::testing::WithParamInterface<MultiplierCase> {};

// The score text already holds the product, so x5 reads 50 Pts beside x5. At x1 the multiplier
// text is empty and the bar inactive, but the runtime material still exists.
TEST_P(CurrentWordMultiplierTest, TheMultiplierShowsItsTextAndBarLook) {
    const MultiplierCase c = GetParam();
    Trace(Word("cat", 10, c.multiplier));
    EXPECT_EQ(TextOf(panel.current.multiplierText), c.shown);
    EXPECT_EQ(TextOf(panel.current.scoreText), std::to_string(10 * c.multiplier) + " Pts");
    EXPECT_EQ(panel.bar->sceneObject()->activeSelf(), c.bar);
    ASSERT_TRUE(panel.score->RuntimeMaterial());
    EXPECT_EQ(panel.score->RuntimeMaterial()->name, "Bar Runtime Material");
    if (!c.look.empty()) {
        EXPECT_EQ(panel.score->RuntimeMaterial()->GetColor(CurrentWordScoreDisplayCtrl::BarColor1),
                  SerializableColor(c.look).Color());
    }
}

// There is no look for 5, so its row expects the colour of the x4 look.
INSTANTIATE_TEST_SUITE_P(Multipliers, CurrentWordMultiplierTest,
                         ::testing::Values(MultiplierCase{1, "", false, ""}, MultiplierCase{2, "x2", true, "#000002"},
                                           MultiplierCase{5, "x5", true, "#000004"}),
                         [](const ::testing::TestParamInfo<MultiplierCase>& info) {
                             return "x" + std::to_string(info.param.multiplier);
                         });

// The lookup gives a look even for odd values: 1 shares the x2 look, while 0 and -1 get the x4
// one. Comparing shared pointers checks which object comes back, not whether colours match.
TEST_F(CurrentWordDisplayTest, BarLooksFollowTheMultiplierValue) {
    const std::vector<std::pair<int, std::shared_ptr<MultiplierMechanicVisualData>>> cases{
        {0, panel.score->visualDataX4}, {1, panel.score->visualDataX2}, {2, panel.score->visualDataX2},
        {3, panel.score->visualDataX3}, {4, panel.score->visualDataX4}, {-1, panel.score->visualDataX4}};
    for (const auto& [multiplier, look] : cases)
        EXPECT_EQ(panel.score->GetVisualDataForMultiplierValue(multiplier), look) << multiplier;
}

// SetUp chose Level mode, so the switch to Tutorial reaches a panel that is already running. The
// word is cleared in place: the state stays CurrentWord and the linger container stays hidden.
TEST_F(CurrentWordDisplayTest, InTheTutorialAFinishedWordLeavesThePanelEmpty) {
    GameState::SetGameMode(GameMode::Tutorial);
    const auto word = Word("cat");
    Trace(word);
    GameEvents::PlayedWordFinished.Raise(word);
    EXPECT_EQ(panel.display->State(), WordDisplayState::CurrentWord);
    EXPECT_EQ(TextOf(panel.current.wordText), "");
    EXPECT_EQ(TextOf(panel.current.scoreText), "");
    EXPECT_TRUE(panel.current.parent->sceneObject()->activeSelf());
    EXPECT_FALSE(panel.linger.parent->sceneObject()->activeSelf());
}

// A score of 0 is shown as 0 Pts, not as a blank. On finishing, the texts pass to the linger
// container and the two parents swap visibility.
TEST_F(CurrentWordDisplayTest, AWordOfNoScoreLingersWithTheScoreItHadWhileTraced) {
    const auto word = Word("cat", 0);
    Trace(word);
    ASSERT_EQ(TextOf(panel.current.scoreText), "0 Pts");
    GameEvents::PlayedWordFinished.Raise(word);
    EXPECT_EQ(panel.display->State(), WordDisplayState::LingerWord);
    EXPECT_EQ(TextOf(panel.linger.wordText), "cat");
    EXPECT_EQ(TextOf(panel.linger.scoreText), "0 Pts");
    EXPECT_TRUE(panel.linger.parent->sceneObject()->activeSelf());
    EXPECT_FALSE(panel.current.parent->sceneObject()->activeSelf());

    // The next letter brings the traced word back.
    Trace(Word("d"));
    EXPECT_EQ(panel.display->State(), WordDisplayState::CurrentWord);
}

// No mission is assigned here, but the x2 bar still leaves. Its object must stay active during the
// flight and goes inactive once that has ended.
TEST_F(CurrentWordDisplayTest, WithoutAScoreMissionTheBarStillFliesOutForAMultiplier) {
    const auto word = Word("cat", 10, 2);
    Trace(word);
    GameEvents::PlayedWordFinished.Raise(word);
    EXPECT_TRUE(panel.score->BarFlying());
    EXPECT_TRUE(panel.bar->sceneObject()->activeSelf());
    StepUntil([this] { return !panel.score->BarFlying(); }, 120);
    EXPECT_FALSE(panel.bar->sceneObject()->activeSelf());
}

// The word is finished before the reset, so the reset has to cope with a panel past plain tracing
// and empty six texts, three in each container.
TEST_F(CurrentWordDisplayTest, ResetEmptiesEveryContainerAndShowsTheCurrentWord) {
    const auto word = Word("cat");
    Trace(word);
    GameEvents::PlayedWordFinished.Raise(word);
    GameEvents::ClearAllWordDisplays.Raise();
    EXPECT_EQ(panel.display->State(), WordDisplayState::CurrentWord);
    for (const WordDisplayContainer* container : {&panel.current, &panel.linger})
        for (const auto* text : {&container->wordText, &container->scoreText, &container->multiplierText})
            EXPECT_EQ(TextOf(*text), "");
    EXPECT_TRUE(panel.current.parent->sceneObject()->activeSelf());
}

TEST_F(CurrentWordDisplayTest, AFinishedWordHandsItsScoreToTheScoreMissionsDisplayUnlessItLooksComplete) {
    test::AssignMissions({test::Target("levelscore", "", 500)});
    MissionDisplayGeneratorCtrl* generator = test::MakeGenerator("Hud", true, false);
    generator->CreateMissionDisplays();
    std::vector<std::shared_ptr<LetterScoreIndicatorSpawnDto>> scores;
    // The cast keeps letter score indicators and drops other kinds raised on the same event, so
    // the size of scores counts just those. For 10 points at x3 one arrives, with the value 30.
    IndicatorEvents::enqueueIndicator.Add([&scores](const IndicatorEvents::SpawnData& data, int) {
        if (auto score = std::dynamic_pointer_cast<LetterScoreIndicatorSpawnDto>(data)) scores.push_back(score);
    });
    const auto word = Word("cat", 10, 3);
    Trace(word);
    GameEvents::PlayedWordFinished.Raise(word);
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0]->ScoreValue, 30);
    EXPECT_EQ(scores[0]->TargetTransform(), &generator->MissionDisplays()[0]->sceneObject()->transform());

    // This marks the display, not the mission, as complete. The second finish then sends nothing
    // and the count stays at 1.
    generator->MissionDisplays()[0]->MissionDisplay()->SetComplete(true);
    Trace(word);
    GameEvents::PlayedWordFinished.Raise(word);
    EXPECT_EQ(scores.size(), 1u);
}

TEST(CurrentWordFormatTest, ScoresAndMultipliersReadAsThePanelShowsThem) {
    EXPECT_EQ(CurrentWordDisplayCtrl::FormatScoreText(12), "12 Pts");
    EXPECT_EQ(CurrentWordDisplayCtrl::FormatMultiplierText(3), "x3");
    EXPECT_EQ(CurrentWordDisplayCtrl::FormatMultiplierText(1), "");
}

}  // namespace
}  // namespace lexiburst
