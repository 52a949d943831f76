/*
 * Binds the profile settings to their JSON keys, after the base config's own fields; the table is
 * built on the first call and reused from then on.
 */
#include "meta/progress/profile/user_profile_config_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<UserProfileConfigDataModel>& UserProfileConfigDataModel::JsonFields() {
    using M = UserProfileConfigDataModel;
    static const auto table = engine::MakeJsonFields<M>(
        BaseConfigDataModel::JsonFields(), engine::JsonField("userProfileSurfaceEnabled", &M::userProfileSurfaceEnabled),
        engine::JsonField("userProfileSurfaceLevel", &M::userProfileSurfaceLevel));
    return table;
}

}  // namespace lexiburst
