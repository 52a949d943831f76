/*
 * Keeps an image in step with the saved avatar: it refreshes at Start and again whenever
 * PlayerProfileChanged is raised. Each refresh takes the picture's name from the statistics and
 * looks the sprite up in the profile's visual record.
 */
#include "meta/progress/profile/player_profile_picture_ctrl.h"

#include "engine/ui/image.h"
#include "meta/progress/player_stats_progression_service.h"
#include "meta/progress/profile/get_random_profile_picture_qry.h"
#include "meta/progress/profile/profile_events.h"
#include "meta/progress/profile/profile_visual_data_model.h"

namespace lexiburst {

// The event carries no data, as Refresh reads the current name itself.
void PlayerProfilePictureCtrl::OnEnable() {
    subscriptions() += ProfileEvents::PlayerProfileChanged.Add([this] { Refresh(); });
}

void PlayerProfilePictureCtrl::Refresh() {
    engine::Image* shown = image.Get();
    const auto& stats = PlayerStatsProgressionService::ProgressionData();
    const auto visual = GetProfileVisualDataQry::Execute();
    if (!shown || !stats || !visual) return;
    if (auto picture = visual->GetProfilePicture(stats->playerProfileImageName)) shown->sprite = std::move(picture);
}

}  // namespace lexiburst
