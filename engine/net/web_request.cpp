/*
 * Runs HTTP requests over one shared curl multi handle. Send has StartTransfer build an easy
 * handle and enter the request in WebRequestPump::running. PollAll then lets curl work, hands
 * ended transfers to Finish, which settles the result or has FollowRedirect start the next hop,
 * and last runs the callbacks of due requests. One mutex guards the handle, the map and the due
 * list; it is not recursive, so StartTransfer, Finish, MarkDue and Detach expect it held, while
 * callbacks run without it. The map's shared_ptr keeps a running request alive, because curl holds
 * raw pointers into it.
 */
#include "engine/net/web_request.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <map>
#include <mutex>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/reset_registry.h"
#include "engine/net/redirect_policy.h"
#include "engine/net/uri.h"
#include "engine/text/invariant_text.h"
#include "engine/text/text_lines.h"
#include "engine/text/utf8.h"

namespace engine {

const char* ToString(WebRequestResult result) {
    switch (result) {
        case WebRequestResult::InProgress: return "InProgress";
        case WebRequestResult::Success: return "Success";
        case WebRequestResult::ConnectionError: return "ConnectionError";
        case WebRequestResult::ProtocolError: return "ProtocolError";
    }
    // Reached only by a value outside the enumerators.
    return "Unknown";
}

namespace {

bool IsTokenChar(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

// The empty check is needed because all_of is true for an empty range.
bool IsToken(std::string_view text) { return !text.empty() && std::all_of(text.begin(), text.end(), IsTokenChar); }

void EnsureCurlReady() {
    static std::once_flag once;
    // Has to happen before the first curl_easy_init, which would otherwise do the global set-up
    // itself, without this guard against two threads doing it at once.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Loopback is never sent through a proxy, whatever the environment says.
std::string NoProxyList() {
    std::string list = "localhost,127.0.0.1,::1";
    for (const char* name : {"no_proxy", "NO_PROXY"}) {
        if (const char* value = std::getenv(name); value && *value) {
            list = std::string(value) + "," + list;
            break;
        }
    }
    return list;
}

}  // namespace

// What one hop needs for as long as its easy handle lives. curl keeps pointers to the error buffer
// and the header list, so the destructor cleans up the handle first and frees the list after it.
// The handle must have left the multi handle by then.
struct WebRequest::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    std::string noProxy;

    Transfer() : easy(curl_easy_init()) {}
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

// The one multi handle and the requests it runs. Main-thread work in
// practice; the lock only keeps a stray call from another thread safe.
struct WebRequestPump {
    static inline std::mutex mutex;
    static inline CURLM* multi = nullptr;
    // Keyed by easy handle, so that PollAll can get from curl's message back to the request. An
    // entry exists exactly while the handle is in `multi`; the two are changed together.
    static inline std::map<CURL*, std::shared_ptr<WebRequest>> running;
    // Requests that are done and whose callbacks the next PollAll is to run.
    static inline std::vector<std::shared_ptr<WebRequest>> due;

    // Created on first use, and again after Reset. Should curl return null, curl_multi_add_handle
    // fails and StartTransfer reports false.
    static CURLM* Multi() {
        if (!multi) multi = curl_multi_init();
        return multi;
    }

    // A member of the pump rather than a free function, because friendship gives the pump access
    // to the private TakeBody.
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
        return static_cast<WebRequest*>(user)->TakeBody(data, size * count);
    }

    // A request is listed once at most: Abort followed by OnCompleted before the next PollAll
    // marks it twice but leaves one entry.
    static void MarkDue(std::shared_ptr<WebRequest> request) {
        if (std::find(due.begin(), due.end(), request) == due.end()) due.push_back(std::move(request));
    }

    // Must run before _transfer is reset, as it needs the easy handle and curl wants a handle out
    // of the multi handle before clean-up. The erase drops the map's ownership, so the caller has
    // to hold a shared_ptr of its own.
    static void Detach(WebRequest& request) {
        if (!request._transfer) return;
        CURL* easy = request._transfer->easy;
        if (multi && running.count(easy)) {
            curl_multi_remove_handle(multi, easy);
            running.erase(easy);
        }
    }

    // Ends running requests without calling anyone back: their callbacks are cleared and the due
    // list is emptied. Each easy handle leaves `multi` before its Transfer is destroyed, and
    // `multi` itself goes last. The settings return to their defaults.
    static void Reset() {
        std::lock_guard lock(mutex);
        for (auto& [easy, request] : running) {
            curl_multi_remove_handle(multi, easy);
            request->_transfer.reset();
            request->_callbacks.clear();
            request->MarkDone(WebRequestResult::ConnectionError, 0, "Request aborted");
        }
        running.clear();
        due.clear();
        if (multi) curl_multi_cleanup(multi);
        multi = nullptr;
        WebRequestSettings::connectTimeout = WebRequestSettings::DefaultConnectTimeout;
        WebRequestSettings::stallTimeout = WebRequestSettings::DefaultStallTimeout;
        WebRequestSettings::maxResponseBytes = WebRequestSettings::DefaultMaxResponseBytes;
        WebRequestSettings::deadline = WebRequestSettings::DefaultDeadline;
        WebRequestSettings::trustedCertificatesPem.clear();
    }
};

namespace {

const bool registered = ResetRegistry::Register([] { WebRequestPump::Reset(); });


// curl passes one header line per call, without a terminating zero, hence the explicit length. A
// later status line overwrites an earlier one, so after an interim 100 answer the final answer's
// line is what remains for Finish.
std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
        *static_cast<std::string*>(user) = std::string(line);
    }
    return size * count;
}

}  // namespace

