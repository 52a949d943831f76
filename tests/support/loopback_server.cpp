/*
 * Runs a real HTTP or HTTPS server on the loopback address and answers from routes that tests
 * script. An accept thread hands connections to a worker queue; a worker records the request,
 * picks a handler and sends its response, perhaps late, in pieces or not at all. One mutex and
 * condition variable in Impl connect workers, waiting tests and shutdown. The constructor returns
 * only after a warm-up request is fully served, and the destructor first releases held handlers,
 * then stops and joins.
 */
#include <httplib.h>

#include "tests/support/loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/text/invariant_text.h"
#include "tests/support/self_signed_certificate.h"

namespace lexiburst::test {

namespace {
constexpr const char* LoopbackHost = "127.0.0.1";
// Answered before any test sees the server, and never recorded.
constexpr const char* WarmUpPath = "/__loopback-warm-up";

// The workers that serve requests, as httplib's own pool does, but built
// here, so that ThreadSanitizer sees how jobs pass between threads.
//
// Why: httplib is a system library, built without the sanitizer. Its first
// request initialises function-local statics (a header table among them);
// later readers on other workers see them through the compiler's inlined
// guard check, which the sanitizer cannot see, and so it reported the
// concurrent requests of a test as racing on that table. A warm-up request
// served to its end before the server is handed out initialises them, and
// this queue's mutex orders every later job after it.
class OrderedTaskQueue final : public httplib::TaskQueue {
public:
    // The threads start in the constructor body, when all members are initialised; Work reads
    // members declared after _threads.
    explicit OrderedTaskQueue(std::size_t threads) {
        for (std::size_t i = 0; i < threads; ++i) _threads.emplace_back([this] { Work(); });
    }
    ~OrderedTaskQueue() override = default;

    void enqueue(std::function<void()> fn) override {
        {
            std::lock_guard lock(_mutex);
            _jobs.push_back(std::move(fn));
        }
        _changed.notify_one();
    }

    // Jobs already queued still run, because a worker leaves only once the queue is empty. The
    // joins here are needed before destruction: destroying a joinable std::thread ends the
    // program.
    void shutdown() override {
        {
            std::lock_guard lock(_mutex);
            _shutdown = true;
        }
        _changed.notify_all();
        for (auto& thread : _threads) thread.join();
    }

    // Counts jobs that have run to their end since construction, not those merely queued. Returns
    // false if the bound passes first.
    bool WaitForFinishedJobs(std::size_t count, std::chrono::milliseconds bound) {
        std::unique_lock lock(_mutex);
        return _changed.wait_for(lock, bound, [&] { return _finished >= count; });
    }

private:
    void Work() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(_mutex);
                _changed.wait(lock, [&] { return _shutdown || !_jobs.empty(); });
                // The wait ended with nothing queued, which can only mean shutdown.
                if (_jobs.empty()) return;
                job = std::move(_jobs.front());
                _jobs.pop_front();
            }
            // Runs without the lock, so a slow or held request does not keep other workers from
            // taking jobs.
            job();
            {
                std::lock_guard lock(_mutex);
                // Counted under the mutex, so whoever sees the new count also sees everything the
                // job did.
                ++_finished;
            }
            _changed.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::function<void()>> _jobs;
    std::vector<std::thread> _threads;
    std::size_t _finished = 0;
    bool _shutdown = false;
};
}

// Names are compared without regard to case, as HTTP requires. A header sent several times gives
// several values.
std::vector<std::string> RecordedRequest::HeaderValues(std::string_view name) const {
    std::vector<std::string> values;
    for (const auto& [key, value] : headers)
        if (engine::EqualsIgnoreCase(key, name)) values.push_back(value);
    return values;
}

// The first value if there are several. An absent header is nullopt, which keeps it apart from one
// sent with an empty value.
std::optional<std::string> RecordedRequest::Header(std::string_view name) const {
    auto values = HeaderValues(name);
    if (values.empty()) return std::nullopt;
    return values.front();
}

// The mutex guards queue, stopping, routes, fallback and requests, which tests and workers share.
// The condition variable serves two kinds of waiters, tests waiting for a request count and
// handlers holding back an answer, so it is signalled with notify_all. The port, the scheme and
// the certificate are set during construction and only read later.
struct LoopbackServer::Impl {
    std::unique_ptr<httplib::Server> server;
    OrderedTaskQueue* queue = nullptr;  // owned by the server
    std::string certificatePem;
    bool tls = false;
    std::thread thread;
    int port = 0;

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    bool stopping = false;
    std::map<std::pair<std::string, std::string>, Handler> routes;
    Handler fallback;
    std::vector<RecordedRequest> requests;

