#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/core/type_name.h"
#include "sdk/core/logging/logger_factory.h"
#include "sdk/liveops/core/live_ops_json.h"
#include "sdk/liveops/core/live_ops_logging.h"

namespace bfn::liveops {

template <typename T>
class IDataCache {
public:
    virtual ~IDataCache() = default;
    virtual std::shared_ptr<T> LoadData() = 0;
    virtual void CacheData(std::shared_ptr<T> data) = 0;
};

// One live-ops record kept in one JSON file, so the last server answer
// stands in when the server cannot be reached. Nothing fails to the
// caller: a missing or unreadable file reads as none, a failed write keeps
// the old file.
template <typename T>
class FileDataCache final : public IDataCache<T> {
public:
    FileDataCache(std::shared_ptr<ILoggerFactory> loggerFactory, std::filesystem::path fileCachePath)
        : _loggerFactory(std::move(loggerFactory)),
          _logger(LiveOpsLoggerFactoryExtensions::GetFilesLogger(*_loggerFactory)),
          _fileCachePath(std::move(fileCachePath)) {}

    std::shared_ptr<T> LoadData() override {
        auto data = JSON::DeserializeFromFile<std::shared_ptr<T>>(_fileCachePath, *_loggerFactory, nullptr);
        if (const ILogHandler* info = _logger->Info())
            info->Log("Load data from cache " + TextForm(data) + " to " + _fileCachePath.string() + ".");
        return data;
    }

    void CacheData(std::shared_ptr<T> data) override {
        if (const ILogHandler* info = _logger->Info())
            info->Log("Cache data " + TextForm(data) + " to " + _fileCachePath.string() + ".");
        JSON::SerializeToFile(_fileCachePath, data, *_loggerFactory);
    }

private:
    // The record's kind, not its content: a cached answer may hold signed
    // tokens that no log should carry.
    static std::string TextForm(const std::shared_ptr<T>& data) { return data ? engine::TypeName(typeid(T)) : std::string(); }

    std::shared_ptr<ILoggerFactory> _loggerFactory;
    std::shared_ptr<ILogger<>> _logger;
    std::filesystem::path _fileCachePath;
};

}  // namespace bfn::liveops
