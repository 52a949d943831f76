/*
 * Reads five offline settings files and gathers unknown members, negative numbers, and files that
 * are missing or unreadable into one error list. Each file is checked against its own record type
 * by CheckFile, which then walks the whole JSON tree. The files come from the engine's current
 * resource root, so that root must be set before the call.
 */
#include "tools/lexiburst-levels/settings_check.h"

#include <string>
#include <vector>

#include "engine/json/json.h"
#include "engine/resources/resources.h"
#include "foundation/config/game_config_data_model.h"
#include "foundation/config/game_settings_config_data_model.h"
#include "foundation/config/haptics_config_data_model.h"
#include "foundation/config/mechanics_config_data_model.h"
#include "foundation/config/meta_config_data_model.h"
#include "tools/lexiburst-levels/strict_members.h"

namespace lexiburst::tools {

namespace {

constexpr const char* kOfflineData = "_ProjectResources/OfflineData/";

// Members whose numbers are signed by nature: a curve's slopes, and the
// open end of a level range.
bool MaySignedBe(const std::string& member, double value) {
    // Slopes may take any sign, but maxLevel only exactly -1: a maxLevel of -2 is reported.
    if (member == "inTangent" || member == "outTangent") return true;
    return member == "maxLevel" && value == -1;
}

// Counts, delays, levels, lengths and amounts: a negative one is a typing
// slip the records would take as it is.
void CheckNoNegative(const char* name, const engine::Json& json, const std::string& path, const std::string& member,
                     std::vector<std::string>& errors) {
    if (json.is_object()) {
        for (auto it = json.begin(); it != json.end(); ++it) {
            // The path names the place in the message, such as "levels[2].delay", while the bare
            // key decides whether a sign is allowed.
            CheckNoNegative(name, it.value(), path.empty() ? it.key() : path + "." + it.key(), it.key(), errors);
        }
    } else if (json.is_array()) {
        for (std::size_t i = 0; i < json.size(); ++i) {
            // Elements keep the member name of their array, so the exceptions hold inside it too.
            CheckNoNegative(name, json[i], path + "[" + std::to_string(i) + "]", member, errors);
        }
    } else if (json.is_number() && json.get<double>() < 0 && !MaySignedBe(member, json.get<double>())) {
        errors.push_back(std::string(name) + ": " + path + " is negative (" + engine::DumpJson(json) + ")");
    }
}

// Errors are appended, so a bad file does not keep the next ones from being checked.
template <typename Record>
void CheckFile(const char* name, std::vector<std::string>& errors) {
    const std::string resource = std::string(kOfflineData) + name;
    const auto text = engine::Resources::LoadText(resource);
    if (!text) {
        errors.push_back(std::string(name) + ": missing under " + kOfflineData);
        return;
    }
    try {
        const engine::Json json = engine::ParseJson(*text);
        for (const auto& member : UnknownMembersOf<Record>(json))
            errors.push_back(std::string(name) + ": unknown member " + member);
        CheckNoNegative(name, json, "", "", errors);
    } catch (const engine::JsonError& error) {
        // Findings added before the failure stay in the list.
        errors.push_back(std::string(name) + ": " + error.what());
    }
}

}  // namespace

// Prints after all files are read and returns true only when the list is empty.
bool CheckPackagedSettings(std::ostream& err) {
    std::vector<std::string> errors;
    CheckFile<GameConfigDataModel>("Game", errors);
    CheckFile<GameSettingsConfigDataModel>("GameSettings", errors);
    CheckFile<MetaConfigDataModel>("Meta", errors);
    CheckFile<MechanicsConfigDataModel>("Mechanics", errors);
    CheckFile<HapticsConfigDataModel>("Haptics", errors);
    for (const auto& error : errors) err << error << "\n";
    return errors.empty();
}

}  // namespace lexiburst::tools
