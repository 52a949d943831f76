#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/tasks/task.h"

namespace bfn {

// Receives a transfer's progress, from 0 to 1.
using DownloadProgressCallback = std::function<void(float)>;

// Fetches files by URL into a folder on the device; a URL once fetched is
// served from there afterwards. Main thread only.
class IFileDownloader {
public:
    virtual ~IFileDownloader() = default;

    // Where the file of the URL is (or would be) kept; none for an empty URL.
    virtual std::optional<std::string> GetFilePath(std::string_view url) = 0;
    virtual bool IsDownloaded(std::string_view url) = 0;
    // The local path of the URL's file, fetched first when it is not kept
    // yet; none when it cannot be had. An empty callback means no reports.
    virtual engine::Task<std::optional<std::string>> Download(std::string url,
                                                              DownloadProgressCallback progressCallback = {}) = 0;
};

}  // namespace bfn