// _currentUrl copies _url, which works because _url is declared first. The body cap and deadline
// are taken from WebRequestSettings at this point, so a later change there leaves this request
// alone; the connect and stall time-outs are read at each StartTransfer instead.
WebRequest::WebRequest(std::string url, std::string method)
    : _url(std::move(url)), _currentUrl(_url), _method(std::move(method)) {}

std::size_t WebRequest::TakeBody(const char* data, std::size_t size) {
    // Compares with the room left rather than adding sizes, so nothing can overflow. With a cap of
    // 100 and 90 bytes received, a block of 10 fits and one of 11 is refused whole. The min keeps
    // the subtraction from going below zero.
    if (size > _maxResponseBytes - std::min<std::uint64_t>(_received.size(), _maxResponseBytes)) {
        _bodyTooLarge = true;
        return 0;  // anything short of `size` ends the transfer
    }
    _received.insert(_received.end(), data, data + size);
    return size;
}


// Defined here because the header only declares Transfer, and unique_ptr needs the full type to
// delete it.
WebRequest::~WebRequest() = default;

std::shared_ptr<WebRequest> WebRequest::Create(std::string_view url, std::string_view method) {
    (void)registered;
    // Text that does not parse turns into an empty Uri, which is not absolute and so ends in the
    // same exception as a wrong scheme.
    Uri uri = Uri::TryParse(url).value_or(Uri());
    if (!uri.IsAbsolute() || (uri.Scheme() != "http" && uri.Scheme() != "https") || uri.Host().empty())
        throw std::invalid_argument("web request URL must be absolute http or https: \"" + std::string(url) + "\"");
    if (!IsToken(method)) throw std::invalid_argument("web request method is not valid: \"" + std::string(method) + "\"");
    std::string target = uri.WithoutQueryAndFragment();
    if (uri.HasQuery()) target += "?" + uri.Query();
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(target), std::string(method)));
}

void WebRequest::ThrowIfSent() const {
    if (_sent) throw std::logic_error("web request already sent: " + _url);
}

void WebRequest::SetRequestHeader(std::string_view name, std::string_view value) {
    ThrowIfSent();
    if (!IsToken(name)) throw std::invalid_argument("header name is not valid: \"" + std::string(name) + "\"");
    // The length of 3 is given because the literal holds a zero byte, at which a plain C string
    // would end. A line break in a value would start another header line.
    if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos)
        throw std::invalid_argument("header value holds a line break: " + std::string(name));
    for (auto& [existing, existingValue] : _headers) {
        if (EqualsIgnoreCase(existing, name)) {
            existingValue = std::string(value);
            return;
        }
    }
    _headers.emplace_back(std::string(name), std::string(value));
}

