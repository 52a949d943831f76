#pragma once

#include <array>

namespace lexiburst {

// What the turn of each period renews: the features' daily allowances and
// the statistics kept per day, week, month and year.
struct RestoreAbilitiesCmd {
    // The powerups', the lives' and the chapter's allowances, then the
    // day's statistics, in that order.
    static void Daily();
    static void Weekly();
    static void Monthly();
    static void Yearly();

    using Restore = void (*)();
    // What Daily runs, in the order it runs them.
    static const std::array<Restore, 4>& DailyRestores();
};

// Forces one period to turn now, whatever the calendar says (the debug
// tools' resets): a day renews what Daily renews, the others their
// statistics.
struct NewPlayerActivityTimePeriodCmd {
    static void Day();
    static void Week();
    static void Month();
    static void Year();
};

}  // namespace lexiburst
