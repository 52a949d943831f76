/*
 * Checks the clipboard and the change events for screen size and active scene. The clipboard keeps
 * its own text in memory and hands over to a backend while one is set. The events are checked by
 * recording what their handlers receive.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/platform/clipboard.h"
#include "engine/scene/scene_manager.h"
#include "tests/support/engine_test.h"

namespace {

using lexiburst::test::EngineTest;

class PlatformEventsTest : public EngineTest {};

TEST_F(PlatformEventsTest, TheClipboardKeepsTextInMemoryWithoutADesktop) {
    EXPECT_EQ(engine::Clipboard::GetText(), "");
    engine::Clipboard::SetText("idfv-1234");
    EXPECT_EQ(engine::Clipboard::GetText(), "idfv-1234");

    std::string desktop;
    // The setter wraps the text in brackets, so reading "<x>" proves that both directions go
    // through the backend.
    engine::Clipboard::SetBackend({[&] { return desktop; }, [&](const std::string& t) { desktop = "<" + t + ">"; }});
    engine::Clipboard::SetText("x");
    EXPECT_EQ(engine::Clipboard::GetText(), "<x>");
    // An empty backend brings the in-memory text back; "x" never overwrote it. It also drops the
    // lambdas that refer to the local string.
    engine::Clipboard::SetBackend({});
    EXPECT_EQ(engine::Clipboard::GetText(), "idfv-1234");
}

TEST_F(PlatformEventsTest, ScreenSizeAndActiveSceneChangesAreAnnounced) {
    std::vector<std::pair<int, int>> sizes;
    engine::Screen::sizeChanged.Add([&](int w, int h) { sizes.emplace_back(w, h); });
    engine::Screen::SetSize(engine::Screen::width, engine::Screen::height);  // no change, no news
    engine::Screen::SetSize(800, 600);
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{800, 600}}));

    std::vector<std::string> changes;
    engine::SceneManager::Register("Menu", [](engine::Scene&) {});
    engine::SceneManager::Register("Game", [](engine::Scene&) {});
    engine::SceneManager::activeSceneChanged.Add(
        [&](const std::string& previous, engine::Scene& next) { changes.push_back(previous + ">" + next.name()); });
    engine::SceneManager::LoadScene("Menu");
    engine::SceneManager::LoadScene("Game");
    // The first entry names whatever scene was active before the test, so just the second is
    // compared.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1], "Menu>Game");
}

}  // namespace
