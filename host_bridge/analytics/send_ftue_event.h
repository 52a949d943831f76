#pragma once

#include <string>

namespace lexiburst {

// A step of the first-time-user funnel ("User_Funnel" with argument type
// "ftue"), such as "tutorial_step_1_start". Before the host is up there is
// nowhere to send it, and the step is dropped: the funnel only counts
// players the host sees.
struct SendFtueEvent {
    static void Execute(const std::string& argumentValue);
};

}  // namespace lexiburst
