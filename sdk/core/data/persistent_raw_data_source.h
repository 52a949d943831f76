#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "sdk/core/data/file_raw_data_source.h"

namespace bfn {

// A text kept in a file under the persistent data folder, at a path relative
// to it; everything is passed to one raw file source made at construction.
class PersistentRawDataSource : public IMutableDataSource<std::string> {
public:
    explicit PersistentRawDataSource(const std::string& relativePath,
                                     std::optional<std::string> defaultData = std::nullopt);

    engine::NewSubscription AddUpdatedHandler(UpdatedHandler handler) override;
    void RemoveUpdatedHandler(engine::EventToken token) override;

    ActionResult<std::string> Load() override;
    ActionResult<> Save(std::optional<std::string> data) override;

    const std::filesystem::path& Path() const { return _fileDataSource.Path(); }

private:
    FileRawDataSource _fileDataSource;
};

}  // namespace bfn
