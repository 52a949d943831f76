/*
 * Keeps pictures in a memory map backed by PNG files, with a saved index that says which files
 * exist and when each was last used. A lookup tries the map, then the index and its file, and
 * drops an entry whose file is missing or unreadable so that the picture can be added again.
 * Adding writes the file first, then the index, then evicts. The map may hold pictures the index
 * does not know, namely those that could not be written.
 */
#include "leaderboards_shop/shop/pictures/shop_item_texture_cache.h"

#include <algorithm>
#include <exception>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "engine/crypto/sha256.h"
#include "engine/json/json_fields.h"
#include "engine/media/png_encoder.h"
#include "engine/storage/storage.h"
#include "engine/text/date_time.h"
#include "sdk/core/serialization/sdk_json_field.h"

namespace lexiburst {

namespace {

constexpr std::int64_t kBytesPerMb = 1'048'576;
constexpr std::string_view kLogTag = "[ShopItemTextureCache] ";

std::string IndexPath() { return std::string(ShopItemTextureCache::FolderName) + "/" + ShopItemTextureCache::IndexFileName; }

}  // namespace

const engine::JsonFieldTable<ShopItemTextureCacheEntry>& ShopItemTextureCacheEntry::JsonFields() {
    // Built on the first call and shared afterwards, so the returned reference stays valid.
    static const auto table = engine::MakeJsonFields<ShopItemTextureCacheEntry>(
        BFN_JSON_FIELD(ShopItemTextureCacheEntry, Url), BFN_JSON_FIELD(ShopItemTextureCacheEntry, FileName),
        BFN_JSON_FIELD(ShopItemTextureCacheEntry, FileSizeBytes), BFN_JSON_FIELD(ShopItemTextureCacheEntry, LastAccessUtcTicks));
    return table;
}

const engine::JsonFieldTable<ShopItemTextureCacheIndex>& ShopItemTextureCacheIndex::JsonFields() {
    static const auto table =
        engine::MakeJsonFields<ShopItemTextureCacheIndex>(BFN_JSON_FIELD(ShopItemTextureCacheIndex, Entries));
    return table;
}

ShopItemTextureCache::ShopItemTextureCache(const bfn::IDateTimeProvider& dateTimeProvider)
    : ShopItemTextureCache(ShopItemTextureCacheConfig(), dateTimeProvider) {}

ShopItemTextureCache::ShopItemTextureCache(ShopItemTextureCacheConfig config, const bfn::IDateTimeProvider& dateTimeProvider)
    : _config(config),
      _dateTimeProvider(&dateTimeProvider),
      _rootPath(engine::Storage::PersistentDataPath() / FolderName),
      _indexDataSource(IndexPath(), std::make_shared<ShopItemTextureCacheIndex>()) {
    // Without the folder (a data folder that cannot be written, which the
    // app has said already) every picture is kept in memory only, and Add
    // says so for each.
    std::error_code ec;
    // The error code form does not throw, so a failure here still leaves a working cache. The
    // folder comes before the index is loaded.
    std::filesystem::create_directories(_rootPath, ec);
    LoadIndex();
}

// A digest has no slashes or other characters a file name cannot hold, and a fixed length however
// long the address is: 64 hex digits plus the extension.
std::string ShopItemTextureCache::FileNameFor(const std::string& textureUrl) { return engine::Sha256Hex(textureUrl) + ".png"; }

void ShopItemTextureCache::LoadIndex() {
    const auto stored = _indexDataSource.Load().Result;
    // Cleared before the check, so a failed load leaves an empty index.
    _index.clear();
    if (!stored) return;
    for (const auto& entry : stored->Entries) {
        // The name comes from a file anyone could edit: only the digest of
        // the entry's own address is a name this cache made, so nothing
        // else (a path, "..") is ever opened or deleted.
        if (entry.Url.empty() || entry.FileName != FileNameFor(entry.Url)) {
            engine::Log::Warning(std::string(kLogTag) + "Dropped an index entry whose file name is not its address's digest: \"" +
                                 entry.FileName + "\"");
            continue;
        }
        // For an address listed twice the later entry wins but keeps the earlier place, so the
        // index holds one entry per address, as Find and Add expect.
        if (ShopItemTextureCacheEntry* existing = Find(entry.Url)) {
            *existing = entry;
        } else {
            _index.push_back(entry);
        }
    }
}

void ShopItemTextureCache::SaveIndex() {
    // The source gets its own copy, so later changes to the index do not reach the object handed
    // over.
    auto index = std::make_shared<ShopItemTextureCacheIndex>();
    index->Entries = _index;
    // A failing save is logged by the source; the index in memory serves on.
    _indexDataSource.Save(std::move(index));
}

std::int64_t ShopItemTextureCache::NowTicks() const { return _dateTimeProvider->UtcNow().TicksValue(); }

// The pointer goes into the vector: adding or removing an entry can invalidate it, so use it
// before either.
ShopItemTextureCacheEntry* ShopItemTextureCache::Find(const std::string& textureUrl) {
    const auto it = std::find_if(_index.begin(), _index.end(), [&](const auto& entry) { return entry.Url == textureUrl; });
    return it == _index.end() ? nullptr : &*it;
}

void ShopItemTextureCache::Remove(const std::string& textureUrl) {
    std::erase_if(_index, [&](const auto& entry) { return entry.Url == textureUrl; });
}

void ShopItemTextureCache::Touch(const std::string& textureUrl) {
    ShopItemTextureCacheEntry* entry = Find(textureUrl);
    // A picture kept in memory only has no entry, so there is no time to record and nothing to
    // save.
    if (!entry) return;
    entry->LastAccessUtcTicks = NowTicks();
    SaveIndex();
}

ShopItemTexture ShopItemTextureCache::GetShopItemTexture(const std::string& textureUrl) {
    // A hit in memory still updates the time of use; otherwise a picture shown daily would look
    // unused on disk and be evicted first.
    if (const auto it = _memoryCache.find(textureUrl); it != _memoryCache.end()) {
        ShopItemTexture texture = it->second;
        Touch(textureUrl);
        return texture;
    }
    const ShopItemTextureCacheEntry* entry = Find(textureUrl);
    if (!entry) return nullptr;
    const std::filesystem::path path = _rootPath / entry->FileName;
    std::error_code ec;
    // An error while checking also reads as missing. The path was built beforehand because
    // removing the entry invalidates the pointer to it.
    if (!std::filesystem::exists(path, ec)) {
        // The index file is rewritten by the next save.
        Remove(textureUrl);
        return nullptr;
    }
    std::string error;
    ShopItemTexture texture;
    // Reading may throw, while decoding reports through the string. Both failures, and a file that
    // vanished since the check, end in the same branch below.
    try {
        const auto bytes = engine::Storage::ReadRegularFile(path, ShopItemPictureLimits::MaxBytes);
        if (bytes) texture = DecodeShopItemPicture(std::vector<unsigned char>(bytes->begin(), bytes->end()), error);
        else error = "the file is gone";
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (!texture) {
        // A damaged file is dropped like a missing one, so the picture is
        // downloaded again rather than the shop failing.
        engine::Log::Warning(std::string(kLogTag) + "Dropped the unreadable picture " + path.string() + " of " + textureUrl +
                             ": " + error);
        std::filesystem::remove(path, ec);
        Remove(textureUrl);
        return nullptr;
    }
    _memoryCache[textureUrl] = texture;
    Touch(textureUrl);
    return texture;
}

bool ShopItemTextureCache::Add(const std::string& textureUrl, ShopItemTexture texture) {
    // An indexed address is refused without touching its file. One held in memory only passes,
    // which is what lets a later call try the disk again.
    if (textureUrl.empty() || !texture || Find(textureUrl)) return false;
    const std::string fileName = FileNameFor(textureUrl);
    std::int64_t size = 0;
    try {
        const auto png = engine::EncodeToPng(*texture);
        // The file is written before its entry, so an interrupted run leaves at worst a file
        // without an entry, not an entry naming a picture that was not written.
        engine::Storage::WriteFileAtomic(_rootPath / fileName,
                                         std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
        size = static_cast<std::int64_t>(png.size());
    } catch (const std::exception& e) {
        // The picture still shows this run; a later Add tries the disk again.
        engine::Log::Warning(std::string(kLogTag) + "Cannot store the picture of " + textureUrl + ", kept in memory only: " +
                             e.what());
        // No entry is made, so the picture counts towards neither limit.
        _memoryCache[textureUrl] = std::move(texture);
        return false;
    }
    _index.push_back(ShopItemTextureCacheEntry{textureUrl, fileName, size, NowTicks()});
    _memoryCache[textureUrl] = std::move(texture);
    SaveIndex();
    Evict();
    return true;
}

void ShopItemTextureCache::Evict() {
    // The default limit is 30 x 1,048,576 = 31,457,280 bytes.
    const std::int64_t limitBytes = static_cast<std::int64_t>(_config.MaxDiskSizeMb) * kBytesPerMb;
    const auto maxCount = static_cast<std::int64_t>(_config.MaxTextureCount);
    std::int64_t totalBytes = 0;
    for (const auto& entry : _index) totalBytes += entry.FileSizeBytes;
    // Captures by reference, so it sees the index and the total shrink as the loop below removes
    // entries. Exactly 30 pictures is still within a limit of 30.
    const auto withinLimits = [&] { return static_cast<std::int64_t>(_index.size()) <= maxCount && totalBytes <= limitBytes; };
    if (withinLimits()) return;

    // Whole megabytes, rounded down: 31,457,281 bytes are logged as 30Mb.
    engine::Log::Warning("Texture cache eviction triggered. Count=" + std::to_string(_index.size()) +
                         ", Size=" + std::to_string(totalBytes / kBytesPerMb) + "Mb");

    // Kept within what a date can hold, so the cut-off never wraps.
    const std::int64_t maxDays = engine::DateTime::MaxTicks / engine::DateTime::TicksPerDay;
    // A negative setting counts as 0 days.
    const std::int64_t days = std::clamp<std::int64_t>(_config.EvictAfterDaysUnused, 0, maxDays);
    const std::int64_t cutoff = NowTicks() - days * engine::DateTime::TicksPerDay;

    // Copies, because removing an entry shifts the index that is being walked. Recently used
    // pictures are not candidates, so the cache can stay over its limits: 31 pictures all used
    // this week remain 31.
    std::vector<ShopItemTextureCacheEntry> candidates;
    for (const auto& entry : _index)
        if (entry.LastAccessUtcTicks < cutoff) candidates.push_back(entry);
    // Oldest first; stable, so equal times keep the index order.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a.LastAccessUtcTicks < b.LastAccessUtcTicks; });

    for (const auto& candidate : candidates) {
        // Checked before each removal, so no more goes than is needed. With 32 pictures, a limit
        // of 30 and five old ones, two go if the bytes then fit.
        if (withinLimits()) break;
        std::error_code ec;
        std::filesystem::remove(_rootPath / candidate.FileName, ec);
        Remove(candidate.Url);
        // Only the cache's hold goes: a card still showing the picture keeps it.
        _memoryCache.erase(candidate.Url);
        totalBytes -= candidate.FileSizeBytes;
    }
    // Saved once, after the files are gone. An entry left behind by an interruption names a
    // missing file, and the next lookup drops it.
    SaveIndex();
}

}  // namespace lexiburst
