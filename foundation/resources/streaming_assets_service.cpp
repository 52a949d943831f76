#include "foundation/resources/streaming_assets_service.h"

#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/resources/resources.h"
#include "engine/storage/storage.h"
#include "engine/tasks/run_on_worker.h"
#include "foundation/resources/file_not_found_exception.h"

namespace lexiburst {

namespace fs = std::filesystem;

namespace {

void RefuseEscape(const fs::path& part, std::string_view what) {
    bool unsafe = part.is_absolute();
    for (const auto& segment : part) unsafe = unsafe || segment == "..";
    if (unsafe) {
        throw std::invalid_argument("Refused " + std::string(what) + " \"" + part.string() +
                                    "\": it must stay inside the persistent data folder");
    }
}

}  // namespace

engine::Task<> StreamingAssetsService::CopyFromResourcesToPersistentData(std::string resourcePath,
                                                                         std::string persistentDataDir,
                                                                         std::string persistentDataFileName) {
    RefuseEscape(persistentDataDir, "folder");
    RefuseEscape(persistentDataFileName, "file name");
    const fs::path folder = engine::Storage::PersistentDataPath() / persistentDataDir;
    fs::create_directories(folder);
    const fs::path target = folder / persistentDataFileName;

    auto bytes = engine::Resources::LoadBytes(resourcePath);
    if (!bytes) throw FileNotFoundException("Resources/" + resourcePath + " not found");
    std::string content(bytes->begin(), bytes->end());
    bytes.reset();

    // Built apart from the await: GCC 12 mishandles a lambda with
    // init-captures made inside a co_await operand (it frees the captured
    // string from a wrong address).
    auto write = [target, content = std::move(content)] { engine::Storage::WriteFileAtomic(target, content); };
    engine::Task<> written = engine::RunOnWorker(std::move(write));
    co_await written;
}

}  // namespace lexiburst
