#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/resources/resources.h"
#include "foundation/persistence/persistent_json_data_service.h"

namespace lexiburst {

// One config record kept on the device: every record accepted online goes
// to the owner's callback and is written to the file, and offline the last
// written copy is used, else the default packaged under
// "_ProjectResources/OfflineData". Main thread only.
template <typename T>
class PersistentConfigService : public PersistentJsonDataService {
public:
    using ConfigCallback = std::function<void(std::shared_ptr<T>)>;

    static constexpr const char* OfflineDataFolder = "_ProjectResources/OfflineData";

    PersistentConfigService(std::string dirName, std::string fileName, std::string offlineResourcesPath,
                            ConfigCallback configSet, ConfigCallback configModified = nullptr)
        : PersistentJsonDataService(std::move(dirName), std::move(fileName)),
          offlineResourcesPath(std::move(offlineResourcesPath)),
          configSet(std::move(configSet)),
          configModified(std::move(configModified)) {}

    // Hands the record on, then writes it in the background; none falls back
    // as UseOfflineConfig does.
    void SetConfig(std::shared_ptr<T> config) {
        if (!config) {
            UseOfflineConfig();
            return;
        }
        if (configSet) configSet(config);
        std::string text;
        try {
            text = engine::ToJsonText(*config, kSaveProfile);
        } catch (const std::exception& e) {
            engine::Log::Error("[PersistentConfigService][SetConfig] -> Cannot write " + FilePath().string() + ": " +
                               e.what());
            return;
        }
        if (!text.empty()) SaveDataAsync(std::move(text)).Forget();
    }

    // The stored copy, else the packaged default, goes to the owner's
    // callback; nothing is written. A stored copy that cannot be read as the
    // record is skipped with an error, so a damaged file never keeps the
    // packaged default out, and kept aside as the saves are ("<file>.corrupt"),
    // so the next record written does not replace it unseen.
    void UseOfflineConfig() {
        std::shared_ptr<T> config;
        try {
            const std::string stored = LoadDataOrThrow();
            if (!engine::IsBlankJsonText(stored)) config = Parse(stored);
        } catch (const std::exception& e) {
            std::string kept;
            try {
                kept = "; kept as " + KeepAsCorrupt().filename().string();
            } catch (const std::exception& moveError) {
                kept = "; not kept aside: " + std::string(moveError.what());
            }
            engine::Log::Error("[PersistentConfigService][UseOfflineConfig] -> The stored config " +
                               FilePath().string() + " is not valid, using the packaged default: " + e.what() + kept);
        }
        if (!config) config = LoadPackagedDefault();
        if (config && configSet) configSet(config);
    }

    const std::string& OfflineResourcesPath() const { return offlineResourcesPath; }
    std::string OfflineResourceName() const { return std::string(OfflineDataFolder) + "/" + offlineResourcesPath; }
    // For the owner: the service itself never calls it.
    const ConfigCallback& ConfigModified() const { return configModified; }

private:
    // What the save files of config records look like: one line, nulls
    // written, no type names.
    static constexpr engine::JsonWriterProfile kSaveProfile{true, false, -1};

    // None for JSON null; throws engine::JsonError.
    static std::shared_ptr<T> Parse(const std::string& text) {
        auto config = std::make_shared<T>();
        if (!engine::FromJsonText(text, *config)) return nullptr;
        return config;
    }

    std::shared_ptr<T> LoadPackagedDefault() const {
        const std::string name = OfflineResourceName();
        try {
            const std::optional<std::string> text = engine::Resources::LoadText(name);
            if (!text || engine::IsBlankJsonText(*text)) return nullptr;
            return Parse(*text);
        } catch (const std::exception& e) {
            engine::Log::Error("[PersistentConfigService][UseOfflineConfig] -> The packaged config " + name +
                               " is not valid: " + e.what());
            return nullptr;
        }
    }

    std::string offlineResourcesPath;
    ConfigCallback configSet;
    ConfigCallback configModified;
};

}  // namespace lexiburst
