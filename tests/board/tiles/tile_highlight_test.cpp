/*
 * Checks how a tile's highlight passes a word state on to its frames, and how the default frame
 * paints and shows itself. The highlight holds containers, each with its own state, a list of
 * matched states and a list of frames, and walks every container separately. Recording frames
 * reveal the order of the calls through a shared log, while the default frame is checked through
 * its sprites and its active flag. Building the tile already highlights once with None, so colours
 * are set before a test makes its first call.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/tiles/default_tile_highlighter_instance_ctrl.h"
#include "board/tiles/tile_highlight_ctrl.h"
#include "tests/board/tiles/tile_visuals_test_helpers.h"

namespace lexiburst {
namespace {

using engine::Color;

// A frame that writes what it is told to a shared log.
class RecordingHighlighter : public TileHighlighterInstanceCtrl {
public:
    // The log is held by reference, so all frames of a test write into one sequence and the order
    // across containers can be compared.
    RecordingHighlighter(std::string label, std::vector<std::string>& log) : label(std::move(label)), log(log) {}
    // A plain switch lets a test take a frame out of the walk without disabling its object.
    bool IsEnabled() const override { return enabledForHighlight; }
    void Highlight(WordState wordState) override {
        // An entry is the label and the state's number, so frame c told Correct writes "c:1" and
        // told None writes "c:0".
        log.push_back(label + ":" + std::to_string(static_cast<int>(wordState)));
    }
    std::string label;
    std::vector<std::string>& log;
    bool enabledForHighlight = true;
};

class TileHighlightTest : public test::TileVisualsTest {
protected:
    // Each frame gets its own child object under the tile; the extra arguments go on to the
    // frame's constructor.
    template <typename Frame, typename... Args>
    Frame* AddFrame(engine::SceneObject& tileObject, const std::string& name, Args&&... args) {
        return engine::SceneObject::Create(name, &tileObject)->AddComponent<Frame>(std::forward<Args>(args)...);
    }

    std::vector<std::string> log;
};

TEST_F(TileHighlightTest, EachContainerWalksBackwardsUntilAFrameTakesPriority) {
    RecordingHighlighter *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
    TileHighlightCtrl* highlight =
        MakeTile<TileHighlightCtrl>([&](TileHighlightCtrl& part, engine::SceneObject& object) {
            a = AddFrame<RecordingHighlighter>(object, "a", "a", log);
            b = AddFrame<RecordingHighlighter>(object, "b", "b", log);
            c = AddFrame<RecordingHighlighter>(object, "c", "c", log);
            d = AddFrame<RecordingHighlighter>(object, "d", "d", log);
            // The order within the list matters: the walk starts at the back, so c is asked first
            // and a last. The frame d sits in a container of its own, so a stop in the first
            // container does not silence it.
            part.highlightContainers.push_back({WordState::Correct, {WordState::Correct}, {a, b, c}});
            part.highlightContainers.push_back({WordState::Incorrect, {WordState::Incorrect}, {d}});
        });
    EXPECT_EQ(a->tile(), tile) << "the highlight configures its frames with its tile";
    EXPECT_EQ(d->tile(), tile);
    // Both settings are changed after the build, so they affect only the calls below; the log is
    // cleared to drop what the build wrote.
    c->priorityWordStates = {WordState::None};
    b->enabledForHighlight = false;

    log.clear();
    highlight->Highlight(WordState::None);
    EXPECT_EQ(log, (std::vector<std::string>{"c:0", "d:0"})) << "c takes priority for None: a and b are left alone";

    log.clear();
    highlight->Highlight(WordState::Correct);
    // Correct is not among c's priority states, so the walk goes on past c and the disabled b to
    // a.
    EXPECT_EQ(log, (std::vector<std::string>{"c:1", "a:1", "d:1"})) << "the disabled b is skipped";

    log.clear();
    highlight->SetHighlightActive(false);
    // Switching off behaves like highlighting None, so c's priority for None ends the walk once
    // more.
    EXPECT_EQ(log, (std::vector<std::string>{"c:0", "d:0"}));
    EXPECT_EQ(highlight->CurrentState(), WordState::None);
}

TEST_F(TileHighlightTest, TheDefaultFramePaintsItsContainerStateAndShowsInTheMatchedStates) {
    // The container's state alone picks the colours. The state passed to Highlight decides only
    // whether the frame shows, which is why the colours are not checked again after the calls
    // below.
    struct Case {
        WordState configState;
        Color tileColour;
        Color inputColor;
    };
    // None paints like PartiallyCorrect; an unknown state is white.
    const std::vector<Case> cases{
        {WordState::None, Color{0, 0x22 / 255.0f, 0, 1}, Color{0, 0x55 / 255.0f, 0, 1}},
        {WordState::PartiallyCorrect, Color{0, 0x22 / 255.0f, 0, 1}, Color{0, 0x55 / 255.0f, 0, 1}},
        {WordState::Correct, Color{0, 0, 0x33 / 255.0f, 1}, Color{0, 0, 0x66 / 255.0f, 1}},
        {WordState::Incorrect, Color{0x11 / 255.0f, 0, 0, 1}, Color{0x44 / 255.0f, 0, 0, 1}},
        {static_cast<WordState>(7), Color::white(), Color::white()},
    };
    // Every case builds a new tile. The colour channels are bytes divided by 255, so 0x22 is 34 /
    // 255, about 0.133.
    for (const auto& c : cases) {
        DefaultTileHighlighterInstanceCtrl* frame = nullptr;
        engine::SpriteRenderer *tileSprite = nullptr, *inputSprite = nullptr;
        TileHighlightCtrl* highlight =
            MakeTile<TileHighlightCtrl>([&](TileHighlightCtrl& part, engine::SceneObject& object) {
                frame = AddFrame<DefaultTileHighlighterInstanceCtrl>(object, "frame");
                // Two sprites on the same object stand for the tile and input highlights, whose
                // colours come from different configs.
                tileSprite = frame->sceneObject()->AddComponent<engine::SpriteRenderer>();
                inputSprite = frame->sceneObject()->AddComponent<engine::SpriteRenderer>();
                frame->tileHighlight = tileSprite;
                frame->inputHighlight = inputSprite;
                part.highlightContainers.push_back(
                    {c.configState, {WordState::Correct, WordState::PartiallyCorrect}, {frame}});
            });
        const int state = static_cast<int>(c.configState);
        EXPECT_EQ(tileSprite->color, c.tileColour) << "state " << state;
        EXPECT_EQ(inputSprite->color, c.inputColor) << "state " << state;
        EXPECT_FALSE(frame->sceneObject()->activeSelf()) << "set-up ends with None, which is not matched";

        highlight->Highlight(WordState::PartiallyCorrect);
        EXPECT_TRUE(frame->sceneObject()->activeSelf());
        highlight->Highlight(WordState::Incorrect);
        EXPECT_FALSE(frame->sceneObject()->activeSelf());
        // No state is passed here, yet the frame that Incorrect has just hidden must show again,
        // so switching on has to lead to one of the matched states.
        highlight->SetHighlightActive(true);
        EXPECT_TRUE(frame->sceneObject()->activeSelf());
    }
}

TEST_F(TileHighlightTest, WithoutColorConfigsTheDefaultFrameKeepsItsColors) {
    // Both configs are removed before the tile is built, because painting happens during the
    // build.
    config->tileColourConfig = nullptr;
    config->inputColourConfig = nullptr;
    engine::SpriteRenderer* tileSprite = nullptr;
    MakeTile<TileHighlightCtrl>([&](TileHighlightCtrl& part, engine::SceneObject& object) {
        auto* frame = AddFrame<DefaultTileHighlighterInstanceCtrl>(object, "frame");
        tileSprite = frame->sceneObject()->AddComponent<engine::SpriteRenderer>();
        // This grey is set inside the callback, ahead of the painting, so finding it unchanged
        // afterwards proves that the frame left the sprite alone.
        tileSprite->color = Color{0.25f, 0.25f, 0.25f, 1};
        frame->tileHighlight = tileSprite;
        part.highlightContainers.push_back({WordState::Correct, {WordState::Correct}, {frame}});
    });
    EXPECT_EQ(tileSprite->color, (Color{0.25f, 0.25f, 0.25f, 1}));
}

}  // namespace
}  // namespace lexiburst
