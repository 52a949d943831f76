#include "tests/sdk/core/file_downloader/truncating_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace file_downloader_test {

namespace {

void SendAll(int socket, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

// Reads until the blank line that ends the request head, within a bound.
void ReadRequestHead(int socket) {
    std::string head;
    char buffer[1024];
    while (head.find("\r\n\r\n") == std::string::npos) {
        pollfd fd{socket, POLLIN, 0};
        if (::poll(&fd, 1, 2000) <= 0) return;
        const ssize_t n = ::recv(socket, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        head.append(buffer, static_cast<std::size_t>(n));
    }
}

}  // namespace

TruncatingServer::TruncatingServer(std::size_t promisedBytes, std::size_t sentBytes)
    : _promisedBytes(promisedBytes), _sentBytes(sentBytes) {
    _listener = ::socket(AF_INET, SOCK_STREAM, 0);
    if (_listener < 0) throw std::runtime_error("cannot open a socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = 0;
    ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    socklen_t length = sizeof address;
    if (::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(_listener, 8) != 0 ||
        ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(_listener);
        throw std::runtime_error("cannot listen on 127.0.0.1");
    }
    _port = ntohs(address.sin_port);
    _thread = std::thread([this] { Serve(); });
}

TruncatingServer::~TruncatingServer() {
    _stopping = true;
    if (_thread.joinable()) _thread.join();
    ::close(_listener);
}

std::string TruncatingServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

void TruncatingServer::Serve() {
    while (!_stopping) {
        pollfd fd{_listener, POLLIN, 0};
        if (::poll(&fd, 1, 20) <= 0) continue;
        const int client = ::accept(_listener, nullptr, nullptr);
        if (client < 0) continue;
        ++_connections;
        ReadRequestHead(client);
        SendAll(client, "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                            std::to_string(_promisedBytes) + "\r\nConnection: close\r\n\r\n");
        SendAll(client, std::string(_sentBytes, 'x'));
        ::shutdown(client, SHUT_RDWR);
        ::close(client);
    }
}

}  // namespace file_downloader_test
