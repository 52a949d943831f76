/*
 * Finds the app's install and data folders and adds up the sizes of the files below them. The
 * folder walk runs on a worker thread while the calling coroutine waits. Failures are logged and
 * come back as 0, which callers cannot tell from an empty folder.
 */
#include "sdk/analytics/telemetry/collectors/install_size_helper.h"

#include <exception>
#include <system_error>
#include <vector>

#include "engine/core/application.h"
#include "engine/platform/platform_info.h"
#include "engine/storage/storage.h"
#include "engine/tasks/run_on_worker.h"
#include "sdk/analytics/telemetry/logger_helper.h"

namespace bfn {

namespace fs = std::filesystem;

namespace {

bool OnAndroid() { return engine::Application::platform == engine::RuntimePlatform::Android; }

}  // namespace

std::string InstallSizeHelper::RemoveAll(std::string text, const std::string& part) {
    // An empty part is found at every position and erases nothing, so the loop would not end.
    if (part.empty()) return text;
    // The search resumes at the cut and does not look back: removing "ab" from "aabb" leaves "ab".
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
    return text;
}

fs::path InstallSizeHelper::InstallDirectory() {
    const fs::path folder = engine::PlatformInfo::InstallFolder();
    if (!OnAndroid()) return folder;
    // Android names the package file itself; without its last part, "/data/app/x/base.apk" becomes
    // the folder "/data/app/x", which can be walked.
    return RemoveAll(folder.string(), "/base.apk");
}

fs::path InstallSizeHelper::DownloadedContentDirectory() {
    const fs::path folder = engine::Storage::PersistentDataPath();
    if (!OnAndroid()) return folder;
    // Goes up from the files folder to its parent, so "/data/x/files" becomes "/data/x" and the
    // folders beside it count too.
    return RemoveAll(folder.string(), "/files");
}

engine::Task<std::int64_t> InstallSizeHelper::GetInstallSizeKb() {
    engine::Task<std::int64_t> size = GetDirectorySizeAsync(InstallDirectory());
    const std::int64_t bytes = co_await size;
    // Whole units of 1024 bytes, rounded down: 2047 bytes give 1.
    co_return bytes >> 10;
}

engine::Task<std::int64_t> InstallSizeHelper::GetDownloadedContentSizeKb() {
    engine::Task<std::int64_t> size = GetDirectorySizeAsync(DownloadedContentDirectory());
    const std::int64_t bytes = co_await size;
    co_return bytes >> 10;
}

// The path is taken by value because a coroutine's frame keeps its own copy; a reference could
// dangle once the caller's temporary is gone.
engine::Task<std::int64_t> InstallSizeHelper::GetDirectorySizeAsync(fs::path path) {
    // Kept for the messages, since the path itself is moved into the work.
    const std::string name = path.string();
    std::error_code error;
    if (!fs::is_directory(path, error)) {
        LoggerHelper::LogError("GetDirectorySize: Path " + name + " not found");
        co_return 0;
    }
    // The work and its task are named, not temporaries of the await: the
    // compiler's coroutines mishandle temporaries there.
    auto sum = [folder = std::move(path)] { return SumDirectory(folder); };
    std::int64_t bytes = 0;
    std::string failure;
    try {
        engine::Task<std::int64_t> work = engine::RunOnWorker(std::move(sum));
        bytes = co_await work;
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (failure.empty()) co_return bytes;
    LoggerHelper::LogError("GetDirectorySize: Error resolving " + name + ": " + failure);
    co_return 0;
}

// Folders still to be read wait in a list instead of on the call stack, so deep nesting costs no
// recursion. The sum is of file lengths, not of the disk blocks they take.
std::int64_t InstallSizeHelper::SumDirectory(const fs::path& path) {
    std::int64_t total = 0;
    std::vector<fs::path> pending{path};
    while (!pending.empty()) {
        const fs::path folder = std::move(pending.back());
        pending.pop_back();
        std::error_code error;
        fs::directory_iterator it(folder, error);
        // A folder that cannot be listed (or stops listing) adds what was read of it.
        for (const fs::directory_iterator end; !error && it != end; it.increment(error)) {
            std::error_code entryError;
            // Does not follow links, so a link is neither counted nor entered, and a link back to
            // a parent folder cannot make the walk endless.
            const fs::file_status status = it->symlink_status(entryError);
            // An entry that cannot be examined, for example one deleted meanwhile, is skipped and
            // the walk goes on.
            if (entryError) continue;
            if (fs::is_regular_file(status)) {
                const std::uintmax_t size = it->file_size(entryError);
                // On failure file_size returns the largest unsigned value, which the cast would
                // turn into -1.
                if (!entryError) total += static_cast<std::int64_t>(size);
            } else if (fs::is_directory(status)) {
                pending.push_back(it->path());
            }
        }
    }
    return total;
}

}  // namespace bfn
