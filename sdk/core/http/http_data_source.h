#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/tasks/task.h"
#include "sdk/core/data/data_source.h"
#include "sdk/core/http/http_connection.h"
#include "sdk/core/http/http_connection_extensions.h"
#include "sdk/core/http/http_method.h"
#include "engine/net/network_reachability.h"

namespace bfn {

// One HTTP endpoint as a data source: each LoadAsync sends one request
// (the record as a query for GET, as a JSON body otherwise) and keeps the
// answer, which Load then returns. The code is 0 for a 2xx, 400 when no
// response came, and the HTTP status for anything else. No retries.
// Main thread only; the source may be dropped while a load runs.
template <typename TData, typename TRequest>
class HttpDataSource : public IAsyncDataSource<TData> {
public:
    using RequestGetter = std::function<engine::Task<DataValue<TRequest>>()>;

    // Every load sends this same request.
    HttpDataSource(std::shared_ptr<IHttpConnection> httpConnection, std::string uri, HttpMethod httpMethod,
                   DataValue<TRequest> request)
        : HttpDataSource(std::move(httpConnection), std::move(uri), std::move(httpMethod),
                         RequestGetter([request = std::move(request)] {
                             return engine::Task<DataValue<TRequest>>::FromResult(request);
                         })) {}

    // The getter is asked anew for every load.
    HttpDataSource(std::shared_ptr<IHttpConnection> httpConnection, std::string uri, HttpMethod httpMethod,
                   RequestGetter requestGetter)
        : _state(std::make_shared<State>(std::move(httpConnection), std::move(uri), std::move(httpMethod),
                                         std::move(requestGetter))) {
        if (!_state->httpConnection) throw std::invalid_argument("HttpDataSource needs a connection");
        if (!_state->requestGetter) throw std::invalid_argument("HttpDataSource needs a request getter");
    }

    // Offline, gives 400 at once and keeps what it had, without raising
    // Updated. Otherwise keeps the answer and raises Updated with its data,
    // none included. Errors of the getter or the connection go to the
    // awaiter and keep what was kept.
    engine::Task<ActionResult<TData>> LoadAsync() override { return LoadInto(_state); }

    // The kept result when it is an error or holds a value, else none with
    // DataSourceEmpty.
    ActionResult<TData> Load() override {
        const ActionResult<TData>& kept = _state->asyncLoadResult;
        if (kept.IsError() || !http_detail::IsNone(kept.Result)) return kept;
        return ActionResult<TData>(DataValue<TData>{}, ErrorCode::DataSourceEmpty);
    }

    engine::NewSubscription AddUpdatedHandler(typename IDataSource<TData>::UpdatedHandler handler) override {
        return _state->updated.Add(std::move(handler));
    }
    void RemoveUpdatedHandler(engine::EventToken token) override { _state->updated.Remove(token); }

private:
    struct State {
        State(std::shared_ptr<IHttpConnection> connection, std::string path, HttpMethod method, RequestGetter getter)
            : httpConnection(std::move(connection)),
              uri(std::move(path)),
              requestGetter(std::move(getter)),
              httpMethod(std::move(method)) {}

        std::shared_ptr<IHttpConnection> httpConnection;
        std::string uri;
        RequestGetter requestGetter;
        HttpMethod httpMethod;
        ActionResult<TData> asyncLoadResult{};
        DataUpdatedEvent<TData> updated;
    };

    static std::int32_t ErrorCodeOf(std::int32_t statusCode) {
        if (HttpStatusCodeExtensions::IsSuccess(statusCode)) return ErrorCode::None;
        if (statusCode == 0) return ErrorCode::NetworkError;
        return statusCode;
    }

    static engine::Task<ActionResult<TData>> LoadInto(std::shared_ptr<State> state) {
        if (!engine::PlatformReachability::IsInternetReachable()) co_return ActionResult<TData>(DataValue<TData>{}, ErrorCode::NetworkError);
        DataValue<TRequest> request = co_await state->requestGetter();
        const auto response = co_await HttpConnectionExtensions::Send<DataValue<TRequest>, TData, std::string>(
            *state->httpConnection, state->uri, state->httpMethod, std::move(request));
        state->asyncLoadResult = ActionResult<TData>(response.Data(), ErrorCodeOf(response.StatusCode()));
        state->updated.Raise(response.Data());
        co_return state->asyncLoadResult;
    }

    std::shared_ptr<State> _state;
};

}  // namespace bfn
