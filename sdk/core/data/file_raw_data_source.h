#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include "sdk/core/data/data_source.h"

namespace bfn {

// One text kept unchanged in one file at an absolute path, with the same
// codes, lock and ".temp" sibling as FileDataSource. An empty file reads as
// an empty text with code 0.
class FileRawDataSource : public IMutableDataSource<std::string> {
public:
    explicit FileRawDataSource(std::filesystem::path path, std::optional<std::string> defaultData = std::nullopt);

    engine::NewSubscription AddUpdatedHandler(UpdatedHandler handler) override;
    void RemoveUpdatedHandler(engine::EventToken token) override;

    ActionResult<std::string> Load() override;
    // A failing Updated handler throws to the caller, after the file was written.
    ActionResult<> Save(std::optional<std::string> data) override;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    std::optional<std::string> _defaultData;
    std::mutex _lockObject;
    DataUpdatedEvent<std::string> _updated;
};

}  // namespace bfn
