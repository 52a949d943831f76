#include "sdk/core/data/persistent_raw_data_source.h"

#include "engine/storage/storage.h"

namespace bfn {

PersistentRawDataSource::PersistentRawDataSource(const std::string& relativePath, std::optional<std::string> defaultData)
    : _fileDataSource(engine::Storage::PersistentDataPath() / relativePath, std::move(defaultData)) {}

engine::NewSubscription PersistentRawDataSource::AddUpdatedHandler(UpdatedHandler handler) {
    return _fileDataSource.AddUpdatedHandler(std::move(handler));
}

void PersistentRawDataSource::RemoveUpdatedHandler(engine::EventToken token) { _fileDataSource.RemoveUpdatedHandler(token); }

ActionResult<std::string> PersistentRawDataSource::Load() { return _fileDataSource.Load(); }

ActionResult<> PersistentRawDataSource::Save(std::optional<std::string> data) { return _fileDataSource.Save(std::move(data)); }

}  // namespace bfn