    void Serve(const httplib::Request& in, httplib::Response& out) {
        if (in.path == WarmUpPath) {
            out.status = 204;
            return;
        }
        RecordedRequest request;
        request.method = in.method;
        request.path = in.path;
        // Taken from the raw target, since the path comes without its query: /a?b=1 is recorded as
        // path /a and query b=1. Routes are matched by path alone.
        if (const auto q = in.target.find('?'); q != std::string::npos) request.query = in.target.substr(q + 1);
        for (const auto& [key, value] : in.headers) {
            // httplib adds these itself; they were not sent by the client.
            if (key == "REMOTE_ADDR" || key == "REMOTE_PORT" || key == "LOCAL_ADDR" || key == "LOCAL_PORT") continue;
            request.headers.emplace_back(key, value);
        }
        request.body = in.body;

        // Copied out under the lock and called after it is released, so a handler may itself
        // change routes or read the recorded requests without deadlock.
        Handler handler;
        {
            std::lock_guard lock(mutex);
            // Recorded before the answer is made, so a test can wait for a request whose response
            // is still held back.
            requests.push_back(request);
            if (const auto it = routes.find({request.method, request.path}); it != routes.end())
                handler = it->second;
            else
                handler = fallback;
        }
        changed.notify_all();

        ScriptedResponse response;
        if (handler) {
            response = handler(request);
        } else {
            response.status = 404;
            response.body = "no route for " + request.method + " " + request.path;
        }

        // Both waits also end when the server stops; otherwise the destructor would have to sit
        // out the delay, or wait forever on an answer that never comes.
        if (response.neverAnswer || response.delay.count() > 0) {
            std::unique_lock lock(mutex);
            if (response.neverAnswer) {
                changed.wait(lock, [&] { return stopping; });
            } else {
                changed.wait_for(lock, response.delay, [&] { return stopping; });
            }
            // A held request ends here with no scripted content. A merely delayed one goes on and
            // fills in its response even while stopping.
            if (stopping && response.neverAnswer) return;
        }
        out.status = response.status;
        for (const auto& [key, value] : response.headers) out.set_header(key, value);
        // A drip interval needs piecewise sending, so it implies chunked transfer even when that
        // flag is not set.
        if (response.chunked || response.dripEvery.count() > 0) {
            SendInPieces(out, response);
        } else {
            out.set_content(response.body, response.contentType.c_str());
        }
    }

    void SendInPieces(httplib::Response& out, const ScriptedResponse& response) {
        // httplib calls the provider after Serve has returned and its local response is gone, so
        // the provider shares ownership of a copy of the body.
        const auto body = std::make_shared<std::string>(response.body);
        const auto gap = response.dripEvery;
        static constexpr std::size_t kPiece = 64 * 1024;
        out.set_chunked_content_provider(response.contentType,
                                         [this, body, gap](std::size_t offset, httplib::DataSink& sink) {
            // The offset is the number of body bytes already sent. An empty body finishes at the
            // first call.
            if (offset >= body->size()) {
                sink.done();
                return true;
            }
            if (gap.count() > 0) {
                std::unique_lock lock(mutex);
                // Returning false aborts the transfer, so a slow drip cannot delay shutdown.
                if (changed.wait_for(lock, gap, [&] { return stopping; })) return false;
            }
            // With a gap, one byte at a time; without, up to 64 KiB: a body of 150000 bytes goes
            // out as 65536, 65536 and 18928.
            const std::size_t size = gap.count() > 0 ? 1 : std::min(kPiece, body->size() - offset);
            return sink.write(body->data() + offset, size);
        });
    }
};

