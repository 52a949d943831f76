/*
 * Gives a reader a real file holding a packaged resource, copying it into the persistent data
 * folder when needed. The caller's names are checked and the resource looked up first; the file
 * work then runs on a worker through ProvideCopy, which compares the target with the packaged
 * bytes, writes only on a difference and falls back to the packaged path if writing fails. The
 * path the task returns may therefore lie outside the persistent folder.
 */
#include "foundation/resources/streaming_assets_service.h"

#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "engine/crypto/sha256.h"
#include "engine/resources/resources.h"
#include "engine/storage/storage.h"
#include "engine/tasks/run_on_worker.h"
#include "foundation/resources/file_not_found_exception.h"

namespace lexiburst {

namespace fs = std::filesystem;

namespace {

void RefuseEscape(const fs::path& part, std::string_view what) {
    bool unsafe = part.is_absolute();
    // Whole segments are compared, so "a..b" passes while "a/../b" is refused even though it would
    // stay inside.
    for (const auto& segment : part) unsafe = unsafe || segment == "..";
    if (unsafe) {
        throw std::invalid_argument("Refused " + std::string(what) + " \"" + part.string() +
                                    "\": it must stay inside the persistent data folder");
    }
}

bool HoldsTheSameBytes(const fs::path& copy, const std::string& packaged) {
    std::error_code ec;
    // The error code overload reports a missing target as false instead of throwing, which leads
    // to a fresh copy.
    if (!fs::is_regular_file(copy, ec)) return false;
    const auto size = fs::file_size(copy, ec);
    // Comparing sizes first spares reading and hashing a copy that already differs.
    if (ec || size != packaged.size()) return false;
    const auto existing = engine::Storage::ReadFile(copy);
    return existing && engine::Sha256(*existing) == engine::Sha256(packaged);
}

// Worker-thread work: reads both files, writes at most one.
fs::path ProvideCopy(const fs::path& packaged, const fs::path& target) {
    const auto bytes = engine::Storage::ReadFile(packaged);
    if (!bytes) throw std::runtime_error("Cannot read the packaged file " + packaged.string());
    if (HoldsTheSameBytes(target, *bytes)) return target;
    try {
        engine::Storage::WriteFileAtomic(target, *bytes);
        return target;
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("[StreamingAssetsService] ") + e.what() + "; reading " + packaged.string() +
                             " in its place");
        return packaged;
    }
}

}  // namespace

engine::Task<fs::path> StreamingAssetsService::CopyFromResourcesToPersistentData(std::string resourcePath,
                                                                                 std::string persistentDataDir,
                                                                                 std::string persistentDataFileName) {
    // Must come before the join below, where an absolute right-hand path would replace the
    // persistent folder instead of extending it.
    RefuseEscape(persistentDataDir, "folder");
    RefuseEscape(persistentDataFileName, "file name");
    const fs::path target = engine::Storage::PersistentDataPath() / persistentDataDir / persistentDataFileName;
    const auto packaged = engine::Resources::Find(resourcePath);
    if (!packaged) throw FileNotFoundException("Resources/" + resourcePath + " not found");

    // Built apart from the await: GCC 12 mishandles a lambda with
    // init-captures made inside a co_await operand (it frees the captured
    // string from a wrong address).
    auto provide = [target, packaged = *packaged] { return ProvideCopy(packaged, target); };
    engine::Task<fs::path> provided = engine::RunOnWorker(std::move(provide));
    co_return co_await provided;
}

}  // namespace lexiburst
