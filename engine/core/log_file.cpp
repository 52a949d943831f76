#include "engine/core/log_file.h"

#include <fstream>
#include <memory>
#include <mutex>

namespace engine {

namespace {

class RotatingFile {
public:
    RotatingFile(std::filesystem::path file, std::uintmax_t maxBytes) : _file(std::move(file)), _maxBytes(maxBytes) {}

    std::string Start() {
        std::lock_guard lock(_mutex);
        return Rotate();
    }

    void Write(LogLevel level, const std::string& message) {
        std::lock_guard lock(_mutex);
        if (!_out.is_open()) return;
        std::string line = "[" + std::string(ToString(level)) + "] " + message + "\n";
        // A single line longer than the cap is cut, so the bound holds.
        if (line.size() > _maxBytes) line = line.substr(0, static_cast<std::size_t>(_maxBytes - 1)) + "\n";
        if (_written + line.size() > _maxBytes && !Rotate().empty()) return;
        _out << line;
        _out.flush();
        _written += line.size();
    }

private:
    std::string Rotate() {
        _out.close();
        std::error_code ec;
        if (std::filesystem::exists(_file, ec)) {
            std::filesystem::rename(_file, LogFile::PreviousOf(_file), ec);
            if (ec) return "cannot keep " + _file.string() + " as the previous log: " + ec.message();
        }
        _out.open(_file, std::ios::binary | std::ios::trunc);
        _written = 0;
        if (!_out) return "cannot write " + _file.string();
        return {};
    }

    std::mutex _mutex;
    std::filesystem::path _file;
    std::uintmax_t _maxBytes;
    std::ofstream _out;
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
