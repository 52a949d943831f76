/*
 * Decides from the remote trigger configuration whether a popup counts an app start and whether it
 * may show. Both tests ask the source for the configuration on each call and look the popup up by
 * the name its subclass gives. A popup that is not configured neither counts nor shows.
 */
#include "sdk/engagement/notifications/popup.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace bfn {

namespace {

std::string Join(const std::vector<std::int32_t>& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += ", ";
        text += std::to_string(values[i]);
    }
    return text;
}

bool Holds(const std::vector<std::int32_t>& values, std::int32_t value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

std::string TriggerCondition::ToString() const {
    return "AppStart: " + std::to_string(AppStart) + ", GameStart: " + std::to_string(GameStart);
}

Popup::Popup(std::shared_ptr<IDataSource<PopupTriggerConfig>> triggerConfigSource)
    : _triggerConfigSource(std::move(triggerConfigSource)) {
    if (!_triggerConfigSource) throw std::invalid_argument("A popup needs the trigger configuration");
}

std::shared_ptr<PopupTriggerConfig> Popup::LoadConfig() const { return _triggerConfigSource->Load().Result; }

bool Popup::ShouldIncrementAppStartCount(std::int32_t /*appStartCount*/) {
    return PopupTriggerConfigExtensions::IsPopupConfigured(LoadConfig(), Name());
}

bool Popup::ShouldShow(const TriggerCondition& condition) {
    const auto config = LoadConfig();
    const std::string name = Name();
    if (!PopupTriggerConfigExtensions::IsPopupConfigured(config, name)) return false;
    // The dereferences here rely on the IsPopupConfigured test above, so it has to stay first. One
    // matching condition out of several is enough.
    for (const auto& entry : *config->_triggers->at(name)->_conditions) {
        if (!entry._appStarts || !entry._gameStarts) {
            // The record does not say when such a condition holds: it never does.
            if (!_warnedOfIncompleteCondition) {
                // Set even when warnings are switched off, and not cleared again in this object.
                _warnedOfIncompleteCondition = true;
                if (const auto* warning = Logger().Warning())
                    warning->Log("Popup \"" + name + "\" has a condition without \"app_starts\" or \"game_starts\"; it never matches");
            }
            continue;
        }
        if (const auto* info = Logger().Info())
            info->Log("AppStart: " + std::to_string(condition.AppStart) + " in [" + Join(*entry._appStarts) +
                      "], GameStart: " + std::to_string(condition.GameStart) + " in [" + Join(*entry._gameStarts) + "]");
        // Membership is exact, not a threshold: with app starts 1, 3 and game starts 0, the counts
        // 3 and 0 match, while 2 and 0 do not. An empty list matches nothing.
        if (Holds(*entry._appStarts, condition.AppStart) && Holds(*entry._gameStarts, condition.GameStart)) return true;
    }
    return false;
}

}  // namespace bfn
