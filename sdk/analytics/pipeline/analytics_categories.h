#pragma once

#include <array>
#include <string_view>

namespace bfn {

// The category names the event catalogue routes by, in the order the
// analytics builder offers them.
struct AnalyticsCategories {
    static constexpr std::array<std::string_view, 32> All = {
        "GameEnd",        "GamePlayCore",      "Global",          "Game_Resume",
        "Game_Start",     "Game_Suspend",      "Player_Progression", "CoreEvent",
        "Game_Center",    "App_Start",         "GamePlayOther",   "Level_Progression",
        "Powerups_Transaction", "Reward_Received", "User_Funnel", "Screen_Interaction",
        "Ui",             "Screen_Shown",      "Session_End",     "SessionState",
        "Session_Resume", "Session_Start",     "LAT_NOT_LAT",     "Init_Call_Completed",
        "Install_Init_Call_Completed", "MemoryInfo", "client_ad_revenue", "TimeFramed",
        "ccrtcumulative", "CustomClientRevenueThresholdReached", "Ads", "PushNotification",
    };
};

}  // namespace bfn
