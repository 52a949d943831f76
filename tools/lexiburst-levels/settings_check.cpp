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

template <typename Record>
void CheckFile(const char* name, std::vector<std::string>& errors) {
    const std::string resource = std::string(kOfflineData) + name;
    const auto text = engine::Resources::LoadText(resource);
    if (!text) {
        errors.push_back(std::string(name) + ": missing under " + kOfflineData);
        return;
    }
    try {
        for (const auto& member : UnknownMembersOf<Record>(engine::ParseJson(*text)))
            errors.push_back(std::string(name) + ": unknown member " + member);
    } catch (const engine::JsonError& error) {
        errors.push_back(std::string(name) + ": " + error.what());
    }
}

}  // namespace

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