std::optional<std::string> WebRequest::GetRequestHeader(std::string_view name) const {
    for (const auto& [existing, value] : _headers)
        if (EqualsIgnoreCase(existing, name)) return value;
    return std::nullopt;
}

void WebRequest::SetBody(std::vector<std::uint8_t> body) {
    ThrowIfSent();
    _body = std::move(body);
}

void WebRequest::SetBody(std::string_view body) { SetBody(std::vector<std::uint8_t>(body.begin(), body.end())); }

void WebRequest::SetMaxResponseBytes(std::uint64_t bytes) {
    ThrowIfSent();
    // With 0 only an empty body gets through: TakeBody refuses the first byte.
    _maxResponseBytes = bytes;
}

void WebRequest::SetDeadline(std::chrono::milliseconds deadline) {
    ThrowIfSent();
    // Measured from Send, not from this call. Zero or less is not "no limit": StartTransfer raises
    // it to 1 ms.
    _deadline = deadline;
}

void WebRequest::SetMinimumSpeed(std::uint32_t bytesPerSecond, std::chrono::seconds window) {
    ThrowIfSent();
    _minimumBytesPerSecond = bytesPerSecond;
    // At least one second, so that the upper bound in MinimumSpeedWindow is never below its lower
    // bound, which std::clamp requires.
    _minimumSpeedWindow = std::max(window, std::chrono::seconds(1));
}

std::chrono::seconds WebRequest::MinimumSpeedWindow() const {
    // The shorter of the two, but at least 1 s: a stall time-out of 30 s with a window of 10 s
    // gives 10, a stall time-out of 5 s gives 5. Called only when a floor above 1 byte a second is
    // set, since the window is still 0 before SetMinimumSpeed.
    return std::clamp(WebRequestSettings::stallTimeout, std::chrono::seconds(1), _minimumSpeedWindow);
}

void WebRequest::Send() {
    ThrowIfSent();
    _sent = true;
    _startedAt = std::chrono::steady_clock::now();
    EnsureCurlReady();
    std::lock_guard lock(WebRequestPump::mutex);
    // A failed start does not throw. It becomes a normal result, and the callbacks hear of it at
    // the next PollAll like any other end.
    if (!StartTransfer()) {
        MarkDone(WebRequestResult::ConnectionError, 0, "cannot start web request");
        WebRequestPump::MarkDue(shared_from_this());
    }
}

