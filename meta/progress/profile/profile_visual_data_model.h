#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "presentation/visual_data/visual_data_model.h"

namespace engine {
class RandomGenerator;
class Sprite;
class SpriteAtlas;
}  // namespace engine

namespace lexiburst {

// The avatar pictures, for the player and for the leaderboards' bots. The
// atlas is authored by its resource name ("Sprites/profile") and read when
// the pictures are first wanted, once per run: reading the databases decodes
// no image.
struct ProfileVisualDataModel : VisualDataModel {
    std::shared_ptr<engine::SpriteAtlas> profilePictureAtlas;
    // As authored under "profilePictureAtlas"; empty for none.
    std::string profilePictureAtlasName;

    // Filled from the atlas on first use; never saved. Index i of the names
    // is the name of sprite i, without "(Clone)".
    std::vector<std::shared_ptr<engine::Sprite>> cachedProfilePictureSprites;
    std::vector<std::string> cachedProfilePictureNames;

    // The pictures, cached first when the cache is empty.
    const std::vector<std::shared_ptr<engine::Sprite>>& CachedProfilePictureSprites();
    // Uniform over the pictures, from `random` or else the engine's shared
    // generator; none when there is no picture.
    std::shared_ptr<engine::Sprite> GetRandomProfilePicture(engine::RandomGenerator* random = nullptr);
    std::string GetRandomProfilePictureName(engine::RandomGenerator* random = nullptr);
    // The picture saved under this name, the way the names are kept (without
    // "(Clone)"); none for an empty or unknown name.
    std::shared_ptr<engine::Sprite> GetProfilePicture(std::string_view pictureName);
    // Nothing without an atlas (one that cannot be read counts as none).
    void CacheProfilePictureSprites();

    // A sprite's name as pictures are named: without "(Clone)", wherever it stands.
    static std::string PictureName(const engine::Sprite* sprite);

    static const engine::JsonFieldTable<ProfileVisualDataModel>& JsonFields();

private:
    // -1 for no picture.
    int RandomIndex(engine::RandomGenerator* random);
    void LoadAtlasOnce();

    bool _atlasLoadTried = false;
};

}  // namespace lexiburst
