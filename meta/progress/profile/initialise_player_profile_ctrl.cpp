/*
 * Fills in the player's saved profile on Awake while its name is still empty, and otherwise leaves
 * it alone. The name doubles as the mark of an existing profile, so the date and avatar are set
 * only along with it. The picture caches are warmed on every Awake, before that check.
 */
#include "meta/progress/profile/initialise_player_profile_ctrl.h"

#include <string>

#include "engine/core/random.h"
#include "engine/media/sprite.h"
#include "engine/text/date_time.h"
#include "foundation/persistence/progression_service.h"
#include "meta/progress/player_stats_progression_service.h"
#include "meta/progress/profile/get_random_profile_picture_qry.h"
#include "meta/progress/profile/profile_visual_data_model.h"

namespace lexiburst {

namespace {

// Exclusive upper bound of the draw, so the numbers run from 0 to 9,999,999. They are not padded:
// a draw of 42 gives "User-42".
constexpr int kGeneratedNameNumbers = 10'000'000;

}  // namespace

void InitialisePlayerProfileCtrl::Awake() {
    // The draw fills the picture caches; its result is not wanted.
    (void)GetRandomProfilePictureQry::ExecuteName();

    const auto& stats = PlayerStatsProgressionService::ProgressionData();
    if (!stats || !stats->playerName.empty()) return;
    PlayerStatsProgressionService::ProgressionService().MarkSaveDirty(false);
    stats->playerName = "User-" + std::to_string(engine::Random::Range(0, kGeneratedNameNumbers));
    stats->installDate.SetDateTime(engine::DateTime::Now());
    const std::shared_ptr<engine::Sprite> picture =
        defaultPlayerProfilePicture ? defaultPlayerProfilePicture : GetRandomProfilePictureQry::ExecuteSprite();
    // Stored without "(Clone)", the form GetProfilePicture compares with. With no picture at all
    // the saved name stays as it was.
    if (picture) stats->playerProfileImageName = ProfileVisualDataModel::PictureName(picture.get());
}

}  // namespace lexiburst
