#pragma once

#include <functional>

namespace lexiburst {

// Opens the system's review prompt; a failure is logged and thrown on.
struct ShowRateUsSystemPromptCmd {
    static void Execute(std::function<void()> onComplete = {});
};

}  // namespace lexiburst
