/*
 * Holds one record in memory, read from its JSON file on first use and written back whole. Callers
 * get a reference to the held pointer, so they can fill or replace the record and a later Save
 * writes what they left. A registry reset empties the state, and the next access reads the file
 * again.
 */
#include "meta/levels/chapter_set_service.h"

#include <exception>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/reset_registry.h"
#include "engine/json/json.h"
#include "foundation/persistence/persistent_json_data_service.h"

namespace lexiburst {

namespace {

struct CacheState {
    // Tells "not tried yet" from "tried and found nothing", so a missing file is not opened on
    // every access.
    bool read = false;
    std::shared_ptr<ChapterSetDatModel> data;
};

CacheState& State() {
    static CacheState state;
    static const bool resetRegistered = engine::ResetRegistry::Register([] { state = CacheState{}; });
    (void)resetRegistered;
    return state;
}

PersistentJsonDataService DataService() {
    return PersistentJsonDataService(ChapterSetService::DirectoryName, ChapterSetService::FileName);
}

// Null members (a hash whose path is null among them) are left out.
void DropNulls(engine::Json& json) {
    // Works through nested objects but not arrays: {"a":null,"b":{"c":null}} becomes {"b":{}}.
    if (json.is_object()) {
        for (auto it = json.begin(); it != json.end();) {
            if (it->is_null()) {
                // The erase call returns the next member, so only the other branch advances the
                // iterator.
                it = json.erase(it);
            } else {
                DropNulls(*it);
                ++it;
            }
        }
    }
}

std::shared_ptr<ChapterSetDatModel> ReadCache() {
    const std::string text = DataService().LoadData();
    // Blank text gives no record and no log entry, unlike text that fails to parse.
    if (engine::IsBlankJsonText(text)) return nullptr;
    try {
        engine::Json json = engine::ParseJson(text);
        if (!json.is_object()) return nullptr;
        DropNulls(json);
        auto data = std::make_shared<ChapterSetDatModel>();
        engine::FromJson(json, *data);
        return data;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[ChapterSetService] The chapter set cache cannot be read: ") + e.what());
        return nullptr;
    }
}

}  // namespace

const engine::JsonFieldTable<ChapterSetDatModel>& ChapterSetDatModel::JsonFields() {
    using M = ChapterSetDatModel;
    static const auto table = engine::MakeJsonFields<M>(
        engine::JsonField("chapterSetId", &M::chapterSetId),
        engine::JsonField("levelFileHashLocations", &M::levelFileHashLocations));
    return table;
}

std::shared_ptr<ChapterSetDatModel>& ChapterSetService::CurrentChapterSetData() {
    CacheState& state = State();
    if (!state.read) {
        state.read = true;
        state.data = ReadCache();
    }
    return state.data;
}

engine::Task<> ChapterSetService::Save() {
    auto& data = CurrentChapterSetData();
    if (!data) data = std::make_shared<ChapterSetDatModel>();
    // The text is made before the wait, so changes to the record during the write do not reach the
    // file.
    std::string text = engine::ToJsonText(*data);
    auto service = std::make_shared<PersistentJsonDataService>(DirectoryName, FileName);
    co_await service->SaveDataAsync(std::move(text));
}

}  // namespace lexiburst
