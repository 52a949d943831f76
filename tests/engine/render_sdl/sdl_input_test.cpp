/*
 * Feeds hand-made SDL window events to SdlInput and checks that a behaviour hears them as focus
 * and pause changes, and that the flags in Application follow.
 */
#include <SDL.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/render_sdl/sdl_input.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"
#include "tests/support/engine_test.h"

namespace {

using lexiburst::test::EngineTest;

// Writes down what the application tells behaviours.
class LifecycleListener : public engine::Behaviour {
public:
    std::vector<std::string> heard;
    void OnApplicationFocus(bool focused) override { heard.push_back(focused ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
};

// SDL_Event is a union: the type tells the reader that its window member is the one in use. The
// other fields stay zero.
SDL_Event WindowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

class SdlWindowEventsTest : public EngineTest {};

TEST_F(SdlWindowEventsTest, FocusAndMinimizingReachBehavioursAsFocusAndPause) {
    auto* listener = engine::SceneObject::Create("lifecycle")->AddComponent<LifecycleListener>();
    engine::SdlInput input(nullptr, nullptr);  // no window: events are fed by hand
    // Six events give four calls: the repeated loss of focus and the move add nothing, while
    // minimizing and restoring give "pause" and "resume".
    for (Uint8 what : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED,
                       SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_MOVED})
        input.Handle(WindowEvent(what));
    // A second loss of focus is no news.
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_TRUE(engine::Application::isFocused);
    EXPECT_FALSE(engine::Application::isPaused);

    input.Handle(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(engine::Application::isPaused);
    // Maximizing a minimized window ends the pause just as restoring it does.
    input.Handle(WindowEvent(SDL_WINDOWEVENT_MAXIMIZED));
    EXPECT_FALSE(engine::Application::isPaused);
}

}  // namespace
