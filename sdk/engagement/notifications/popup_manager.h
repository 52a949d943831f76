#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/tasks/task.h"
#include "sdk/core/data/data_source.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/engagement/notifications/popup.h"
#include "sdk/engagement/notifications/popup_trigger_config.h"
#include "sdk/engagement/notifications/popups_data.h"

namespace bfn {

// The start-up popups as the game reaches them.
class IPopupManager {
public:
    virtual ~IPopupManager() = default;
    // A later popup of the same name replaces the earlier one in its place.
    virtual void RegisterPopup(std::shared_ptr<IPopup> popup) = 0;
    // Counts this app start for each configured popup, once a run, and saves.
    virtual void IncrementAppStartCount() = 0;
    virtual void IncrementGameStartCount() = 0;
    // Shows, one after the other, every popup whose trigger holds, in the
    // configured order; completes after the last.
    virtual engine::Task<> ShowPopups(std::string source) = 0;
};

// What the debug tools may change of the popups' counters.
class IPopupManagerDebugger {
public:
    virtual ~IPopupManagerDebugger() = default;
    virtual void SetAllAppStartCount(std::int32_t value) = 0;
    virtual void SetAppStartCount(const std::string& popupName, std::int32_t value) = 0;
    virtual void SetGameStartCount(std::int32_t value) = 0;
};

class PopupManager final : public IPopupManager {
public:
    // A popup's Show may take this long in real time before the next popup
    // is considered, so a plug-in that never answers cannot hold start-up.
    static constexpr int ShowTimeoutMilliseconds = 120000;

    // Loads the counters once; throws std::invalid_argument without a source.
    PopupManager(std::shared_ptr<IMutableDataSource<PopupsData>> popupsDataSource,
                 std::shared_ptr<IDataSource<PopupTriggerConfig>> triggerConfigSource, ILoggerFactory& loggerFactory);

    void RegisterPopup(std::shared_ptr<IPopup> popup) override;
    void IncrementAppStartCount() override;
    void IncrementGameStartCount() override { ++_gameStartCount; }
    engine::Task<> ShowPopups(std::string source) override;

    void SetAllAppStartCount(std::int32_t value);
    // Logs an error and changes nothing for a name without a counter.
    void SetAppStartCount(const std::string& popupName, std::int32_t value);
    void SetGameStartCount(std::int32_t value) { _gameStartCount = value; }

    const PopupsData& Data() const { return *_popupsData; }

private:
    void Save();
    std::shared_ptr<IPopup> Find(const std::string& name) const;

    std::shared_ptr<IMutableDataSource<PopupsData>> _popupsDataSource;
    std::shared_ptr<IDataSource<PopupTriggerConfig>> _triggerConfigSource;
    std::vector<std::pair<std::string, std::shared_ptr<IPopup>>> _popups;  // registration order
    std::shared_ptr<ILogger<>> _logger;
    std::shared_ptr<PopupsData> _popupsData;
    bool _appStartIncremented = false;
    std::int32_t _gameStartCount = 0;
};

class PopupManagerDebugger final : public IPopupManagerDebugger {
public:
    explicit PopupManagerDebugger(std::shared_ptr<PopupManager> popupManager) : _popupManager(std::move(popupManager)) {}

    void SetAllAppStartCount(std::int32_t value) override { _popupManager->SetAllAppStartCount(value); }
    void SetAppStartCount(const std::string& popupName, std::int32_t value) override {
        _popupManager->SetAppStartCount(popupName, value);
    }
    void SetGameStartCount(std::int32_t value) override { _popupManager->SetGameStartCount(value); }

private:
    std::shared_ptr<PopupManager> _popupManager;
};

}  // namespace bfn
