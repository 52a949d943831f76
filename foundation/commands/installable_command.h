#pragma once

#include <functional>
#include <utility>

#include "engine/core/reset_registry.h"

namespace lexiburst {

// A command whose work belongs to a module that installs it at start; until
// then Execute does nothing. Each command derives from it with its own type,
// so each keeps its own installed work:
//   struct CheckLevelEndConditionsCmd : InstallableCommand<CheckLevelEndConditionsCmd> {};
template <typename Command>
struct InstallableCommand {
    static void Execute() {
        if (auto& work = Installed()) work();
    }

    static void SetImplementation(std::function<void()> implementation) { Installed() = std::move(implementation); }

private:
    static std::function<void()>& Installed() {
        static std::function<void()> work;
        static const bool resetRegistered = engine::ResetRegistry::Register([] { work = nullptr; });
        (void)resetRegistered;
        return work;
    }
};

}  // namespace lexiburst
