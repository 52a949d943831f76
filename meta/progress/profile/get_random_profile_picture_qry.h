#pragma once

#include <memory>
#include <string>

namespace engine {
class RandomGenerator;
class Sprite;
}  // namespace engine

namespace lexiburst {

struct ProfileVisualDataModel;

// A random avatar from the profile's visual record: none (an empty name)
// when the record is missing or has no picture. Without a generator the
// engine's shared one draws.
struct GetRandomProfilePictureQry {
    static std::shared_ptr<engine::Sprite> ExecuteSprite(engine::RandomGenerator* random = nullptr);
    static std::string ExecuteName(engine::RandomGenerator* random = nullptr);
};

// The profile's visual record of the scene, or none.
struct GetProfileVisualDataQry {
    static std::shared_ptr<ProfileVisualDataModel> Execute();
};

}  // namespace lexiburst
