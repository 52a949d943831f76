/*
 * Checks three static queries: one that turns the first touch into start, track and end calls, one
 * that tells whether a pointer is over UI, and one that parses web addresses. The first two read
 * the input state of the current frame, so the tests feed input, step a frame and only then run
 * the query. Track stands in for code that polls every frame and writes down which callback ran
 * and where. The address query needs no engine fixture.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "foundation/input/handle_input_qry.h"
#include "foundation/input/is_input_over_ui_qry.h"
#include "foundation/links/get_uri_from_url_qry.h"
#include "tests/engine/ui_test_scene.h"
#include "tests/support/engine_test.h"

namespace lexiburst {
namespace {

using engine::InputFeed;
using engine::TouchPhase;
using engine::Vector2;
using test::EngineTest;

class InputQueriesTest : public EngineTest {
protected:
    // Runs the query as the tracing input does, once a frame.
    void Track() {
        HandleInputQry::Execute([this](Vector2 p) { calls.push_back("start " + Text(p)); },
                                [this](Vector2 p) { calls.push_back("track " + Text(p)); },
                                [this](Vector2 p) { calls.push_back("end " + Text(p)); });
    }
    static std::string Text(Vector2 p) {
        // The cast drops fractions, which is harmless here because the tests feed whole numbers.
        return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    }
    std::vector<std::string> calls;
};

TEST_F(InputQueriesTest, TheFirstTouchDrivesTracking) {
    Track();  // no touch yet
    // The finger id is 3, so the query has to take the first touch in the list and not the one
    // with id 0.
    InputFeed::Touch(3, TouchPhase::Began, {10, 20});
    StepFrame();
    Track();
    // No new input is fed, yet a held touch still counts as tracking and repeats "track 10,20".
    StepFrame();  // held still
    Track();
    InputFeed::Touch(3, TouchPhase::Moved, {30, 40});
    InputFeed::Touch(4, TouchPhase::Began, {500, 500});  // a second finger is not looked at
    StepFrame();
    Track();
    InputFeed::Touch(3, TouchPhase::Ended, {35, 45});
    StepFrame();
    Track();
    // Five Track calls give four entries: the one before any touch adds nothing. The end reports
    // the lift point 35,45, not the last tracked 30,40.
    EXPECT_EQ(calls, (std::vector<std::string>{"start 10,20", "track 10,20", "track 30,40", "end 35,45"}));

    // Absent callbacks are skipped.
    InputFeed::Touch(5, TouchPhase::Began, {1, 1});
    // On the second frame the touch is held and no longer beginning, so it is the absent track
    // callback that must be skipped.
    StepFrames(2);
    HandleInputQry::Execute(nullptr, nullptr, nullptr);
}

TEST_F(InputQueriesTest, InputIsOverUiWhenAnyFingerIsOnAGraphic) {
    auto* canvas = test::MakeOverlayCanvas("canvas", 0);
    // The button covers x 390 to 690 and y 810 to 1110, so 100,100 misses it and 540,960 hits.
    test::MakeButton("button", canvas->sceneObject(), {300, 300});  // at the screen centre
    InputFeed::Touch(0, TouchPhase::Began, {100, 100});
    StepFrame();
    EXPECT_FALSE(IsInputOverUiQry::Execute());
    InputFeed::Touch(1, TouchPhase::Began, {540, 960});
    StepFrame();
    EXPECT_TRUE(IsInputOverUiQry::Execute());  // only the second finger is over it

    // The finger is still on the button, so the answer turns false only because the event system
    // is off.
    engine::EventSystem::enabled = false;
    EXPECT_FALSE(IsInputOverUiQry::Execute());
    // The flag is static and would stay off for whatever runs next in this process.
    engine::EventSystem::enabled = true;
}

TEST_F(InputQueriesTest, TheMouseCountsAsTheDefaultPointer) {
    auto* canvas = test::MakeOverlayCanvas("canvas", 0);
    test::MakeButton("button", canvas->sceneObject(), {300, 300});
    // No touch is fed, so the answer has to come from the mouse position, and no button press is
    // needed.
    InputFeed::MouseMove({540, 960});
    StepFrame();
    EXPECT_TRUE(IsInputOverUiQry::Execute());
}

TEST(GetUriFromUrlQryTest, OnlyAbsoluteWebAddressesPass) {
    struct Case {
        const char* url;
        // Whether the query accepts the address, which takes an absolute one with the scheme http
        // or https.
        bool result;
        // Whether a parsed address is given back, which also happens for an absolute one whose
        // scheme is refused, such as ftp. Callers must go by the return value, not by whether the
        // output is set.
        bool handedOut;
    };
    const Case cases[] = {
        {"https://example.com/path?q=1", true, true},
        {"HTTPS://example.com", true, true},
        {"Http://example.com", true, true},
        {"ftp://example.com/file", false, true},
        {"mailto:someone@example.com", false, true},
        {"example.com/path", false, false},
        {"/relative/path", false, false},
        {"", false, false},
        {"http://exa mple.com/%zz", false, false},
    };
    for (const auto& c : cases) {
        // Made anew for each case, so a value left by the case before cannot pass as this one's
        // result.
        std::optional<engine::Uri> uri;
        EXPECT_EQ(GetUriFromUrlQry::ExecuteHttp(c.url, uri), c.result) << c.url;
        EXPECT_EQ(uri.has_value(), c.handedOut) << c.url;
    }
    std::optional<engine::Uri> uri;
    ASSERT_TRUE(GetUriFromUrlQry::ExecuteHttp("HTTPS://Example.com/a", uri));
    // Parsing puts the host in lower case, so hosts can be compared directly.
    EXPECT_EQ(uri->Host(), "example.com");
}

}  // namespace
}  // namespace lexiburst