bool WebRequest::StartTransfer() {
    auto transfer = std::make_unique<Transfer>();
    CURL* easy = transfer->easy;
    if (!easy) return false;
    curl_easy_setopt(easy, CURLOPT_URL, _currentUrl.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed here, one transfer each, so that every hop
    // passes RedirectPolicy before anything is sent to it.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    transfer->noProxy = NoProxyList();
    curl_easy_setopt(easy, CURLOPT_NOPROXY, transfer->noProxy.c_str());
    // At least 1, because curl reads 0 as its own default time-out.
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::max<std::int64_t>(1, WebRequestSettings::connectTimeout.count())));
    if (_minimumBytesPerSecond > 1) {
        // One rule stands for both: a transfer stalled for the stall
        // time-out is below any floor as well.
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(_minimumBytesPerSecond));
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(MinimumSpeedWindow().count()));
    } else {
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(std::max<std::int64_t>(1, WebRequestSettings::stallTimeout.count())));
    }
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - _startedAt);
    // Each hop gets only what is left of the whole request's deadline: with 60000 ms and 12000 ms
    // used up before a redirect, the next transfer gets 48000. At least 1, because 0 would switch
    // the limit off.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max<std::int64_t>(1, (_deadline - elapsed).count())));
    // An announced length over the cap ends the transfer before the body;
    // TakeBody catches a body of no announced length.
    if (_maxResponseBytes < static_cast<std::uint64_t>(std::numeric_limits<curl_off_t>::max()))
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_maxResponseBytes));
    if (!WebRequestSettings::trustedCertificatesPem.empty()) {
        // CURL_BLOB_COPY has curl take its own copy, so the setting may change while the transfer
        // runs.
        curl_blob trusted{WebRequestSettings::trustedCertificatesPem.data(),
                          WebRequestSettings::trustedCertificatesPem.size(), CURL_BLOB_COPY};
        curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &trusted);
    }
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WebRequestPump::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &_statusLine);
    // curl calls the progress function only when NOPROGRESS is off. The function returns 0 to go
    // on; another value would end the transfer.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION,
                     +[](void* user, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal, curl_off_t ulNow) -> int {
                         auto* self = static_cast<WebRequest*>(user);
                         self->_downloadTotal = dlTotal;
                         self->_downloadNow = dlNow;
                         self->_uploadTotal = ulTotal;
                         self->_uploadNow = ulNow;
                         return 0;
                     });

    const bool carriesBody = !_body.empty() || _method == "POST" || _method == "PUT" || _method == "PATCH";
    if (_method == "HEAD") {
        // NOBODY rather than a custom "HEAD", with which curl would wait for a body that never
        // comes.
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (_method == "GET" && _body.empty()) {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else {
        if (carriesBody) {
            // The size is given because the body may hold zero bytes. curl does not copy
            // POSTFIELDS, so _body must stay unchanged until the transfer is gone; the setters
            // refuse changes after Send for that reason too. An empty body passes "" since data()
            // may be null, which curl does not take as an empty body.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_body.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, _body.empty() ? "" : reinterpret_cast<const char*>(_body.data()));
        }
        // Replaces only the method's name in the request; whether a body is sent was settled by
        // POSTFIELDS above. A DELETE without a body therefore goes out as a GET under another
        // name.
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, _method.c_str());
    }

    for (const auto& [name, value] : _headers) {
        // "Name;" is curl's way of sending a header whose value is empty.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        transfer->headers = curl_slist_append(transfer->headers, line.c_str());
    }
    // No "Expect: 100-continue" round trip, and no form content type that the
    // caller never asked for.
    if (!GetRequestHeader("Expect")) transfer->headers = curl_slist_append(transfer->headers, "Expect:");
    if (carriesBody && !_body.empty() && !GetRequestHeader("Content-Type"))
        transfer->headers = curl_slist_append(transfer->headers, "Content-Type: application/octet-stream");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);

    // Stored before the handle is added, so that the member owns it from then on; `easy` stays
    // valid as the Transfer itself does not move.
    _transfer = std::move(transfer);
    if (curl_multi_add_handle(WebRequestPump::Multi(), easy) != CURLM_OK) {
        _transfer.reset();
        return false;
    }
    WebRequestPump::running.emplace(easy, shared_from_this());
    return true;
}

// Only records the outcome. Telling the callbacks is up to the caller, through MarkDue.
void WebRequest::MarkDone(WebRequestResult result, long code, std::string error) {
    _done = true;
    _result = result;
    _responseCode = code;
    _error = std::move(error);
}

namespace {
// curl's timers may fire a little before the time asked for.
constexpr std::chrono::milliseconds kDeadlineTolerance{100};
}  // namespace

