#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/reset_registry.h"
#include "sdk/core/data/data_source.h"
#include "sdk/core/data_overrides/data_source_type_name.h"
#include "sdk/core/data_overrides/override.h"

namespace bfn {

// The override table, keyed by record type name (DataSourceTypeName).
using DataSourceOverrideTable = std::map<std::string, Override>;

class IDataSourceOverridesRepository {
public:
    using ChangedHandler = std::function<void()>;

    virtual ~IDataSourceOverridesRepository() = default;

    // Called after a change of the table has been saved. Safe from any thread.
    virtual engine::NewSubscription AddChangedHandler(ChangedHandler handler) = 0;
    virtual void RemoveChangedHandler(engine::EventToken token) = 0;

    virtual bool IsAnyOverrideEnabled() const = 0;
    // Replaces any earlier entry for the type, then saves.
    virtual void AddOverride(const std::string& typeName, const Override& entry) = 0;
    virtual std::optional<Override> GetOverride(const std::string& typeName) const = 0;
    // Nothing happens for a type without an entry, apart from the save.
    virtual void RemoveOverride(const std::string& typeName) = 0;

    template <typename T>
    std::optional<Override> GetOverride() const {
        return GetOverride(DataSourceTypeName<T>());
    }

    // An entry exists for T and it is enabled.
    template <typename T>
    bool HasOverride() const {
        const std::optional<Override> entry = GetOverride<T>();
        return entry && entry->IsEnabled();
    }

    // None without an entry for T; otherwise the entry's source, enabled or not.
    template <typename T>
    std::shared_ptr<IDataSource<T>> FromOverride() const {
        const std::optional<Override> entry = GetOverride<T>();
        if (!entry) return nullptr;
        return entry->template Create<T>();
    }
};

// The one override table of the process, read once from the app resource
// "DataSourceOverrides" (a JSON object from record type name to Override).
// No such text, or text the serializer rejects, gives an empty table (a
// member naming a type not in OverridableRecordTypes is such a text); the
// packaged table is read-only, so changes last only in memory for the run.
class DataSourceOverridesRepository final : public IDataSourceOverridesRepository {
public:
    static constexpr const char* OverridesResourcePath = "DataSourceOverrides";

    // Made on first use. Safe from any thread.
    static std::shared_ptr<DataSourceOverridesRepository> Instance();

    // A repository over another table source; when that source is mutable,
    // changes are saved through it and Changed is raised.
    explicit DataSourceOverridesRepository(std::shared_ptr<IDataSource<DataSourceOverrideTable>> overridesDataSource);

    engine::NewSubscription AddChangedHandler(ChangedHandler handler) override;
    void RemoveChangedHandler(engine::EventToken token) override;

    bool IsAnyOverrideEnabled() const override;
    void AddOverride(const std::string& typeName, const Override& entry) override;
    std::optional<Override> GetOverride(const std::string& typeName) const override;
    void RemoveOverride(const std::string& typeName) override;

    using IDataSourceOverridesRepository::GetOverride;

private:
    void Save();

    static inline std::mutex Lock;
    static inline std::shared_ptr<DataSourceOverridesRepository> _instance;
    static inline bool _registered = engine::ResetRegistry::Register([] {
        std::lock_guard lock(Lock);
        _instance.reset();
    });

    std::shared_ptr<IDataSource<DataSourceOverrideTable>> _overridesDataSource;
    // Guards the table: loads may ask from any thread while a debug tool edits it.
    mutable std::mutex _tableMutex;
    DataSourceOverrideTable _dataSourceOverrides;
    engine::ThreadSafeEvent<> _changed;
};

}  // namespace bfn
