#include "engine/storage/storage.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

fs::path Storage::ChoosePersistentDataPath(const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--data-dir" && i + 1 < args.size()) return fs::path(args[i + 1]);
        constexpr std::string_view kPrefix = "--data-dir=";
        if (arg.rfind(kPrefix, 0) == 0) return fs::path(arg.substr(kPrefix.size()));
    }
    if (const char* dir = std::getenv("LEXIBURST_DATA_DIR"); dir && *dir) return fs::path(dir);
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "lexiburst";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share" / "lexiburst";
    return fs::current_path() / "lexiburst-data";
}

void Storage::SetPersistentDataPath(const fs::path& path) { _persistentDataPath = path; }

const fs::path& Storage::PersistentDataPath() { return _persistentDataPath; }

void Storage::WriteFile(const fs::path& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw std::runtime_error("Cannot write " + path.string() + ": " + std::strerror(errno));
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            const std::string reason = std::strerror(errno);
            ::close(fd);
            throw std::runtime_error("Cannot write " + path.string() + ": " + reason);
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        const std::string reason = std::strerror(errno);
        ::close(fd);
        throw std::runtime_error("Cannot write " + path.string() + ": " + reason);
    }
    if (::close(fd) != 0) throw std::runtime_error("Cannot write " + path.string() + ": " + std::strerror(errno));
}

void Storage::WriteFileAtomic(const fs::path& path, std::string_view bytes) {
    std::error_code ec;
    if (path.has_parent_path()) {
        fs::create_directories(path.parent_path(), ec);
        if (ec) throw std::runtime_error("Cannot create folder " + path.parent_path().string() + ": " + ec.message());
    }
    // A unique temporary name, so two writers of the same target never share one.
    static std::atomic<unsigned> counter{0};
    const fs::path temp = path.string() + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    try {
        WriteFile(temp, bytes);
    } catch (...) {
        fs::remove(temp, ec);
        throw;
    }
    fs::rename(temp, path, ec);
    if (ec) {
        fs::remove(temp, ec);
        throw std::runtime_error("Cannot replace " + path.string() + ": " + ec.message());
    }
}

std::optional<std::string> Storage::ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return buffer.str();
}

}  // namespace engine
