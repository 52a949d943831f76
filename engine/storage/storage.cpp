#include "engine/storage/storage.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cerrno>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <signal.h>
#include <stdio.h>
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

namespace {

// Reads errno before anything else can overwrite it.
[[noreturn]] void ThrowWithErrno(const std::string& what) {
    const int error = errno;
    throw std::runtime_error(what + ": " + std::strerror(error));
}

void WriteAll(int fd, std::string_view bytes, const fs::path& path) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowWithErrno("Cannot write " + path.string());
        }
        written += static_cast<std::size_t>(n);
    }
}

bool IsDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool ProcessRuns(std::int64_t pid) {
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return false;
    if (pid == ::getpid()) return true;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// The path of a process's program, empty when it cannot be told.
fs::path ProgramOf(const std::string& process) {
    std::error_code ec;
    fs::path program = fs::read_symlink("/proc/" + process + "/exe", ec);
    return ec ? fs::path() : program;
}

// A temporary is in flight only while a run of this program with its
// writer's id goes on, and no write of ours takes an hour. A crashed
// writer's id taken by another program, or by a later run (this one
// included), leaves the name looking alive: the program and the age tell.
bool WriterMayStillWrite(std::int64_t pid, const fs::path& temporary) {
    constexpr auto kLongestWrite = std::chrono::hours(1);
    if (!ProcessRuns(pid)) return false;
    if (pid != ::getpid()) {
        const fs::path program = ProgramOf(std::to_string(pid));
        if (program.empty() || program != ProgramOf("self")) return false;
    }
    std::error_code ec;
    const auto written = fs::last_write_time(temporary, ec);
    if (ec) return true;
    return fs::file_time_type::clock::now() - written < kLongestWrite;
}

}  // namespace

void Storage::WriteFile(const fs::path& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) ThrowWithErrno("Cannot write " + path.string());
    try {
        WriteAll(fd, bytes, path);
        if (::fsync(fd) != 0) ThrowWithErrno("Cannot write " + path.string());
    } catch (...) {
        ::close(fd);
        throw;
    }
    if (::close(fd) != 0) ThrowWithErrno("Cannot write " + path.string());
}

void Storage::RefuseNonRegularTarget(const fs::path& target) {
    std::error_code ec;
    const fs::file_status status = fs::status(target, ec);
    if (status.type() == fs::file_type::not_found || status.type() == fs::file_type::regular) return;
    if (ec) throw std::runtime_error("Cannot write " + target.string() + ": " + ec.message());
    const char* kind = status.type() == fs::file_type::directory ? "a folder" : "not a regular file";
    throw std::runtime_error("Cannot write " + target.string() + ": it is " + std::string(kind));
}

Storage::TemporaryFile Storage::CreateTemporaryBeside(const fs::path& target, FileAccess access) {
    // A unique name, so two writers of the same target never share one; a
    // name that is taken (by a link planted there, say) is skipped, never
    // opened.
    static std::atomic<unsigned> counter{0};
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        fs::path path = target.string() + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        // Made with its final mode, so the content is never readable by
        // others even for a moment (the umask may narrow it further).
        const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0644;
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0) return {fd, std::move(path)};
        if (errno != EEXIST) ThrowWithErrno("Cannot write " + path.string());
    }
    throw std::runtime_error("Cannot write " + target.string() + ": no free temporary name beside it");
}

std::string Storage::WhyNotWritable(const fs::path& folder) {
    const fs::path probe = folder / ".write-probe";
    const std::string path = probe.string() + ".tmp" + std::to_string(::getpid());
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        // Only a name clash says nothing about the folder.
        if (errno == EEXIST) return {};
        return std::strerror(errno);
    }
    ::close(fd);
    ::unlink(path.c_str());
    return {};
}

void Storage::ReplaceWithTemporary(TemporaryFile& temporary, const fs::path& target) {
    auto fail = [&](const std::string& what) {
        const int error = errno;
        if (temporary.fd >= 0) ::close(temporary.fd);
        temporary.fd = -1;
        ::unlink(temporary.path.c_str());
        throw std::runtime_error(what + ": " + std::strerror(error));
    };
    if (::fsync(temporary.fd) != 0) fail("Cannot write " + temporary.path.string());
    const int fd = std::exchange(temporary.fd, -1);
    if (::close(fd) != 0) fail("Cannot write " + temporary.path.string());
    if (::rename(temporary.path.c_str(), target.c_str()) != 0) fail("Cannot replace " + target.string());
}

