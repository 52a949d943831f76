#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/tasks/task.h"
#include "sdk/core/data/action_result.h"

namespace bfn {

// Where an SDK module reads one record from: a saved file, an app resource,
// remote configuration, a server. Expected failures come back as codes.
template <typename T>
class IDataSource {
public:
    using UpdatedHandler = std::function<void(DataValue<T>)>;

    virtual ~IDataSource() = default;

    // Called with the new value after a successful save, or after a fresh
    // load by sources that fetch. Safe from any thread.
    virtual engine::NewSubscription AddUpdatedHandler(UpdatedHandler handler) = 0;
    virtual void RemoveUpdatedHandler(engine::EventToken token) = 0;

    virtual ActionResult<T> Load() = 0;
};

template <typename T>
class IAsyncDataSource : public IDataSource<T> {
public:
    // Resumes its awaiter on the main thread.
    virtual engine::Task<ActionResult<T>> LoadAsync() = 0;
};

template <typename T>
class IMutableDataSource : public IDataSource<T> {
public:
    // Saving none removes what is stored.
    virtual ActionResult<> Save(DataValue<T> data) = 0;
};

// The handler list every source of this layer keeps. Handlers may be added
// and removed from any thread; a raise calls the list as it stood when the
// raise began.
template <typename T>
using DataUpdatedEvent = engine::ThreadSafeEvent<DataValue<T>>;

}  // namespace bfn
