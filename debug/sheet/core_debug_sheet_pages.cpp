/*
 * Fills three debug pages with cells when their initialisers run. The base page links to the core
 * page, which holds the shared switches and links to the engine page and the feature pages. Switch
 * and field values are read once, as the cells are made, and go back to DebugState or engine::Time
 * through the cells' callbacks.
 */
#include "debug/sheet/core_debug_sheet_pages.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "debug/console/in_game_debug_console_manager.h"
#include "debug/pages/economy_debug_sheet_page.h"
#include "debug/pages/leaderboards_debug_sheet_page.h"
#include "debug/pages/player_activity_debug_sheet_page.h"
#include "debug/pages/player_lives_debug_sheet_page.h"
#include "debug/pages/player_stats_debug_sheet_page.h"
#include "debug/state/debug_state.h"
#include "engine/core/time.h"

namespace lexiburst {

namespace {

// The shortest text that reads back as the same value, with "." whatever the
// locale.
std::string FormatTimeScale(float value) {
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

}  // namespace

engine::Routine BaseDebugSheet::Initialize() {
    AddPageLinkButton<CoreDebugSheetPage>("Core Debug Sheet Page");
    co_return;
}

engine::Routine CoreDebugSheetPage::Initialize() {
    AddButton("Toggle Debug Console", [] {
        if (InGameDebugConsoleManager* console = InGameDebugConsoleManager::Instance()) console->ToggleActive();
    });
    // The current value is passed in once: a change made elsewhere later doesn't reach this cell.
    AddSwitch("Show OnScreen Debug", DebugState::OnScreenDebugEnabled(),
              [](bool value) { DebugState::SetOnScreenDebugEnabled(value); });
    AddSwitch("Debug Ads", DebugState::DebugAdsEnabled(), [](bool value) { DebugState::SetDebugAdsEnabled(value); });
    AddPageLinkButton<EngineDebugSheetPage>(EngineDebugSheetPage::PageTitle);
    AddPageLinkButton<EconomyDebugSheetPage>("Economy");
    AddPageLinkButton<PlayerActivityDebugSheetPage>("Player Activity");
    AddPageLinkButton<PlayerStatsDebugSheetPage>("Player Stats");
    AddPageLinkButton<PlayerLivesDebugSheetPage>("Player Lives");
    AddPageLinkButton<LeaderboardsDebugSheetPage>("LeaderBoards");
    co_return;
}

std::optional<float> EngineDebugSheetPage::ParseTimeScale(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // from_chars takes no leading "+", so it is dropped here: "+1.5" reads as 1.5.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0.0;
    // from_chars ignores the locale: "." is the decimal separator everywhere.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "1,5" stops at the comma and gives none. "inf" parses but
    // fails the finite test.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    // Out-of-range numbers are pulled in, not refused: "3" gives 2 and "-1" gives 0.
    return static_cast<float>(std::clamp(value, 0.0, 2.0));
}

engine::Routine EngineDebugSheetPage::Initialize() {
    AddInputField("Time Scale", "Time Scale", FormatTimeScale(engine::Time::timeScale), "",
                  DebugInputContentType::Standard, [](const std::string& text) {
                      // Runs on every edit, so half-typed text such as "-" leaves the time scale
                      // as it was.
                      if (const auto scale = ParseTimeScale(text)) engine::Time::timeScale = *scale;
                  });
    co_return;
}

}  // namespace lexiburst
