#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lexiburst::test {

struct RecordedRequest {
    std::string method;
    std::string path;   // without the query
    std::string query;  // raw, without "?"
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // Every value sent under the name (compared without regard to case).
    std::vector<std::string> HeaderValues(std::string_view name) const;
    std::optional<std::string> Header(std::string_view name) const;
};

struct ScriptedResponse {
    ScriptedResponse() = default;
    ScriptedResponse(int status_, std::string body_, std::string contentType_ = "text/plain",
                     std::vector<std::pair<std::string, std::string>> headers_ = {})
        : status(status_), body(std::move(body_)), contentType(std::move(contentType_)), headers(std::move(headers_)) {}

    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    std::vector<std::pair<std::string, std::string>> headers;
    std::chrono::milliseconds delay{0};  // wait this long before answering
    bool neverAnswer = false;            // hold the request until the server stops
    // Sent without a length, in pieces; with a gap, one byte per gap (a
    // server that drips its answer), until the client leaves or the
    // server stops.
    bool chunked = false;
    std::chrono::milliseconds dripEvery{0};
};

// An HTTP server for tests on 127.0.0.1 (never any other address) with an
// ephemeral port, serving from its own threads as soon as it is built.
// Routes match method and path exactly; anything else gets a 404. Every
// request is recorded. Held requests are let go when the server is destroyed.
class LoopbackServer {
public:
    using Handler = std::function<ScriptedResponse(const RecordedRequest&)>;

    enum class Scheme { Http, Https };

    // Https serves with a certificate of its own for 127.0.0.1, made at
    // start; a client trusts it through CertificatePem().
    explicit LoopbackServer(Scheme scheme = Scheme::Http);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const;
    std::string BaseUrl() const;                  // "http://127.0.0.1:<port>" (or https)
    const std::string& CertificatePem() const;    // empty for http
    std::string Url(std::string_view path) const;  // BaseUrl() + path

    void Route(std::string method, std::string path, ScriptedResponse response);
    void Route(std::string method, std::string path, Handler handler);
    // Answers whatever no route matches (a 404 without one).
    void Fallback(Handler handler);

    std::vector<RecordedRequest> Requests() const;
    std::size_t RequestCount() const;
    // Waits, at most `bound`, until at least `count` requests have arrived.
    bool WaitForRequestCount(std::size_t count, std::chrono::milliseconds bound) const;

    // A loopback port with no listener, so connecting to it is refused.
    static int RefusedPort();

private:
    // Serves one request to its end before the server is handed out.
    void WarmUp();

    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace lexiburst::test
