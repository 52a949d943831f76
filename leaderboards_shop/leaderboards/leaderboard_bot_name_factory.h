#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/reset_registry.h"
#include "wordgrid/letters/random_generator.h"

namespace lexiburst {

struct LeaderboardBotsConfigDataModel;

// One row of the bot names resource.
struct BotNameContainer {
    std::string botNameId;
    int randomId = 0;
    int birthYear = 0;
    std::string firstName;
    std::string secondName;
    std::string nickName;
};

// Made-up names for bots, from the packaged list of handles and given names.
// The list touches the engine's resources, so the main thread loads it
// before a simulation run; the run only reads it.
struct LeaderboardBotNameFactory {
    static constexpr int NameForms = 7;

    // Reads the list once per run; at once when it is there. A number field
    // that does not parse takes a draw from `random` (the engine's shared
    // generator when none), never from the simulation's.
    static void LoadBotNames(IRandomGenerator* random = nullptr);
    // A random row in one of the seven forms; empty when the list is empty.
    static std::string GetBotName(IRandomGenerator& random);
    // The name in form k (0..6) of a row.
    static std::string NameInForm(const BotNameContainer& row, int k);
    // The rows of a names text, in order.
    static std::vector<BotNameContainer> ParseBotNames(std::string_view text, IRandomGenerator* random = nullptr);

    // Adds the rows of a names text to `rows` one by one.
    static void AppendBotNames(std::string_view text, std::vector<BotNameContainer>& rows,
                               IRandomGenerator* random = nullptr);

    // The loaded rows; empty before LoadBotNames.
    static const std::vector<BotNameContainer>& BotNames();

private:
    static inline std::mutex _mutex;
    static inline std::optional<std::vector<BotNameContainer>> _names;
    static inline const bool _resetRegistered = engine::ResetRegistry::Register([] {
        std::lock_guard lock(_mutex);
        _names.reset();
    });
};

// A bot's name: "User-" and a number above the config's threshold, else one
// from the name factory.
std::string GenerateBotName(const LeaderboardBotsConfigDataModel& config, IRandomGenerator& random);

}  // namespace lexiburst
