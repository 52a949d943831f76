/*
 * Serves avatar pictures by name or at random, loading their atlas on first demand. There are two
 * layers of cache: a file-level map shares each atlas by name between records, and every record
 * keeps its own parallel lists of sprites and cleaned names. Lookups and draws go through
 * CachedProfilePictureSprites, which fills those lists first. The mutex guards only the map, so a
 * single record must not be filled from two threads at once.
 */
#include "meta/progress/profile/profile_visual_data_model.h"

#include <map>
#include <mutex>

#include "engine/core/random.h"
#include "engine/core/reset_registry.h"
#include "engine/json/json.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_atlas.h"

namespace lexiburst {

namespace {

// Every scene reads its own copy of the visual databases; the atlas behind
// them is decoded once per run.
std::mutex atlasesMutex;
std::map<std::string, std::shared_ptr<engine::SpriteAtlas>, std::less<>> atlases;
const bool kReset = engine::ResetRegistry::Register([] {
    std::lock_guard lock(atlasesMutex);
    atlases.clear();
});

// The lock is held through the load, so a second caller for the same name waits and gets the first
// one's atlas instead of decoding it again. Whatever Load returns is kept, a null included, until
// the reset.
std::shared_ptr<engine::SpriteAtlas> LoadAtlas(const std::string& name) {
    (void)kReset;
    std::lock_guard lock(atlasesMutex);
    if (const auto it = atlases.find(name); it != atlases.end()) return it->second;
    auto atlas = engine::SpriteAtlas::Load(name);
    atlases.emplace(name, atlas);
    return atlas;
}

constexpr std::string_view kClone = "(Clone)";

}  // namespace

const engine::JsonFieldTable<ProfileVisualDataModel>& ProfileVisualDataModel::JsonFields() {
    using M = ProfileVisualDataModel;
    // The JSON key fills the name string; the atlas pointer itself is never read from JSON.
    static const auto table = engine::MakeJsonFields<M>(
        VisualDataModel::JsonFields(), engine::JsonField("profilePictureAtlas", &M::profilePictureAtlasName));
    return table;
}

std::string ProfileVisualDataModel::PictureName(const engine::Sprite* sprite) {
    if (!sprite) return {};
    std::string name = sprite->name;
    // The search resumes where the text was cut, since the rest has moved up to that place. In
    // "fox(Clone)(Clone)" both matches are found at 3, leaving "fox".
    for (std::size_t at = name.find(kClone); at != std::string::npos; at = name.find(kClone, at))
        name.erase(at, kClone.size());
    return name;
}

void ProfileVisualDataModel::LoadAtlasOnce() {
    // An atlas already set takes precedence over the name. The flag goes up before the load, so a
    // failed attempt is not repeated by this record.
    if (_atlasLoadTried || profilePictureAtlas || profilePictureAtlasName.empty()) return;
    _atlasLoadTried = true;
    profilePictureAtlas = LoadAtlas(profilePictureAtlasName);
}

// Rebuilds both lists together, which keeps index i of the names on sprite i. The old contents are
// replaced, so calling it again adds no duplicates.
void ProfileVisualDataModel::CacheProfilePictureSprites() {
    LoadAtlasOnce();
    if (!profilePictureAtlas) return;
    const auto& sprites = profilePictureAtlas->sprites();
    cachedProfilePictureSprites.assign(sprites.begin(), sprites.end());
    cachedProfilePictureNames.resize(sprites.size());
    for (std::size_t i = 0; i < sprites.size(); ++i) cachedProfilePictureNames[i] = PictureName(sprites[i].get());
}

const std::vector<std::shared_ptr<engine::Sprite>>& ProfileVisualDataModel::CachedProfilePictureSprites() {
    // Empty stands for not yet filled. An atlas without pictures is therefore walked again on each
    // call, but not loaded again.
    if (cachedProfilePictureSprites.empty()) CacheProfilePictureSprites();
    return cachedProfilePictureSprites;
}

int ProfileVisualDataModel::RandomIndex(engine::RandomGenerator* random) {
    const int count = static_cast<int>(CachedProfilePictureSprites().size());
    // An empty cache has no picture to give: no draw below index 0.
    if (count == 0) return -1;
    // The upper bound is exclusive: a count of 3 gives 0, 1 or 2, each a valid index.
    return random ? random->Range(0, count) : engine::Random::Range(0, count);
}

std::shared_ptr<engine::Sprite> ProfileVisualDataModel::GetRandomProfilePicture(engine::RandomGenerator* random) {
    // RandomIndex fills the lists before it draws, so they can be indexed directly here.
    const int index = RandomIndex(random);
    return index < 0 ? nullptr : cachedProfilePictureSprites[index];
}

std::string ProfileVisualDataModel::GetRandomProfilePictureName(engine::RandomGenerator* random) {
    // With a generator in the same state, this names the very picture GetRandomProfilePicture
    // would return.
    const int index = RandomIndex(random);
    return index < 0 ? std::string() : cachedProfilePictureNames[index];
}

std::shared_ptr<engine::Sprite> ProfileVisualDataModel::GetProfilePicture(std::string_view pictureName) {
    // Returns before the lists are touched, so an empty name never causes the atlas to load.
    if (pictureName.empty()) return nullptr;
    const auto& sprites = CachedProfilePictureSprites();
    // The first match wins if two pictures share a name. The second bound keeps the index inside
    // the names, as both lists are public and could differ in length.
    for (std::size_t i = 0; i < sprites.size() && i < cachedProfilePictureNames.size(); ++i)
        if (cachedProfilePictureNames[i] == pictureName) return sprites[i];
    return nullptr;
}

}  // namespace lexiburst
