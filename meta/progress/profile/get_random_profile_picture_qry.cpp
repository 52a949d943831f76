/*
 * Finds the profile's visual record by its database and record keys, and asks it for a random
 * avatar, either as a sprite or as a name. The record is looked up on each call.
 */
#include "meta/progress/profile/get_random_profile_picture_qry.h"

#include "meta/progress/profile/profile_constants.h"
#include "meta/progress/profile/profile_visual_data_model.h"
#include "presentation/visual_data/visual_data_queries.h"

namespace lexiburst {

std::shared_ptr<ProfileVisualDataModel> GetProfileVisualDataQry::Execute() {
    return GetVisualDataQry::Execute<ProfileVisualDataModel>(ProfileConstants::VisualDatabaseKey,
                                                             ProfileConstants::ProfileVisualDataKey);
}

std::shared_ptr<engine::Sprite> GetRandomProfilePictureQry::ExecuteSprite(engine::RandomGenerator* random) {
    const auto visual = GetProfileVisualDataQry::Execute();
    return visual ? visual->GetRandomProfilePicture(random) : nullptr;
}

// A draw of its own: a name from here and a sprite from ExecuteSprite need not belong to the same
// picture.
std::string GetRandomProfilePictureQry::ExecuteName(engine::RandomGenerator* random) {
    const auto visual = GetProfileVisualDataQry::Execute();
    return visual ? visual->GetRandomProfilePictureName(random) : std::string();
}

}  // namespace lexiburst
