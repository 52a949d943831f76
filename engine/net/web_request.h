#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class WebRequestResult {
    InProgress,       // not sent yet, or still running
    Success,          // an answer below 400 came back
    ConnectionError,  // no complete answer: refused, unreachable, timed out, aborted
    ProtocolError,    // an answer of 400 or more came back
};

// The result kind by its enumerator's name ("ConnectionError"), for logs.
const char* ToString(WebRequestResult result);

struct WebRequestSettings {
    static constexpr std::chrono::milliseconds DefaultConnectTimeout{10'000};
    static constexpr std::chrono::seconds DefaultStallTimeout{30};
    // Name resolution plus connection set-up.
    static inline std::chrono::milliseconds connectTimeout = DefaultConnectTimeout;
    // A request that moves no byte for this long ends with code 0, so a
    // server that never answers never hangs a request. Whole seconds.
    static inline std::chrono::seconds stallTimeout = DefaultStallTimeout;

    static constexpr std::uint64_t DefaultMaxResponseBytes = 64ull * 1024 * 1024;
    static constexpr std::chrono::milliseconds DefaultDeadline{60'000};
    // A body that grows past this ends the request (code 0) instead of
    // filling the memory; a request may set its own.
    static inline std::uint64_t maxResponseBytes = DefaultMaxResponseBytes;
    // The longest a request may take from Send to its end, redirects
    // included, however steadily a slow server drips its bytes; a request
    // may set its own.
    static inline std::chrono::milliseconds deadline = DefaultDeadline;
    // PEM certificates to trust instead of the system's store, when set
    // (a server of one's own, such as a test's loopback server).
    static inline std::string trustedCertificatesPem;
};

// One HTTP(S) request over libcurl's multi interface. Create, set headers
// and body, Send, then read the result once IsDone(). Everything is driven by
// PollAll(), which the frame loop calls once per frame; completion callbacks
// run there, on the main thread. The body always arrives in memory.
//
// Redirects are followed (see RedirectPolicy): at most five, never from
// https down to http, and headers holding a credential are dropped once a
// redirect leads to another origin. A request that ends without a complete
// answer (refused redirect, body over its cap, deadline passed) has code 0,
// an error text saying why, and keeps whatever body bytes had arrived.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    // The URL must be absolute http or https; the method a plain HTTP token
    // ("GET", "POST", ...). Throws std::invalid_argument otherwise.
    static std::shared_ptr<WebRequest> Create(std::string_view url, std::string_view method = "GET");
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& Url() const { return _url; }
    const std::string& Method() const { return _method; }

    // A later header of the same name, compared without regard to case,
    // replaces the earlier one. Names must be HTTP tokens and values free of
    // line breaks (std::invalid_argument); changes after Send throw
    // std::logic_error.
    void SetRequestHeader(std::string_view name, std::string_view value);
    std::optional<std::string> GetRequestHeader(std::string_view name) const;
    const std::vector<std::pair<std::string, std::string>>& RequestHeaders() const { return _headers; }
    // The raw bytes to upload.
    void SetBody(std::vector<std::uint8_t> body);
    void SetBody(std::string_view body);
    // Before Send (std::logic_error after): this request's own body cap and
    // deadline instead of the settings'.
    void SetMaxResponseBytes(std::uint64_t bytes);
    void SetDeadline(std::chrono::milliseconds deadline);
    // Before Send: a transfer that moves fewer than `bytesPerSecond` over any
    // `window` (whole seconds; the stall time-out when that is shorter)
    // ends, code 0, as one that moves nothing for the stall time-out does. A slow drip that the stall time-out lets
    // through is cut long before the deadline.
    void SetMinimumSpeed(std::uint32_t bytesPerSecond, std::chrono::seconds window);

    // Starts the request; it runs from the next PollAll on. Once only
    // (std::logic_error after that, or after Abort).
    void Send();
    // Ends the request at once as a connection error ("Request aborted",
    // code 0). Does nothing once it is done.
    void Abort();
    // Frees the transfer, aborting it first if it still runs. What was
    // received stays readable.
    void Release();

    bool IsSent() const { return _sent; }
    bool IsDone() const { return _done; }
    WebRequestResult Result() const { return _result; }
    long ResponseCode() const { return _responseCode; }
    const std::string& Error() const { return _error; }
    const std::vector<std::uint8_t>& ResponseBytes() const { return _received; }
    // The body as UTF-8 text, byte-order mark dropped, malformed bytes as U+FFFD.
    std::string ResponseText() const;
    std::uint64_t DownloadedBytes() const { return _received.size(); }
    // From 0 to 1; 1 once done. Before that, 0 while the size is unknown.
    float DownloadProgress() const;
    float UploadProgress() const;

    // Called once, from PollAll, when the request is done (aborts included).
    // A callback added after that runs at the next PollAll.
    void OnCompleted(std::function<void(WebRequest&)> callback);

    // Moves every running request along and runs due completion callbacks.
    // Call once per frame, on the main thread.
    static void PollAll();
    // Blocks until a running transfer has something to do, at most `timeout`;
    // returns at once when none runs. For tools and tests that wait without
    // a frame loop's pace.
    static void WaitForActivity(std::chrono::milliseconds timeout);
    static std::size_t RunningCount();

private:
    struct Transfer;
    friend struct WebRequestPump;

    WebRequest(std::string url, std::string method);
    // Mutex held. Starts the transfer to _currentUrl; false when it cannot.
    bool StartTransfer();
    // Mutex held. False when the request goes on, to a redirect's target.
    bool Finish(int curlCode);
    bool FollowRedirect(long status, const char* target);
    std::size_t TakeBody(const char* data, std::size_t size);
    void MarkDone(WebRequestResult result, long code, std::string error);
    void ThrowIfSent() const;
    // The floor's window, never longer than the stall time-out.
    std::chrono::seconds MinimumSpeedWindow() const;

    std::string _url;
    std::string _currentUrl;
    std::string _method;
    std::uint64_t _maxResponseBytes = WebRequestSettings::maxResponseBytes;
    std::chrono::milliseconds _deadline = WebRequestSettings::deadline;
    // None: the stall time-out alone (one byte a second).
    std::uint32_t _minimumBytesPerSecond = 0;
    std::chrono::seconds _minimumSpeedWindow{0};
    std::chrono::steady_clock::time_point _startedAt;
    int _redirects = 0;
    bool _bodyTooLarge = false;
    std::vector<std::pair<std::string, std::string>> _headers;
    std::vector<std::uint8_t> _body;
    std::unique_ptr<Transfer> _transfer;

    bool _sent = false;
    bool _done = false;
    WebRequestResult _result = WebRequestResult::InProgress;
    long _responseCode = 0;
    std::string _error;
    std::string _statusLine;
    std::vector<std::uint8_t> _received;
    std::int64_t _downloadTotal = 0;
    std::int64_t _downloadNow = 0;
    std::int64_t _uploadTotal = 0;
    std::int64_t _uploadNow = 0;
    std::vector<std::function<void(WebRequest&)>> _callbacks;
};

}  // namespace engine
