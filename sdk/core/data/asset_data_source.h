#pragma once

#include <utility>

#include "sdk/core/data/data_source.h"

namespace bfn {

// The base of data assets that carry one record each; concrete asset types
// derive from it, one per record type, and may replace Load and LoadAsync.
// An asset never changes, so Updated is never raised.
template <typename T>
class AssetDataSource : public IAsyncDataSource<T> {
public:
    engine::NewSubscription AddUpdatedHandler(typename IDataSource<T>::UpdatedHandler handler) override {
        return _updated.Add(std::move(handler));
    }
    void RemoveUpdatedHandler(engine::EventToken token) override { _updated.Remove(token); }

    // The record, also when it is unset, with code 0.
    ActionResult<T> Load() override { return ActionResult<T>(_data, ErrorCode::None); }
    engine::Task<ActionResult<T>> LoadAsync() override { return engine::Task<ActionResult<T>>::FromResult(Load()); }

protected:
    AssetDataSource() = default;
    explicit AssetDataSource(DataValue<T> data) : _data(std::move(data)) {}

    DataValue<T> _data{};

private:
    DataUpdatedEvent<T> _updated;
};

}  // namespace bfn
