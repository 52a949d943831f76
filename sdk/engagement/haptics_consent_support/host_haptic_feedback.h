#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/reset_registry.h"
#include "engine/json/json_fwd.h"
#include "sdk/core/data/data_source.h"
#include "sdk/core/logging/logger.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/engagement/haptics/haptic_feedback.h"

namespace bfn {

// The stored haptics switch: one key, "haptic_feedback_enabled". A member the
// file lacks keeps its type's default, so "{}" reads as disabled.
class HostHapticFeedbackData final : public IHapticFeedbackData {
public:
    bool HapticFeedbackEnabled() const override { return _hapticFeedbackEnabled; }
    void SetHapticFeedbackEnabled(bool enabled) override { _hapticFeedbackEnabled = enabled; }

    static const engine::JsonFieldTable<HostHapticFeedbackData>& JsonFields();

private:
    bool _hapticFeedbackEnabled = false;
};

struct HapticFeedbackConstants {
    // "HapticFeedback/HapticFeedbackData.json" under the persistent data folder.
    static std::string HapticFeedbackDataPath();
    // A new record with haptics enabled on each read.
    static std::shared_ptr<HostHapticFeedbackData> DefaultHapticFeedbackData();
};

// Logs through the handler its getter gives at the time of each message.
class HostHapticFeedbackLogger final : public IHapticFeedbackLogger {
public:
    explicit HostHapticFeedbackLogger(std::function<const ILogHandler*()> logGetter) : _logGetter(std::move(logGetter)) {}
    void Log(const std::string& message) const override {
        if (const auto* handler = _logGetter()) handler->Log(message);
    }

private:
    std::function<const ILogHandler*()> _logGetter;
};

class HostHapticFeedbackProxy final : public IHapticFeedbackProxy {
public:
    // Loads the stored record once; an unusable file is logged and the default
    // record used.
    HostHapticFeedbackProxy(ILoggerFactory& loggerFactory,
                            std::shared_ptr<IMutableDataSource<HostHapticFeedbackData>> dataSource);

    const IHapticFeedbackLogger* InfoLogger() const override { return _logger->Info() ? &_infoLogger : nullptr; }
    const IHapticFeedbackLogger* WarningLogger() const override { return _logger->Warning() ? &_warningLogger : nullptr; }
    const IHapticFeedbackLogger* ErrorLogger() const override { return _logger->Error() ? &_errorLogger : nullptr; }
    std::shared_ptr<IHapticFeedbackData> GetData() override { return _data; }
    // Keeps the record and saves it.
    void SetData(std::shared_ptr<IHapticFeedbackData> data) override;

private:
    std::shared_ptr<ILogger<>> _logger;
    HostHapticFeedbackLogger _infoLogger;
    HostHapticFeedbackLogger _warningLogger;
    HostHapticFeedbackLogger _errorLogger;
    std::shared_ptr<IMutableDataSource<HostHapticFeedbackData>> _dataSource;
    std::shared_ptr<HostHapticFeedbackData> _data;
};

// The published feedback; null until the composer's initialisation step.
struct HapticFeedback {
    static inline std::shared_ptr<IHapticFeedback> Instance;

private:
    static inline bool _registered = engine::ResetRegistry::Register([] { Instance.reset(); });
};

}  // namespace bfn
