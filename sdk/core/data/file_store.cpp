#include "sdk/core/data/file_store.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "engine/storage/storage.h"
#include "sdk/core/data/text_file_encoding.h"

namespace bfn::file_store {

namespace fs = std::filesystem;

bool FileExists(const fs::path& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    return !ec && fs::exists(status) && !fs::is_directory(status);
}

std::string ReadText(const fs::path& path, std::uintmax_t maxBytes) {
    auto bytes = engine::Storage::ReadRegularFile(path, maxBytes);
    if (!bytes) throw std::runtime_error("Cannot read " + path.string() + ": " + std::strerror(ENOENT));
    return DecodeTextFileBytes(*bytes);
}

bool HasDirectoryPart(const fs::path& path) {
    const std::string& text = path.native();
    if (text.empty() || text.find('\0') != std::string::npos) return false;
    const fs::path parent = path.parent_path();
    return !parent.empty() && parent != path && path.has_filename();
}

fs::path TempPathOf(const fs::path& path) { return fs::path(path.native() + ".temp"); }

void WriteThroughTemp(const fs::path& path, std::string_view bytes, engine::FileAccess access) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (ec) throw std::runtime_error("Cannot create folder " + path.parent_path().string() + ": " + ec.message());

    // Renamed into place like the target, so that a link planted under the
    // ".temp" name is replaced, never written through.
    engine::Storage::WriteFileAtomic(TempPathOf(path), bytes, access);

    // The target is replaced by a rename of its own private copy rather than
    // by copying ".temp" over it, so a crash mid-copy cannot tear it.
    engine::Storage::WriteFileAtomic(path, bytes, access);
}

void DeleteIfExists(const fs::path& path) {
    std::error_code ec;
    if (!FileExists(path)) return;
    fs::remove(path, ec);
    if (ec) throw std::runtime_error("Cannot delete " + path.string() + ": " + ec.message());
}

}  // namespace bfn::file_store
