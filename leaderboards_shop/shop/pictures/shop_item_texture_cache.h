#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/json_fwd.h"
#include "leaderboards_shop/shop/pictures/shop_item_picture.h"
#include "sdk/core/data/persistent_data_source.h"
#include "sdk/core/date_time/date_time_provider.h"

namespace lexiburst {

struct ShopItemTextureCacheConfig {
    int MaxTextureCount = 30;
    // In megabytes of 1,048,576 bytes.
    int MaxDiskSizeMb = 30;
    int EvictAfterDaysUnused = 30;

    ShopItemTextureCacheConfig() = default;
    ShopItemTextureCacheConfig(int maxTextureCount, int maxDiskSizeMb, int evictAfterDaysUnused)
        : MaxTextureCount(maxTextureCount), MaxDiskSizeMb(maxDiskSizeMb), EvictAfterDaysUnused(evictAfterDaysUnused) {}
};

// One stored picture. Times are UTC ticks (100 ns since 1 January of year 1).
struct ShopItemTextureCacheEntry {
    std::string Url;
    std::string FileName;
    std::int64_t FileSizeBytes = 0;
    std::int64_t LastAccessUtcTicks = 0;

    static const engine::JsonFieldTable<ShopItemTextureCacheEntry>& JsonFields();
};

struct ShopItemTextureCacheIndex {
    std::vector<ShopItemTextureCacheEntry> Entries;

    static const engine::JsonFieldTable<ShopItemTextureCacheIndex>& JsonFields();
};

class IShopItemTextureCache {
public:
    virtual ~IShopItemTextureCache() = default;
    // The picture stored for the address, from memory or from disk; none
    // when there is none.
    virtual ShopItemTexture GetShopItemTexture(const std::string& textureUrl) = 0;
    // True when the picture was stored under the address; false when the
    // address is already stored or the picture could not be written (it is
    // then kept in memory only, for this run).
    virtual bool Add(const std::string& textureUrl, ShopItemTexture texture) = 0;
};

// Shop pictures in memory and in the data folder's "Purchasing" folder, one
// PNG per address named by the address's SHA-256, with an index of when
// each was last used. Past its count or size limits it drops the pictures
// unused for longest, but only those unused for the configured days. Main
// thread only.
class ShopItemTextureCache final : public IShopItemTextureCache {
public:
    static constexpr const char* FolderName = "Purchasing";
    static constexpr const char* IndexFileName = "AssetsCacheIndex.json";

    // Creates the folder when missing and loads the index; no picture file
    // is opened yet. The date-time provider must outlive the cache.
    explicit ShopItemTextureCache(const bfn::IDateTimeProvider& dateTimeProvider);
    ShopItemTextureCache(ShopItemTextureCacheConfig config, const bfn::IDateTimeProvider& dateTimeProvider);

    ShopItemTexture GetShopItemTexture(const std::string& textureUrl) override;
    bool Add(const std::string& textureUrl, ShopItemTexture texture) override;

    // The file name an address is stored under: its lower-case SHA-256 of
    // the UTF-8 text and ".png".
    static std::string FileNameFor(const std::string& textureUrl);

    const ShopItemTextureCacheConfig& Config() const { return _config; }
    const std::filesystem::path& RootPath() const { return _rootPath; }
    std::size_t IndexedCount() const { return _index.size(); }
    std::size_t MemoryCount() const { return _memoryCache.size(); }

private:
    void LoadIndex();
    void SaveIndex();
    void Touch(const std::string& textureUrl);
    void Evict();
    ShopItemTextureCacheEntry* Find(const std::string& textureUrl);
    void Remove(const std::string& textureUrl);
    std::int64_t NowTicks() const;

    std::map<std::string, ShopItemTexture> _memoryCache;
    // In the order entries were first stored, as the index file lists them
    // and as ties in age are broken.
    std::vector<ShopItemTextureCacheEntry> _index;
    ShopItemTextureCacheConfig _config;
    const bfn::IDateTimeProvider* _dateTimeProvider;
    std::filesystem::path _rootPath;
    bfn::PersistentDataSource<ShopItemTextureCacheIndex> _indexDataSource;
};

}  // namespace lexiburst
