#pragma once

#include <memory>
#include <string>

#include "engine/json/json_fwd.h"
#include "foundation/persistence/deep_copyable.h"

namespace lexiburst {

// Base of every saved model. A model is always held by a shared pointer (its
// service creates it so), which GetSaveData relies on.
//
// A deriving model declares its own field table with this one first:
//   MakeJsonFields<MyProgressionDataModel>(ProgressionDataModel::JsonFields(), JsonField(...), ...)
class ProgressionDataModel : public std::enable_shared_from_this<ProgressionDataModel> {
public:
    // Out of line, as is GetAsyncSaveData: the virtual table is made once,
    // in progression_data_model.cpp.
    virtual ~ProgressionDataModel();

    // The application version that wrote the file; set just before every save.
    std::string version;

    // Runs after a load when the file was written by another version.
    virtual void VersionUpgrade() {}
    // Runs once on a fresh model, before its first save.
    virtual void Initialise() {}
    // Runs after every load; throwing here makes the file count as unusable.
    virtual void Validate() {}
    // What a synchronous save writes: the model itself.
    virtual std::shared_ptr<const ProgressionDataModel> GetSaveData() const { return shared_from_this(); }
    // What an asynchronous save writes: a deep copy when the model offers
    // one, else the model itself.
    virtual std::shared_ptr<const ProgressionDataModel> GetAsyncSaveData() const;
    // Runs after Validate on every load.
    virtual void OnLoad() {}

    static const engine::JsonFieldTable<ProgressionDataModel>& JsonFields();
};

}  // namespace lexiburst
