/*
 * Supplies the saved-model base's snapshot choice for asynchronous saves and its JSON field table.
 */
#include "foundation/persistence/progression_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

ProgressionDataModel::~ProgressionDataModel() = default;

// Returning the live model's own pointer makes ProgressionService::SaveAsync serialise it before
// leaving the frame; a different pointer goes to a worker.
std::shared_ptr<const ProgressionDataModel> ProgressionDataModel::GetAsyncSaveData() const {
    if (const auto* copyable = dynamic_cast<const IDeepCopyable<ProgressionDataModel>*>(this)) return copyable->DeepCopy();
    return shared_from_this();
}

const engine::JsonFieldTable<ProgressionDataModel>& ProgressionDataModel::JsonFields() {
    static const auto table =
        engine::MakeJsonFields<ProgressionDataModel>(engine::JsonField("version", &ProgressionDataModel::version));
    return table;
}

}  // namespace lexiburst
