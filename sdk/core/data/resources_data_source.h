#pragma once

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "sdk/core/data/data_source.h"
#include "sdk/core/data/resource_text.h"
#include "sdk/core/serialization/json_serializer.h"

namespace bfn {

// A record read from a JSON text among the app's resources, at a path
// without extension. Missing text gives the default with code 0, empty text
// or JSON null gives no value with code 0, text the serializer rejects gives
// the default with code 200, and a path that would leave the resource root
// gives the default with code 100; errors are logged on the engine log as
// exceptions. Resources never change, so Updated is never raised.
template <typename T>
class ResourcesDataSource : public IDataSource<T> {
public:
    explicit ResourcesDataSource(std::string path, DataValue<T> defaultData = DataValue<T>{})
        : _path(std::move(path)), _defaultData(std::move(defaultData)) {}

    engine::NewSubscription AddUpdatedHandler(typename IDataSource<T>::UpdatedHandler handler) override {
        return _updated.Add(std::move(handler));
    }
    void RemoveUpdatedHandler(engine::EventToken token) override { _updated.Remove(token); }

    ActionResult<T> Load() override {
        std::optional<std::string> text;
        try {
            text = LoadResourceText(_path);
        } catch (const std::invalid_argument& e) {
            engine::Log::Exception(e);
            return ActionResult<T>(_defaultData, ErrorCode::InvalidPath);
        }
        if (!text) return ActionResult<T>(_defaultData, ErrorCode::None);
        try {
            return ActionResult<T>(_serializer.template FromText<T>(*text), ErrorCode::None);
        } catch (const std::exception& e) {
            engine::Log::Exception(e);
            return ActionResult<T>(_defaultData, ErrorCode::JsonDeserializationError);
        }
    }

    const std::string& Path() const { return _path; }

private:
    std::string _path;
    DataValue<T> _defaultData;
    JsonSerializer _serializer;
    DataUpdatedEvent<T> _updated;
};

}  // namespace bfn
