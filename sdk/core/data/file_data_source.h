#pragma once

#include <exception>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "sdk/core/data/data_source.h"
#include "sdk/core/data/file_store.h"
#include "sdk/core/data/text_file_encoding.h"
#include "sdk/core/serialization/json_serializer.h"

namespace bfn {

// One record kept as indented JSON in one file at an absolute path. Loads
// never throw for input or output problems: a missing file gives the default
// record with code 0, and every other problem gives the default with the code
// that says why, logged on the engine log as an exception. A save writes the
// ".temp" sibling and then replaces the file; saving none deletes the file.
// Each source object serialises its own file access with its own lock.
template <typename T>
class FileDataSource : public IMutableDataSource<T> {
    static_assert(IsSharedDataValue<DataValue<T>>, "FileDataSource keeps records; FileRawDataSource keeps text");

public:
    // The default is handed out as that very object, not a copy.
    explicit FileDataSource(std::filesystem::path path, DataValue<T> defaultData = nullptr)
        : _path(std::move(path)), _defaultData(std::move(defaultData)) {}

    engine::NewSubscription AddUpdatedHandler(typename IDataSource<T>::UpdatedHandler handler) override {
        return _updated.Add(std::move(handler));
    }
    void RemoveUpdatedHandler(engine::EventToken token) override { _updated.Remove(token); }

    ActionResult<T> Load() override {
        if (!file_store::FileExists(_path)) return ActionResult<T>(_defaultData, ErrorCode::None);
        std::string text;
        try {
            std::lock_guard lock(_lockObject);
            text = file_store::ReadText(_path);
        } catch (const std::exception& e) {
            engine::Log::Exception(e);
            return ActionResult<T>(_defaultData, ErrorCode::FileSystemError);
        }
        if (IsNullOrWhiteSpace(text)) {
            engine::Log::Exception(std::runtime_error("Contents of file [" + _path.string() +
                                                      "] are invalid (empty or whitespace only)"));
            return ActionResult<T>(_defaultData, ErrorCode::DataSourceEmpty);
        }
        try {
            return ActionResult<T>(_serializer.template FromText<T>(text), ErrorCode::None);
        } catch (const std::exception& e) {
            engine::Log::Exception(e);
            return ActionResult<T>(_defaultData, ErrorCode::JsonDeserializationError);
        }
    }

    // A record that cannot be written as JSON, or a failing Updated handler,
    // throws to the caller; the handler runs after the file was written.
    ActionResult<> Save(DataValue<T> data) override {
        if (!file_store::HasDirectoryPart(_path)) return ErrorCode::InvalidPath;
        if (!data) {
            try {
                std::lock_guard lock(_lockObject);
                file_store::DeleteIfExists(_path);
            } catch (const std::exception& e) {
                engine::Log::Exception(e);
                return ErrorCode::FileSystemError;
            }
            return ErrorCode::None;
        }
        const std::string text = _serializer.ToText(data, true);
        try {
            std::lock_guard lock(_lockObject);
            file_store::WriteThroughTemp(_path, text);
        } catch (const std::exception& e) {
            engine::Log::Exception(e);
            return ErrorCode::FileSystemError;
        }
        _updated.Raise(data);
        return ErrorCode::None;
    }

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    DataValue<T> _defaultData;
    JsonSerializer _serializer;
    std::mutex _lockObject;
    DataUpdatedEvent<T> _updated;
};

}  // namespace bfn
