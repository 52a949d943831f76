#pragma once

#include "sdk/core/data/data_source.h"

namespace bfn {

// A source that holds nothing: every load is DataSourceEmpty.
template <typename T>
class NullDataSource final : public IAsyncDataSource<T> {
public:
    engine::NewSubscription AddUpdatedHandler(typename IDataSource<T>::UpdatedHandler handler) override {
        return _updated.Add(std::move(handler));
    }
    void RemoveUpdatedHandler(engine::EventToken token) override { _updated.Remove(token); }

    ActionResult<T> Load() override { return ActionResult<T>(DataValue<T>{}, ErrorCode::DataSourceEmpty); }
    engine::Task<ActionResult<T>> LoadAsync() override { return engine::Task<ActionResult<T>>::FromResult(Load()); }

private:
    // Accepts handlers, never raised: nothing here can change.
    DataUpdatedEvent<T> _updated;
};

}  // namespace bfn
