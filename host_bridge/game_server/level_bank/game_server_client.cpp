/*
 * Sets up what the request templates in the header share: the parameters added to each GET, and
 * the connection that the calls go through.
 */
#include "host_bridge/game_server/level_bank/game_server_client.h"

#include "sdk/core/http/engine_http_connection.h"

namespace lexiburst::level_bank {

namespace {

// Turns a missing credential into JSON null, so the parameter list has the same names either way.
engine::Json TextOrNull(const std::optional<std::string>& text) { return text ? engine::Json(*text) : engine::Json(); }

}  // namespace

GameServerClient::GameServerClient(std::string uri, std::shared_ptr<bfn::ILoggerFactory> loggerFactory,
                                   std::string appId, std::shared_ptr<CredentialsController> credentialsController)
    : _loggerFactory(std::move(loggerFactory)),
      _appId(std::move(appId)),
      _credentialsController(std::move(credentialsController)),
      _fixedParameters{{"app_id", _appId},
                       {"user_token", TextOrNull(_credentialsController->GetCredentialsForActiveEnvironment())}} {
    SetUri(uri);
}

void GameServerClient::SetUri(const std::string& uri) {
    // The credential is handed over as a value when the connection is made, so signing with
    // another one takes a new connection.
    _connection = std::make_shared<bfn::EngineHttpConnection>(
        uri, _loggerFactory, _credentialsController->GetCredentialsForActiveEnvironment());
}

}  // namespace lexiburst::level_bank
