#include "sdk/core/data_overrides/data_source_overrides_repository.h"

#include "engine/core/log.h"
#include "engine/json/json_error.h"
#include "sdk/core/data/resources_data_source.h"
#include "sdk/core/data_overrides/overridable_record_types.h"

namespace bfn {

std::shared_ptr<DataSourceOverridesRepository> DataSourceOverridesRepository::Instance() {
    std::lock_guard lock(Lock);
    if (!_instance) {
        _instance = std::make_shared<DataSourceOverridesRepository>(std::make_shared<ResourcesDataSource<DataSourceOverrideTable>>(
            OverridesResourcePath, std::make_shared<DataSourceOverrideTable>()));
    }
    return _instance;
}

DataSourceOverridesRepository::DataSourceOverridesRepository(
    std::shared_ptr<IDataSource<DataSourceOverrideTable>> overridesDataSource)
    : _overridesDataSource(std::move(overridesDataSource)) {
    if (!_overridesDataSource) return;
    const ActionResult<DataSourceOverrideTable> loaded = _overridesDataSource->Load();
    if (!loaded.Result) return;
    // A member naming no known record type rejects the whole table, as text
    // the serializer refuses does: half a table is never applied.
    for (const auto& [typeName, entry] : *loaded.Result) {
        if (OverridableRecordTypes::IsKnown(typeName)) continue;
        engine::Log::Exception(engine::JsonError("DataSourceOverrides: \"" + typeName +
                                                 "\" names no record type that can be overridden"));
        return;
    }
    _dataSourceOverrides = *loaded.Result;
}

engine::NewSubscription DataSourceOverridesRepository::AddChangedHandler(ChangedHandler handler) {
    return _changed.Add(std::move(handler));
}

void DataSourceOverridesRepository::RemoveChangedHandler(engine::EventToken token) { _changed.Remove(token); }

bool DataSourceOverridesRepository::IsAnyOverrideEnabled() const {
    std::lock_guard lock(_tableMutex);
    for (const auto& [type, entry] : _dataSourceOverrides)
        if (entry.IsEnabled()) return true;
    return false;
}

void DataSourceOverridesRepository::AddOverride(const std::string& typeName, const Override& entry) {
    {
        std::lock_guard lock(_tableMutex);
        _dataSourceOverrides.insert_or_assign(typeName, entry);
    }
    Save();
}

std::optional<Override> DataSourceOverridesRepository::GetOverride(const std::string& typeName) const {
    std::lock_guard lock(_tableMutex);
    const auto it = _dataSourceOverrides.find(typeName);
    if (it == _dataSourceOverrides.end()) return std::nullopt;
    return it->second;
}

void DataSourceOverridesRepository::RemoveOverride(const std::string& typeName) {
    {
        std::lock_guard lock(_tableMutex);
        _dataSourceOverrides.erase(typeName);
    }
    Save();
}

void DataSourceOverridesRepository::Save() {
    auto mutableSource = std::dynamic_pointer_cast<IMutableDataSource<DataSourceOverrideTable>>(_overridesDataSource);
    if (!mutableSource) return;
    std::shared_ptr<DataSourceOverrideTable> snapshot;
    {
        std::lock_guard lock(_tableMutex);
        snapshot = std::make_shared<DataSourceOverrideTable>(_dataSourceOverrides);
    }
    // The result is not looked at: a failed save is already logged by the source.
    (void)mutableSource->Save(snapshot);
    _changed.Raise();
}

}  // namespace bfn
