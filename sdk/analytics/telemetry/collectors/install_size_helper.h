#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/tasks/task.h"

namespace bfn {

// Sizes of the app on the device's storage.
struct InstallSizeHelper {
    // The size of the folder the app is installed in, in KiB.
    static engine::Task<std::int64_t> GetInstallSizeKb();
    // The size of the app's data folder, in KiB.
    static engine::Task<std::int64_t> GetDownloadedContentSizeKb();

    // On Android the installed package file ("…/base.apk") lies in the
    // install folder and the persistent data folder ("…/files") in the data
    // folder; elsewhere the two folders are the install folder and the
    // persistent data folder themselves.
    static std::filesystem::path InstallDirectory();
    static std::filesystem::path DownloadedContentDirectory();

    // The bytes of the regular files under the folder, summed on a worker
    // thread. Links are never followed (a loop would never end) and what
    // cannot be read is left out. A missing folder logs its error and gives
    // 0, as does any other failure.
    static engine::Task<std::int64_t> GetDirectorySizeAsync(std::filesystem::path path);

    // The sum itself, on the calling thread.
    static std::int64_t SumDirectory(const std::filesystem::path& path);

    // Every occurrence of `part` taken out of `text`.
    static std::string RemoveAll(std::string text, const std::string& part);
};

}  // namespace bfn
