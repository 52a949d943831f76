#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/json/json.h"
#include "engine/json/json_text.h"
#include "engine/tasks/task.h"
#include "host_bridge/game_server/level_bank/credentials.h"
#include "host_bridge/game_server/level_bank/json_object_extension.h"
#include "host_bridge/game_server/level_bank/level_bank_response.h"
#include "sdk/core/http/http_connection.h"
#include "sdk/core/http/http_connection_extensions.h"
#include "sdk/core/http/http_method.h"
#include "sdk/core/logging/logger_factory.h"

namespace lexiburst::level_bank {

// Calls on the level-bank service, signed with the active environment's
// credential and carrying the app id and the user's credential. GET
// parameters travel as the query string; requests of other methods carry
// their record as the body. Main thread only.
class GameServerClient {
public:
    GameServerClient(std::string uri, std::shared_ptr<bfn::ILoggerFactory> loggerFactory, std::string appId,
                     std::shared_ptr<CredentialsController> credentialsController);

    // A new connection to `uri`, signed with the credential active now.
    void SetUri(const std::string& uri);
    void UpdateServerConnectionUri(const std::string& uri) { SetUri(uri); }

    // `parameters`, then `filters`, then the app id and credential; a name
    // given twice fails the task before anything is sent.
    template <typename TData, typename TError>
    engine::Task<ResponseMessage<TData, TError>> GetRequest(std::string uri, std::optional<ParameterMap> parameters,
                                                            std::optional<ParameterMap> filters) {
        engine::Json query = engine::EmptyJsonObject();
        JsonObjectExtension::AddFromDictionary(query, parameters);
        JsonObjectExtension::AddFromDictionary(query, filters);
        JsonObjectExtension::AddFromDictionary(query, _fixedParameters);
        const std::string path = uri + "?" + bfn::http_detail::QueryFromJson(query);
        const engine::DateTime started = engine::DateTime::UtcNow();
        const bfn::HttpResponse<> response = co_await _connection->TransmitJson(path, std::nullopt, bfn::HttpMethod::Get());
        co_return ReadAnswer<TData, TError>(response, uri, started);
    }

    template <typename TData, typename TError, typename TRequest>
    engine::Task<ResponseMessage<TData, TError>> PostRequest(TRequest request, std::string uri) {
        return Request<TData, TError>(std::move(uri), bfn::HttpMethod::Post(), std::move(request));
    }

    template <typename TData, typename TError, typename TRequest>
    engine::Task<ResponseMessage<TData, TError>> PutRequest(TRequest request, std::string uri) {
        return Request<TData, TError>(std::move(uri), bfn::HttpMethod::Put(), std::move(request));
    }

    // Fills the request's app id and the credential active now, then sends
    // the record as its JSON text.
    template <typename TData, typename TError, typename TRequest>
    engine::Task<ResponseMessage<TData, TError>> Request(std::string path, bfn::HttpMethod httpMethod, TRequest request) {
        request.AppId = _appId;
        request.UserToken = _credentialsController->GetCredentialsForActiveEnvironment();
        const std::string body = engine::ToJsonText(request, bfn::http_detail::RequestJsonProfile());
        const engine::DateTime started = engine::DateTime::UtcNow();
        const bfn::HttpResponse<> response = co_await _connection->TransmitJson(path, body, httpMethod);
        co_return ReadAnswer<TData, TError>(response, path, started);
    }

private:
    std::shared_ptr<bfn::ILoggerFactory> _loggerFactory;
    std::string _appId;
    std::shared_ptr<CredentialsController> _credentialsController;
    ParameterMap _fixedParameters;
    std::shared_ptr<bfn::IHttpConnection> _connection;
};

}  // namespace lexiburst::level_bank