LoopbackServer::LoopbackServer(Scheme scheme) : _impl(std::make_unique<Impl>()) {
    auto& impl = *_impl;
    if (scheme == Scheme::Https) {
        const SelfSignedCertificate certificate = MakeSelfSignedCertificate(LoopbackHost);
        impl.server = std::make_unique<httplib::SSLServer>(certificate.certificate.get(), certificate.key.get());
        impl.certificatePem = certificate.pem;
        impl.tls = true;
    } else {
        impl.server = std::make_unique<httplib::Server>();
    }
    // httplib calls this when it begins listening, on the accept thread, so the pointer is
    // published under the mutex for WarmUp to read. Capturing impl by reference works because Impl
    // lives on the heap for as long as the server object.
    impl.server->new_task_queue = [&impl] {
        // Eight requests can be in progress at once; a request that is never answered occupies a
        // worker until shutdown.
        auto* queue = new OrderedTaskQueue(8);
        std::lock_guard lock(impl.mutex);
        impl.queue = queue;
        return queue;
    };
    impl.server->set_keep_alive_max_count(1);  // one request per connection: nothing lingers at shutdown
    impl.server->set_read_timeout(std::chrono::seconds(2));
    impl.server->set_write_timeout(std::chrono::seconds(2));
    const auto serve = [&impl](const httplib::Request& in, httplib::Response& out) { impl.Serve(in, out); };
    // Every path goes to Serve, which looks up the route itself. That lets tests add or replace
    // routes while the server is running.
    impl.server->Get(".*", serve);
    impl.server->Post(".*", serve);
    impl.server->Put(".*", serve);
    impl.server->Patch(".*", serve);
    impl.server->Delete(".*", serve);
    impl.server->Options(".*", serve);
    // Binding also starts listening, so clients may connect before the
    // accept loop runs: their connections wait in the backlog.
    impl.port = impl.server->bind_to_any_port(LoopbackHost);
    if (impl.port <= 0) throw std::runtime_error("loopback server cannot bind 127.0.0.1");
    impl.thread = std::thread([&impl] { impl.server->listen_after_bind(); });
    // stop() only reaches a server whose accept loop has begun, so the
    // destructor could otherwise race it and wait forever.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!impl.server->is_running()) {
        if (std::chrono::steady_clock::now() > deadline) {
            impl.server->stop();
            impl.thread.detach();
            throw std::runtime_error("loopback server did not start");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    WarmUp();
}

// Sends one request through the whole path, accept loop, queue and worker, and throws if it is not
// completed. Serve answers it before recording, so tests still start at a request count of zero.
void LoopbackServer::WarmUp() {
    auto& impl = *_impl;
    httplib::Client client(BaseUrl());
    client.enable_server_certificate_verification(false);  // our own server, for a request that carries nothing
    client.set_connection_timeout(std::chrono::seconds(5));
    client.set_read_timeout(std::chrono::seconds(5));
    const auto answer = client.Get(WarmUpPath);
    OrderedTaskQueue* queue = nullptr;
    {
        std::lock_guard lock(impl.mutex);
        queue = impl.queue;
    }
    // The client can have its answer before the worker has finished the job, so the answer alone
    // is not enough; the finished count shows that the job passed the queue's mutex.
    if (!answer || !queue || !queue->WaitForFinishedJobs(1, std::chrono::seconds(10)))
        throw std::runtime_error("loopback server did not answer its warm-up request");
}

// The order matters: stop() leads to joining the workers, and one holding back an answer returns
// only after it has seen the stopping flag.
LoopbackServer::~LoopbackServer() {
    {
        std::lock_guard lock(_impl->mutex);
        _impl->stopping = true;
    }
    _impl->changed.notify_all();
    _impl->server->stop();
    if (_impl->thread.joinable()) _impl->thread.join();
}

int LoopbackServer::Port() const { return _impl->port; }

// Ends with the port and no slash, so paths given to Url must begin with one.
std::string LoopbackServer::BaseUrl() const {
    return std::string(_impl->tls ? "https://" : "http://") + LoopbackHost + ":" + std::to_string(_impl->port);
}

const std::string& LoopbackServer::CertificatePem() const { return _impl->certificatePem; }

std::string LoopbackServer::Url(std::string_view path) const { return BaseUrl() + std::string(path); }

// Wraps the fixed response in a handler that returns a fresh copy for each request.
void LoopbackServer::Route(std::string method, std::string path, ScriptedResponse response) {
    Route(std::move(method), std::move(path), [response](const RecordedRequest&) { return response; });
}

// The same method and path replace the earlier route. A request that has already picked its
// handler finishes with the old one.
void LoopbackServer::Route(std::string method, std::string path, Handler handler) {
    std::lock_guard lock(_impl->mutex);
    _impl->routes[{std::move(method), std::move(path)}] = std::move(handler);
}

// Used when no route matches both method and path; without it such requests get a 404 naming them.
void LoopbackServer::Fallback(Handler handler) {
    std::lock_guard lock(_impl->mutex);
    _impl->fallback = std::move(handler);
}

std::vector<RecordedRequest> LoopbackServer::Requests() const {
    std::lock_guard lock(_impl->mutex);
    return _impl->requests;
}

std::size_t LoopbackServer::RequestCount() const {
    std::lock_guard lock(_impl->mutex);
    return _impl->requests.size();
}

// Counts all requests recorded since construction, answered or not, and returns at once if there
// are already enough. False means the bound passed first.
bool LoopbackServer::WaitForRequestCount(std::size_t count, std::chrono::milliseconds bound) const {
    std::unique_lock lock(_impl->mutex);
    return _impl->changed.wait_for(lock, bound, [&] { return _impl->requests.size() >= count; });
}

int LoopbackServer::RefusedPort() {
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    if (sock < 0) throw std::runtime_error("cannot open a socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // Zero asks the kernel to choose a free port, which getsockname then reads back.
    address.sin_port = 0;
    ::inet_pton(AF_INET, LoopbackHost, &address.sin_addr);
    socklen_t length = sizeof address;
    int port = 0;
    // A port the kernel just handed out, closed again without listening:
    // nothing accepts on it, and ephemeral ports are not reused at once.
    if (::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(sock);
    // Checked after the socket is closed, so the failure path leaves no descriptor open.
    if (port == 0) throw std::runtime_error("cannot find a free loopback port");
    return port;
}

}  // namespace lexiburst::test