// Called by PollAll once the handle has left the multi handle. True means the request is over and
// due; false means a redirect has put a new transfer in its place.
bool WebRequest::Finish(int curlCode) {
    const auto code = static_cast<CURLcode>(curlCode);
    if (code == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(_transfer->easy, CURLINFO_RESPONSE_CODE, &status);
        char* target = nullptr;
        curl_easy_getinfo(_transfer->easy, CURLINFO_REDIRECT_URL, &target);
        // Without a Location header `target` is null, so a 302 of that kind falls through and ends
        // as Success with code 302.
        if (RedirectPolicy::IsRedirectStatus(status) && target) return FollowRedirect(status, target);
        if (status >= 400) {
            MarkDone(WebRequestResult::ProtocolError, status,
                     _statusLine.empty() ? "HTTP " + std::to_string(status) : _statusLine);
        } else {
            MarkDone(WebRequestResult::Success, status, {});
        }
    } else if (_bodyTooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        // A block refused by TakeBody reaches here as a plain write error, so the flag is what
        // tells it apart. FILESIZE_EXCEEDED is curl's own refusal.
        MarkDone(WebRequestResult::ConnectionError, 0,
                 "Response body larger than " + std::to_string(_maxResponseBytes) + " bytes: " + _currentUrl);
    } else if (code == CURLE_OPERATION_TIMEDOUT &&
               std::chrono::steady_clock::now() - _startedAt + kDeadlineTolerance >= _deadline) {
        // curl has one code for connect, stall and overall time-outs, so the clock decides: with a
        // deadline of 60000 ms, a time-out from 59900 ms on counts as the deadline's. This test
        // comes before the speed floor's, which has to rely on curl's error text.
        MarkDone(WebRequestResult::ConnectionError, 0,
                 "Request took longer than its deadline of " + std::to_string(_deadline.count()) + " ms: " + _currentUrl);
    } else if (code == CURLE_OPERATION_TIMEDOUT && _minimumBytesPerSecond > 1 &&
               std::string_view(_transfer->errorBuffer).find("too slow") != std::string_view::npos) {
        MarkDone(WebRequestResult::ConnectionError, 0,
                 "Request moved fewer than " + std::to_string(_minimumBytesPerSecond) + " bytes a second for " +
                     std::to_string(MinimumSpeedWindow().count()) + " s: " + _currentUrl);
    } else {
        std::string error = curl_easy_strerror(code);
        if (_transfer->errorBuffer[0] != '\0') error += std::string(": ") + _transfer->errorBuffer;
        MarkDone(WebRequestResult::ConnectionError, 0, std::move(error));
    }
    // Comes last because the branches above still read the handle and its error buffer.
    _transfer.reset();
    return true;
}

bool WebRequest::FollowRedirect(long status, const char* target) {
    // `target` is memory of the easy handle, so it has to be used before the reset in the next
    // line. The count passed is of redirects already followed, 0 for the first.
    const RedirectPolicy::Step step = RedirectPolicy::Follow(_currentUrl, target, _redirects);
    _transfer.reset();
    if (step.url.empty()) {
        MarkDone(WebRequestResult::ConnectionError, 0, step.error);
        // The refused redirect's own body is still in _received here, as the clearing comes
        // further down.
        return true;
    }
    ++_redirects;
    if (!step.sameOrigin) {
        // Dropped for the rest of the request, even should it come back.
        std::erase_if(_headers, [](const auto& header) { return RedirectPolicy::CarriesCredential(header.first); });
    }
    const std::string method = RedirectPolicy::MethodAfter(status, _method);
    if (method != _method) {
        _method = method;
        // Possible only now that the old transfer, which pointed into _body, is gone. When the
        // method stays the same, the body is kept and sent again to the new target.
        _body.clear();
    }
    _currentUrl = step.url;
    // The next hop starts with no bytes received, so the cap applies to each hop's body by itself
    // and the redirect's body never mixes with the final one.
    _received.clear();
    _statusLine.clear();
    _bodyTooLarge = false;
    if (StartTransfer()) return false;
    MarkDone(WebRequestResult::ConnectionError, 0, "cannot start web request");
    return true;
}

void WebRequest::Abort() {
    std::lock_guard lock(WebRequestPump::mutex);
    if (_done) return;
    // Makes a request aborted before Send unsendable: Send and the setters throw from now on.
    _sent = true;
    WebRequestPump::Detach(*this);
    _transfer.reset();
    MarkDone(WebRequestResult::ConnectionError, 0, "Request aborted");
    // curl reports nothing for a handle that was removed, so the request is put on the due list by
    // hand.
    WebRequestPump::MarkDue(shared_from_this());
}

void WebRequest::Release() {
    // Abort takes the mutex itself and must have let go of it before the lock below. Clearing the
    // callbacks afterwards means that the abort is not reported, even though the request may be on
    // the due list.
    Abort();
    std::lock_guard lock(WebRequestPump::mutex);
    _callbacks.clear();
}

