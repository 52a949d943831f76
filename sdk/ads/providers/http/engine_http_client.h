#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/uri.h"
#include "sdk/ads/providers/http/http_client.h"
#include "sdk/core/logging/logger.h"

namespace bfn::ads::http {

// The ads client over the engine's web request. Each call makes and frees
// its own request; there is no retry and no cache, and the engine's
// time-outs bound every request. It is its own client: the core's HTTP
// connection adds headers and status rules that the ads endpoints do not
// speak.
//
// Requests and answers are logged at Info with secret values masked: the
// general secret names, plus `secretMemberNames` for identifiers a
// protocol's own names reveal nothing about. Headers are never logged.
class EngineHttpClient final : public IHttpClient {
public:
    EngineHttpClient();

    // None until the creator sets it: then nothing is sent.
    std::optional<engine::Uri> baseUri;
    // Sent as "Authorization: Bearer <token>" when not empty.
    std::string BearerTokenAuthorization;
    // Body members whose values the log masks, beyond the general rule.
    std::vector<std::string> secretMemberNames;

    // "GET", "POST", "PUT" or "DELETE"; "" for any other method.
    static std::string ToHttpVerb(const HttpMethod& method);
    // The top-level members of a JSON object, in order, as "name=value"
    // joined by "&": a string without its quotes, any other value as its
    // compact JSON; names and values data-escaped (a blank is "%20").
    // Throws engine::JsonError for text that is not JSON and
    // std::invalid_argument for JSON that is not an object.
    static std::string GetQuery(std::string_view postContent);

protected:
    engine::Task<ResponseStatus> SendText(std::string path, HttpMethod method, std::string postContent,
                                          BodyReaders readers) override;

private:
    std::shared_ptr<ILogger<>> logger;
};

}  // namespace bfn::ads::http
