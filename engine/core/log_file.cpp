#include "engine/core/log_file.h"

#include <cerrno>
#include <memory>
#include <mutex>

#include <fcntl.h>
#include <unistd.h>

namespace engine {

namespace {

class RotatingFile {
public:
    RotatingFile(std::filesystem::path file, std::uintmax_t maxBytes) : _file(std::move(file)), _maxBytes(maxBytes) {}

    std::string Start() {
        std::lock_guard lock(_mutex);
        return Rotate();
    }

    ~RotatingFile() { Close(); }

    void Write(LogLevel level, const std::string& message) {
        std::lock_guard lock(_mutex);
        if (_fd < 0) return;
        std::string line = "[" + std::string(ToString(level)) + "] " + message + "\n";
        // A single line longer than the cap is cut, so the bound holds.
        if (line.size() > _maxBytes) line = line.substr(0, static_cast<std::size_t>(_maxBytes - 1)) + "\n";
        if (_written + line.size() > _maxBytes && !Rotate().empty()) return;
        for (std::size_t done = 0; done < line.size();) {
            const ssize_t n = ::write(_fd, line.data() + done, line.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return;  // a full disk: the line is lost, the run goes on
            done += static_cast<std::size_t>(n);
        }
        _written += line.size();
    }

private:
    void Close() {
        if (_fd >= 0) ::close(_fd);
        _fd = -1;
    }

    std::string Rotate() {
        Close();
        std::error_code ec;
        // Whatever is at the name (a link too, dangling or not) is moved
        // aside, never followed.
        if (std::filesystem::symlink_status(_file, ec).type() != std::filesystem::file_type::not_found) {
            std::filesystem::rename(_file, LogFile::PreviousOf(_file), ec);
            if (ec) return "cannot keep " + _file.string() + " as the previous log: " + ec.message();
        }
        // Made new, never opened through a link planted in its place: the
        // log must not be written outside the data folder.
        _fd = ::open(_file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        _written = 0;
        if (_fd < 0) return "cannot write " + _file.string();
        return {};
    }

    std::mutex _mutex;
    std::filesystem::path _file;
    std::uintmax_t _maxBytes;
    int _fd = -1;
    std::uintmax_t _written = 0;
};

}  // namespace

std::filesystem::path LogFile::PreviousOf(const std::filesystem::path& file) {
    std::filesystem::path previous = file;
    previous += ".1";
    return previous;
}

std::string LogFile::Open(const std::filesystem::path& file, std::uintmax_t maxBytes, Log::SinkToken& token) {
    auto sink = std::make_shared<RotatingFile>(file, maxBytes < 2 ? 2 : maxBytes);
    if (std::string error = sink->Start(); !error.empty()) return error;
    token = Log::AddSink([sink](LogLevel level, const std::string& message) { sink->Write(level, message); });
    return {};
}

}  // namespace engine
