#pragma once

#include <filesystem>
#include <string>

#include "engine/storage/storage.h"
#include "sdk/core/data/file_data_source.h"

namespace bfn {

// A record kept in a file under the persistent data folder, at a path
// relative to it ("AppInfo/AppInfoData.json"). Everything is passed to one
// file source made at construction; two persistent sources over the same
// path are two independent file sources with their own locks.
template <typename T>
class PersistentDataSource : public IMutableDataSource<T> {
public:
    explicit PersistentDataSource(const std::string& relativePath, DataValue<T> defaultData = nullptr,
                                  engine::FileAccess access = engine::FileAccess::Shared)
        : _fileDataSource(engine::Storage::PersistentDataPath() / relativePath, std::move(defaultData), access) {}

    engine::NewSubscription AddUpdatedHandler(typename IDataSource<T>::UpdatedHandler handler) override {
        return _fileDataSource.AddUpdatedHandler(std::move(handler));
    }
    void RemoveUpdatedHandler(engine::EventToken token) override { _fileDataSource.RemoveUpdatedHandler(token); }

    ActionResult<T> Load() override { return _fileDataSource.Load(); }
    ActionResult<> Save(DataValue<T> data) override { return _fileDataSource.Save(std::move(data)); }

    const std::filesystem::path& Path() const { return _fileDataSource.Path(); }

private:
    FileDataSource<T> _fileDataSource;
};

}  // namespace bfn
