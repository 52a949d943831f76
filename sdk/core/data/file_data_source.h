#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/storage/storage.h"
#include "sdk/core/data/data_source.h"
#include "sdk/core/data/file_store.h"
#include "sdk/core/data/text_file_encoding.h"
#include "sdk/core/serialization/json_serializer.h"

namespace bfn {

// One record kept as indented JSON in one file at an absolute path. Loads
// never throw for input or output problems: a missing file gives the default
// record with code 0, and every other problem gives the default with the code
// that says why, logged on the engine log as an exception. An unusable file
// that holds anything is kept aside as "<file>.corrupt" (".corrupt.1", ...);
// when the ".temp" sibling holds a whole record, that record is loaded
// instead (code 0) and written back as the file. A save writes the ".temp"
// sibling and then replaces the file, each by an atomic rename; a failing
// save is logged once as an error until one works again. Saving none
// deletes the file. Each source object serialises its own file access with
// its own lock.
template <typename T>
class FileDataSource : public IMutableDataSource<T> {
    static_assert(IsSharedDataValue<DataValue<T>>, "FileDataSource keeps records; FileRawDataSource keeps text");

public:
    // The default is handed out as that very object, not a copy.
    // OwnerOnly keeps a record that holds a secret from other users.
    explicit FileDataSource(std::filesystem::path path, DataValue<T> defaultData = nullptr,
                            engine::FileAccess access = engine::FileAccess::Shared)
        : _path(std::move(path)), _defaultData(std::move(defaultData)), _access(access) {}

    engine::NewSubscription AddUpdatedHandler(typename IDataSource<T>::UpdatedHandler handler) override {
        return _updated.Add(std::move(handler));
    }
    void RemoveUpdatedHandler(engine::EventToken token) override { _updated.Remove(token); }

    ActionResult<T> Load() override {
        std::lock_guard lock(_lockObject);
        if (!file_store::FileExists(_path)) return ActionResult<T>(_defaultData, ErrorCode::None);
        Reading main = Read(_path, true);
        if (!main.failed) return std::move(main.result);
        // A damaged file is kept for a look later, never overwritten
        // unseen; the ".temp" sibling, which every save completes before it
        // replaces the file, may still hold the last record in full.
        const std::string aside = main.keepAside ? KeepAside() : std::string();
        Reading copy = ReadTempCopy();
        if (copy.failed) return std::move(main.result);
        engine::Log::Error("Contents of file [" + _path.string() + "] are unusable; the last record was recovered from [" +
                           file_store::TempPathOf(_path).string() + "]" +
                           (aside.empty() ? std::string() : ", the unusable file kept as [" + aside + "]"));
        try {
            engine::Storage::WriteFileAtomic(_path, copy.text, _access);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("Cannot restore the recovered record: ") + e.what());
        }
        return std::move(copy.result);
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
            file_store::WriteThroughTemp(_path, text, _access);
            _saveFailing = false;
        } catch (const std::exception& e) {
            // A full disk fails every save until space comes back: told
            // once, and the record in memory serves on.
            if (!std::exchange(_saveFailing, true))
                engine::Log::Error(std::string(e.what()) + " (the record stays in memory; until a save works, "
                                   "failures of this file are not logged)");
            return ErrorCode::FileSystemError;
        }
        _updated.Raise(data);
        return ErrorCode::None;
    }

    const std::filesystem::path& Path() const { return _path; }

private:
    struct Reading {
        ActionResult<T> result;
        std::string text;
        bool failed = false;
        // Whether there is anything worth keeping: a blank file holds nothing.
        bool keepAside = false;
    };

    // The record the file holds; a failure is logged when `report` says so.
    Reading Read(const std::filesystem::path& path, bool report) {
        Reading reading;
        const auto fail = [&](const std::exception& e, std::int32_t code, bool keep) {
            if (report) engine::Log::Exception(e);
            reading.result = ActionResult<T>(_defaultData, code);
            reading.failed = true;
            reading.keepAside = keep;
            return std::move(reading);
        };
        try {
            // Records, never bigger than a save: a larger file is not one of ours.
            reading.text = file_store::ReadText(path, engine::Storage::MaxSaveBytes);
        } catch (const std::exception& e) {
            return fail(e, ErrorCode::FileSystemError, true);
        }
        if (IsNullOrWhiteSpace(reading.text)) {
            return fail(std::runtime_error("Contents of file [" + path.string() +
                                           "] are invalid (empty or whitespace only)"),
                        ErrorCode::DataSourceEmpty, false);
        }
        try {
            reading.result = ActionResult<T>(_serializer.template FromText<T>(reading.text), ErrorCode::None);
        } catch (const std::exception& e) {
            return fail(e, ErrorCode::JsonDeserializationError, true);
        }
        return reading;
    }

    // The ".temp" sibling's record when it holds one in full.
    Reading ReadTempCopy() {
        const std::filesystem::path temp = file_store::TempPathOf(_path);
        if (!file_store::FileExists(temp)) return Reading{ActionResult<T>(_defaultData, ErrorCode::None), {}, true};
        Reading copy = Read(temp, false);
        if (!copy.failed && !copy.result.Result) copy.failed = true;  // "null" is no record to recover
        return copy;
    }

    // Where the unusable file went ("<file>.corrupt", ".corrupt.1", ...), or
    // empty when it could not be moved (logged).
    std::string KeepAside() {
        try {
            return engine::Storage::MoveAside(_path, ".corrupt").string();
        } catch (const std::exception& e) {
            engine::Log::Error(e.what());
            return {};
        }
    }

    std::filesystem::path _path;
    DataValue<T> _defaultData;
    engine::FileAccess _access = engine::FileAccess::Shared;
    JsonSerializer _serializer;
    std::mutex _lockObject;
    DataUpdatedEvent<T> _updated;
    bool _saveFailing = false;
};

}  // namespace bfn
