#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/json/json.h"
#include "engine/json/json_text.h"
#include "sdk/core/data/data_source.h"

namespace sdk_test {

// A record source whose record the test sets, none until it does, as remote
// configuration is before and after a fetch; the test raises `updated`
// itself when a case needs the update event.
template <typename T>
class SettableDataSource final : public bfn::IDataSource<T> {
public:
    engine::NewSubscription AddUpdatedHandler(typename bfn::IDataSource<T>::UpdatedHandler handler) override {
        return updated.Add(std::move(handler));
    }
    void RemoveUpdatedHandler(engine::EventToken token) override { updated.Remove(token); }
    bfn::ActionResult<T> Load() override {
        if (!record) return bfn::ActionResult<T>(nullptr, bfn::ErrorCode::DataSourceEmpty);
        return bfn::ActionResult<T>(record);
    }
    void Set(const std::string& json) { record = std::make_shared<T>(engine::FromJson<T>(engine::ParseJson(json))); }

    std::shared_ptr<T> record;
    bfn::DataUpdatedEvent<T> updated;
};

}  // namespace sdk_test
