#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <thread>

namespace file_downloader_test {

// A server on 127.0.0.1 that promises a body of `promisedBytes`, sends only
// the first `sentBytes` of it and then closes the connection, as a server
// that dies mid-transfer would. It answers every connection that way.
class TruncatingServer {
public:
    TruncatingServer(std::size_t promisedBytes, std::size_t sentBytes);
    ~TruncatingServer();
    TruncatingServer(const TruncatingServer&) = delete;
    TruncatingServer& operator=(const TruncatingServer&) = delete;

    std::string Url(const std::string& path) const;
    int Connections() const { return _connections.load(); }

private:
    void Serve();

    std::size_t _promisedBytes;
    std::size_t _sentBytes;
    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stopping{false};
    std::atomic<int> _connections{0};
    std::thread _thread;
};

}  // namespace file_downloader_test