void Storage::WriteFileAtomic(const fs::path& path, std::string_view bytes, FileAccess access) {
    std::error_code ec;
    if (path.has_parent_path()) {
        fs::create_directories(path.parent_path(), ec);
        if (ec) throw std::runtime_error("Cannot create folder " + path.parent_path().string() + ": " + ec.message());
    }
    RefuseNonRegularTarget(path);
    TemporaryFile temporary = CreateTemporaryBeside(path, access);
    try {
        WriteAll(temporary.fd, bytes, temporary.path);
    } catch (...) {
        ::close(temporary.fd);
        ::unlink(temporary.path.c_str());
        throw;
    }
    ReplaceWithTemporary(temporary, path);
}

std::optional<std::string> Storage::ReadFile(const fs::path& path, std::uintmax_t maxBytes) {
    try {
        return ReadRegularFile(path, maxBytes);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<std::string> Storage::ReadRegularFile(const fs::path& path, std::uintmax_t maxBytes) {
    // Opened without blocking, so a pipe (which blocks an open until a
    // writer comes) is seen for what it is before anything waits on it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return std::nullopt;
        ThrowWithErrno("Cannot read " + path.string());
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) ThrowWithErrno("Cannot read " + path.string());
    if (!S_ISREG(info.st_mode)) {
        const char* kind = S_ISDIR(info.st_mode) ? "a folder" : "not a regular file";
        throw std::runtime_error("Cannot read " + path.string() + ": it is " + kind);
    }
    const auto tooLarge = [&] {
        return std::runtime_error("Cannot read " + path.string() + ": it is larger than " + std::to_string(maxBytes) +
                                  " bytes");
    };
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) throw tooLarge();
    // The size told is only a hint (files of the kernel's own report none,
    // and a file may grow while it is read): the cap holds on what is read.
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowWithErrno("Cannot read " + path.string());
        }
        if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) throw tooLarge();
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
}

fs::path Storage::MoveAside(const fs::path& path, std::string_view suffix) {
    constexpr int kNames = 1000;
    for (int n = 0; n < kNames; ++n) {
        fs::path aside = path;
        aside += std::string(suffix);
        if (n > 0) aside += "." + std::to_string(n);
        // Never over an earlier copy: the kernel refuses a taken name.
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
        int error = errno;
        if (error == EEXIST) continue;
        if (error == EINVAL || error == ENOSYS) {
            // A file system without the flag: look first, then rename.
            std::error_code ec;
            if (fs::symlink_status(aside, ec).type() != fs::file_type::not_found) continue;
            if (::rename(path.c_str(), aside.c_str()) == 0) return aside;
            error = errno;
        }
        throw std::runtime_error("Cannot keep " + path.string() + " as " + aside.string() + ": " +
                                 std::strerror(error));
    }
    throw std::runtime_error("Cannot keep " + path.string() + " aside: every name is taken");
}

std::optional<std::int64_t> Storage::TemporaryWriterOf(const fs::path& path) {
    const std::string name = path.filename().string();
    const auto tmp = name.rfind(".tmp");
    if (tmp == std::string::npos || tmp == 0) return std::nullopt;
    const std::string_view rest = std::string_view(name).substr(tmp + 4);
    const auto dash = rest.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const std::string_view pid = rest.substr(0, dash);
    if (!IsDigits(pid) || !IsDigits(rest.substr(dash + 1)) || pid.size() > 10) return std::nullopt;
    return std::stoll(std::string(pid));
}

std::size_t Storage::RemoveStaleTemporaries(const fs::path& folder) {
    std::size_t removed = 0;
    // Folder by folder, one open at a time and without recursion, so a tree
    // of any depth is walked to its end; links are never followed, so it has
    // an end.
    std::vector<fs::path> folders{folder};
    while (!folders.empty()) {
        const fs::path current = std::move(folders.back());
        folders.pop_back();
        std::error_code ec;
        fs::directory_iterator it(current, fs::directory_options::skip_permission_denied, ec);
        for (const fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
            std::error_code typeError;
            const fs::file_status status = it->symlink_status(typeError);
            if (typeError) continue;
            if (fs::is_directory(status)) {
                folders.push_back(it->path());
                continue;
            }
            if (!fs::is_regular_file(status)) continue;
            const auto writer = TemporaryWriterOf(it->path());
            if (!writer || WriterMayStillWrite(*writer, it->path())) continue;
            std::error_code removeError;
            if (fs::remove(it->path(), removeError)) ++removed;
        }
    }
    return removed;
}

}  // namespace engine
