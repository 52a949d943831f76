#pragma once

#include <optional>
#include <string>

#include "sdk/core/data/data_source.h"

namespace bfn {

// A text among the app's resources, at a path without extension; the
// default text with code 0 when there is none. A path that would leave the
// resource root gives the default with code 100, logged as an exception.
class ResourcesRawDataSource : public IDataSource<std::string> {
public:
    explicit ResourcesRawDataSource(std::string path, std::optional<std::string> defaultData = std::nullopt);

    engine::NewSubscription AddUpdatedHandler(UpdatedHandler handler) override;
    void RemoveUpdatedHandler(engine::EventToken token) override;

    ActionResult<std::string> Load() override;

private:
    std::string _path;
    std::optional<std::string> _defaultData;
    DataUpdatedEvent<std::string> _updated;
};

}  // namespace bfn
