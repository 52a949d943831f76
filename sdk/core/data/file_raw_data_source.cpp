#include "sdk/core/data/file_raw_data_source.h"

#include <exception>

#include "engine/core/log.h"
#include "sdk/core/data/file_store.h"

namespace bfn {

FileRawDataSource::FileRawDataSource(std::filesystem::path path, std::optional<std::string> defaultData)
    : _path(std::move(path)), _defaultData(std::move(defaultData)) {}

engine::NewSubscription FileRawDataSource::AddUpdatedHandler(UpdatedHandler handler) { return _updated.Add(std::move(handler)); }

void FileRawDataSource::RemoveUpdatedHandler(engine::EventToken token) { _updated.Remove(token); }

ActionResult<std::string> FileRawDataSource::Load() {
    if (!file_store::FileExists(_path)) return ActionResult<std::string>(_defaultData, ErrorCode::None);
    try {
        std::lock_guard lock(_lockObject);
        return ActionResult<std::string>(file_store::ReadText(_path), ErrorCode::None);
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
        return ActionResult<std::string>(_defaultData, ErrorCode::FileSystemError);
    }
}

ActionResult<> FileRawDataSource::Save(std::optional<std::string> data) {
    if (!file_store::HasDirectoryPart(_path)) return ErrorCode::InvalidPath;
    try {
        std::lock_guard lock(_lockObject);
        if (data) {
            file_store::WriteThroughTemp(_path, *data);
        } else {
            file_store::DeleteIfExists(_path);
        }
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
        return ErrorCode::FileSystemError;
    }
    if (data) _updated.Raise(data);
    return ErrorCode::None;
}

}  // namespace bfn
