/*
 * Keeps the player's haptics switch in memory and in a JSON file. The proxy loads the record once
 * when constructed, hands out that same object from GetData, and saves when SetData is called.
 * Changing the record obtained from GetData therefore takes effect in memory at once but reaches
 * the file just through SetData.
 */
#include "sdk/engagement/haptics_consent_support/host_haptic_feedback.h"

#include <filesystem>

#include "engine/json/json.h"
#include "sdk/core/serialization/sdk_json_field.h"

namespace bfn {

const engine::JsonFieldTable<HostHapticFeedbackData>& HostHapticFeedbackData::JsonFields() {
    static const auto table =
        engine::MakeJsonFields<HostHapticFeedbackData>(BFN_JSON_FIELD(HostHapticFeedbackData, _hapticFeedbackEnabled));
    return table;
}

std::string HapticFeedbackConstants::HapticFeedbackDataPath() {
    // The generic form uses forward slashes on every platform.
    return (std::filesystem::path("HapticFeedback") / "HapticFeedbackData.json").generic_string();
}

std::shared_ptr<HostHapticFeedbackData> HapticFeedbackConstants::DefaultHapticFeedbackData() {
    auto data = std::make_shared<HostHapticFeedbackData>();
    // Needed because a plainly constructed record is disabled.
    data->SetHapticFeedbackEnabled(true);
    return data;
}

HostHapticFeedbackProxy::HostHapticFeedbackProxy(ILoggerFactory& loggerFactory,
                                                 std::shared_ptr<IMutableDataSource<HostHapticFeedbackData>> dataSource)
    : _logger(loggerFactory.GetLogger<HostHapticFeedbackProxy>()),
      _infoLogger([logger = _logger] { return logger->Info(); }),
      _warningLogger([logger = _logger] { return logger->Warning(); }),
      _errorLogger([logger = _logger] { return logger->Error(); }),
      _dataSource(std::move(dataSource)) {
    // The file is read here and not again, so later changes to it on disk go unnoticed by this
    // proxy.
    auto result = _dataSource->Load();
    if (result.IsError()) {
        if (const auto* error = _logger->Error())
            error->Log("Failed to load haptic feedback data from storage. Error code: " + std::to_string(result.ErrorCode));
    }
    // The choice depends on the record, not on the error, so GetData has something to return even
    // after a failed load.
    _data = result.Result ? result.Result : HapticFeedbackConstants::DefaultHapticFeedbackData();
}

void HostHapticFeedbackProxy::SetData(std::shared_ptr<IHapticFeedbackData> data) {
    // A null record is ignored and nothing is saved, which keeps the current one in place.
    if (!data) return;
    auto record = std::dynamic_pointer_cast<HostHapticFeedbackData>(data);
    if (!record) {
        // A record of another kind keeps only its switch.
        record = std::make_shared<HostHapticFeedbackData>();
        record->SetHapticFeedbackEnabled(data->HapticFeedbackEnabled());
    }
    // Memory is updated before the save, so GetData already gives the new record while it is being
    // written.
    _data = std::move(record);
    _dataSource->Save(_data);
}

}  // namespace bfn