void WebRequest::OnCompleted(std::function<void(WebRequest&)> callback) {
    // An empty function would throw when called.
    if (!callback) return;
    std::lock_guard lock(WebRequestPump::mutex);
    _callbacks.push_back(std::move(callback));
    if (_done) WebRequestPump::MarkDue(shared_from_this());
}

std::string WebRequest::ResponseText() const {
    // Works from the bytes alone; a charset named in the response headers is not looked at.
    return SanitizeUtf8(StripUtf8Bom(std::string_view(reinterpret_cast<const char*>(_received.data()), _received.size())));
}

float WebRequest::DownloadProgress() const {
    // Checked first, so a failed or aborted request reports 1 as well.
    if (_done) return 1.0f;
    if (_downloadTotal <= 0) return 0.0f;
    return std::min(1.0f, static_cast<float>(_downloadNow) / static_cast<float>(_downloadTotal));
}

float WebRequest::UploadProgress() const {
    if (_done) return 1.0f;
    if (_uploadTotal <= 0) return 0.0f;
    return std::min(1.0f, static_cast<float>(_uploadNow) / static_cast<float>(_uploadTotal));
}

void WebRequest::PollAll() {
    std::vector<std::shared_ptr<WebRequest>> due;
    {
        std::lock_guard lock(WebRequestPump::mutex);
        if (WebRequestPump::multi && !WebRequestPump::running.empty()) {
            int stillRunning = 0;
            curl_multi_perform(WebRequestPump::multi, &stillRunning);
            int queued = 0;
            while (CURLMsg* message = curl_multi_info_read(WebRequestPump::multi, &queued)) {
                if (message->msg != CURLMSG_DONE) continue;
                const auto it = WebRequestPump::running.find(message->easy_handle);
                if (it == WebRequestPump::running.end()) continue;
                // Takes a share of the ownership before the map's entry is erased, or the request
                // could be destroyed before Finish runs.
                std::shared_ptr<WebRequest> request = it->second;
                // Copied first, since the message does not outlive curl_multi_remove_handle.
                const CURLcode result = message->data.result;
                curl_multi_remove_handle(WebRequestPump::multi, message->easy_handle);
                WebRequestPump::running.erase(it);
                // A followed redirect adds a new handle to `multi` and `running` from inside this
                // loop; it makes progress at a later PollAll.
                if (request->Finish(result)) WebRequestPump::MarkDue(std::move(request));
            }
        }
        // Taking the list away lets callbacks mark requests due again; those wait for the next
        // PollAll, so this one always comes to an end.
        due.swap(WebRequestPump::due);
    }
    for (const auto& request : due) {
        std::vector<std::function<void(WebRequest&)>> callbacks;
        {
            std::lock_guard lock(WebRequestPump::mutex);
            // Moved out under the lock and called without it, since a callback may call Send,
            // Abort or OnCompleted, which lock the mutex. The swap also leaves the request's list
            // empty, so a callback runs once.
            callbacks.swap(request->_callbacks);
        }
        for (auto& callback : callbacks) {
            try {
                callback(*request);
            } catch (...) {
                // Caught for each callback, so that one that throws does not keep the others from
                // running.
                Log::Exception(std::current_exception(), "web request completion");
            }
        }
    }
}

void WebRequest::WaitForActivity(std::chrono::milliseconds timeout) {
    std::lock_guard lock(WebRequestPump::mutex);
    if (!WebRequestPump::multi || WebRequestPump::running.empty()) return;
    // The mutex stays held during the wait, so a Send or Abort from another thread waits until
    // curl returns. A negative time-out counts as 0.
    curl_multi_poll(WebRequestPump::multi, nullptr, 0, static_cast<int>(std::max<std::int64_t>(0, timeout.count())), nullptr);
}

std::size_t WebRequest::RunningCount() {
    std::lock_guard lock(WebRequestPump::mutex);
    // Counts transfers curl is working on; a request that is done but still waits for its
    // callbacks is not included.
    return WebRequestPump::running.size();
}

}  // namespace engine
