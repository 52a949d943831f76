#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

#include "sdk/core/data/data_source.h"
#include "sdk/core/data_overrides/data_source_overrides_repository.h"

namespace bfn {

// Wraps a module's real source so that a build can replace its record: with
// an enabled override for T in the override table, loads come from the
// override, otherwise from the wrapped source. An enabled override whose
// source cannot be made (a missing data asset) gives no value with code 999.
// The decorator's own Updated is never raised and subscriptions are not
// passed on.
template <typename T>
class OverridableDataSourceDecorator final : public IAsyncDataSource<T> {
public:
    // Throws std::invalid_argument for a missing source.
    explicit OverridableDataSourceDecorator(std::shared_ptr<IAsyncDataSource<T>> dataSource)
        : _dataSource(std::move(dataSource)) {
        if (!_dataSource) throw std::invalid_argument("OverridableDataSourceDecorator needs a data source");
    }

    engine::NewSubscription AddUpdatedHandler(typename IDataSource<T>::UpdatedHandler handler) override {
        return _updated.Add(std::move(handler));
    }
    void RemoveUpdatedHandler(engine::EventToken token) override { _updated.Remove(token); }

    // An override kind that cannot be made throws NotImplementedError.
    ActionResult<T> Load() override { return LoadFrom(*_dataSource); }

    // Faults with any error a step raises.
    engine::Task<ActionResult<T>> LoadAsync() override { return LoadAsyncFrom(_dataSource); }

private:
    static ActionResult<T> LoadFrom(IAsyncDataSource<T>& dataSource) {
        const auto repository = DataSourceOverridesRepository::Instance();
        if (repository->template HasOverride<T>()) {
            const std::shared_ptr<IDataSource<T>> source = repository->template FromOverride<T>();
            if (!source) return ActionResult<T>(DataValue<T>{}, ErrorCode::DataSourceEmpty);
            return source->Load();
        }
        return dataSource.Load();
    }

    // A free-standing coroutine holding its own reference to the wrapped
    // source, so the decorator may go away while a load is pending.
    static engine::Task<ActionResult<T>> LoadAsyncFrom(std::shared_ptr<IAsyncDataSource<T>> dataSource) {
        const auto repository = DataSourceOverridesRepository::Instance();
        const bool hasOverride = repository->template HasOverride<T>();
        // Made whether or not the override is enabled, as a data asset is
        // loaded by asking for it.
        const auto asyncSource = std::dynamic_pointer_cast<IAsyncDataSource<T>>(repository->template FromOverride<T>());
        if (hasOverride) {
            if (asyncSource) co_return co_await asyncSource->LoadAsync();
            co_return LoadFrom(*dataSource);
        }
        co_return co_await dataSource->LoadAsync();
    }

    std::shared_ptr<IAsyncDataSource<T>> _dataSource;
    DataUpdatedEvent<T> _updated;
};

}  // namespace bfn
