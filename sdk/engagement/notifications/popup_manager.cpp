/*
 * Keeps the registered popups and their app-start counters, and shows those that are due. The
 * counters are loaded once, changed in memory and handed to the data source after a change; the
 * game-start count is held in memory only and starts at 0. ShowPopups tests each popup in the
 * configured order against its two counts and waits for it before the next. Popups have to be
 * registered before IncrementAppStartCount, which works once and only on those it finds then.
 */
#include "sdk/engagement/notifications/popup_manager.h"

#include <stdexcept>

#include "engine/tasks/cancellation_token.h"
#include "engine/tasks/task_combinators.h"
#include "engine/tasks/task_scheduler.h"
#include "sdk/core/logging/log_level.h"

namespace bfn {

namespace {

std::string Join(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += ", ";
        text += names[i];
    }
    return text;
}

}  // namespace

PopupManager::PopupManager(std::shared_ptr<IMutableDataSource<PopupsData>> popupsDataSource,
                           std::shared_ptr<IDataSource<PopupTriggerConfig>> triggerConfigSource,
                           ILoggerFactory& loggerFactory)
    : _popupsDataSource(std::move(popupsDataSource)),
      _triggerConfigSource(std::move(triggerConfigSource)),
      _logger(loggerFactory.GetLogger<PopupManager>(LogTags{LoggingConstants::SdkTag, PopupsConstants::LogTag})) {
    if (!_popupsDataSource || !_triggerConfigSource) throw std::invalid_argument("PopupManager needs its two sources");
    _popupsData = _popupsDataSource->Load().Result;
    // With nothing stored the counters start empty, so _popupsData is not null after construction
    // and the other methods dereference it without a test.
    if (!_popupsData) _popupsData = std::make_shared<PopupsData>();
}

void PopupManager::RegisterPopup(std::shared_ptr<IPopup> popup) {
    if (!popup) throw std::invalid_argument("RegisterPopup needs a popup");
    const std::string name = popup->Name();
    for (auto& [registered, entry] : _popups)
        if (registered == name) {
            // Counters are kept by name, so the new popup carries on with the count of the one it
            // replaces.
            entry = std::move(popup);
            return;
        }
    _popups.emplace_back(name, std::move(popup));
}

std::shared_ptr<IPopup> PopupManager::Find(const std::string& name) const {
    for (const auto& [registered, popup] : _popups)
        if (registered == name) return popup;
    return nullptr;
}

void PopupManager::IncrementAppStartCount() {
    if (_appStartIncremented) return;
    _appStartIncremented = true;
    auto& counters = _popupsData->_appStartsSinceRegistration;
    for (const auto& [name, popup] : _popups) {
        // A popup new to the data gets a counter of 0 even when its count is not raised, which
        // lets SetAppStartCount find it. A stored 2 becomes 3 if the popup agrees to count and
        // stays 2 if not.
        const std::int32_t count = counters.try_emplace(name, 0).first->second;
        if (popup->ShouldIncrementAppStartCount(count)) counters[name] = count + 1;
    }
    Save();
}

void PopupManager::SetAllAppStartCount(std::int32_t value) {
    // Changes the counters that exist, including those of names not registered in this run; a
    // popup without a counter gets none here.
    for (auto& [name, count] : _popupsData->_appStartsSinceRegistration) count = value;
    Save();
}

void PopupManager::SetAppStartCount(const std::string& popupName, std::int32_t value) {
    auto& counters = _popupsData->_appStartsSinceRegistration;
    const auto counter = counters.find(popupName);
    if (counter == counters.end()) {
        if (const auto* error = _logger->Error()) error->Log("Popup \"" + popupName + "\" is not registered");
        return;
    }
    counter->second = value;
    Save();
}

// The data source reports its own failures; the counters in memory stay.
void PopupManager::Save() { (void)_popupsDataSource->Save(_popupsData); }

engine::Task<> PopupManager::ShowPopups(std::string source) {
    const auto config = _triggerConfigSource->Load().Result;
    // No configuration or no order gives an empty list, and then no popup is shown, however many
    // are registered.
    const std::vector<std::string> order = config && config->_order ? *config->_order : std::vector<std::string>{};
    std::vector<std::string> registered;
    for (const auto& [name, popup] : _popups) registered.push_back(name);
    if (const auto* info = _logger->Info()) {
        info->Log("ShowPopups(\"" + source + "\")");
        info->Log("Registered popups: " + Join(registered));
        info->Log("Popup order: " + Join(order));
    }

    for (const std::string& name : order) {
        // Looked up at its turn, so a popup registered or replaced while an earlier one was
        // showing is taken into account. The shared pointer keeps the popup alive while its task
        // is awaited.
        const std::shared_ptr<IPopup> popup = Find(name);
        if (!popup) {
            if (const auto* info = _logger->Info()) info->Log("Popup \"" + name + "\" is not registered");
            continue;
        }
        // Read afresh for each popup, since the counts may change during the waits; a popup
        // without a counter is tested with 0.
        const auto counter = _popupsData->_appStartsSinceRegistration.find(name);
        const TriggerCondition condition{
            counter == _popupsData->_appStartsSinceRegistration.end() ? 0 : counter->second, _gameStartCount};
        const bool shouldShow = popup->ShouldShow(condition);
        if (const auto* info = _logger->Info())
            info->Log("ShouldShow \"" + name + "\": " + (shouldShow ? "True" : "False"));
        if (!shouldShow) continue;

        const engine::Task<> shown = popup->Show(source);
        engine::CancellationTokenSource timeout;
        const engine::Task<> deadline = engine::Delay(ShowTimeoutMilliseconds, timeout.Token());
        std::vector<engine::Task<>> race;
        // The popup's task goes in first, so index 0 below means that the popup finished before
        // the deadline.
        race.push_back(shown);
        race.push_back(deadline);
        const std::size_t first = co_await engine::WhenAny(race);
        if (first == 0) {
            // Stops the delay, which would otherwise run on for the rest of its two minutes.
            timeout.Cancel();
            co_await shown;  // a failure of the popup ends the walk with it
        } else if (const auto* warning = _logger->Warning()) {
            // The late popup is not cancelled, so its task may still be running when the next one
            // is considered.
            warning->Log("Popup \"" + name + "\" did not finish in time");
        }
    }
}

}  // namespace bfn
