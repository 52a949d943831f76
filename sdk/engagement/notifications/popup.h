#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/tasks/task.h"
#include "sdk/core/data/data_source.h"
#include "sdk/core/logging/logger.h"
#include "sdk/engagement/notifications/popup_trigger_config.h"

namespace bfn {

// What a popup's trigger test is given: its own app-start count and the
// game-start count.
struct TriggerCondition {
    std::int32_t AppStart = 0;
    std::int32_t GameStart = 0;

    bool operator==(const TriggerCondition&) const = default;
    // "AppStart: {0}, GameStart: {1}"
    std::string ToString() const;
};

// A start-up popup, registered with the popup manager under its name.
class IPopup {
public:
    virtual ~IPopup() = default;
    virtual std::string Name() const = 0;
    virtual bool ShouldIncrementAppStartCount(std::int32_t appStartCount) = 0;
    virtual bool ShouldShow(const TriggerCondition& condition) = 0;
    // Completes when the popup is done.
    virtual engine::Task<> Show(std::string source) = 0;
};

// A popup whose counting and showing follow the remote "popups" record.
class Popup : public IPopup {
public:
    // Throws std::invalid_argument without a source.
    explicit Popup(std::shared_ptr<IDataSource<PopupTriggerConfig>> triggerConfigSource);

    virtual const ILogger<>& Logger() const = 0;
    // Counts only while configured; the count itself is not looked at.
    bool ShouldIncrementAppStartCount(std::int32_t appStartCount) override;
    // The first condition whose two lists hold the two counts; a condition
    // that lacks a list never matches, with one warning per popup.
    bool ShouldShow(const TriggerCondition& condition) override;

protected:
    std::shared_ptr<PopupTriggerConfig> LoadConfig() const;

private:
    std::shared_ptr<IDataSource<PopupTriggerConfig>> _triggerConfigSource;
    bool _warnedOfIncompleteCondition = false;
};

}  // namespace bfn
