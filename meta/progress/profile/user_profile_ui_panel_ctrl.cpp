/*
 * Fills the profile panel's texts, picture and player-only objects from one profile.
 * ConfigureFromData picks the profile and a PlayerProfileChanged event may replace it; both then
 * go through Show, which writes every field again. Each widget is optional: an unset reference is
 * skipped.
 */
#include "meta/progress/profile/user_profile_ui_panel_ctrl.h"

#include <optional>

#include "engine/scene/scene_object.h"
#include "engine/text/date_time_format.h"
#include "engine/text/invariant_text.h"
#include "engine/text/utf8.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/progress/profile/get_player_user_profile_qry.h"
#include "meta/progress/profile/get_random_profile_picture_qry.h"
#include "meta/progress/profile/profile_events.h"
#include "meta/progress/profile/profile_visual_data_model.h"

namespace lexiburst {

namespace {

void Set(const engine::Ref<engine::Text>& text, std::string value) {
    if (engine::Text* shown = text.Get()) shown->text = std::move(value);
}

// Counts characters, not bytes, by letting DecodeUtf8 move pos past one at a time: "été" takes 5
// bytes but counts as 3.
int CodePoints(std::string_view text) {
    int count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count) engine::DecodeUtf8(text, pos);
    return count;
}

}  // namespace

std::string UserProfileUIPanelCtrl::CapitaliseFirstLetter(std::string_view word) {
    if (word.empty()) return {};
    // The first character may span several bytes. For "élan", end becomes 2, so both bytes of the
    // first letter are upper-cased together and "lan" is appended unchanged.
    std::size_t end = 0;
    engine::DecodeUtf8(word, end);
    return engine::ToUpperInvariant(word.substr(0, end)) + std::string(word.substr(end));
}

void UserProfileUIPanelCtrl::OnEnable() {
    UIPanelCtrl::OnEnable();
    // Added on each enable because a behaviour's subscription set is emptied when it is disabled.
    subscriptions() += ProfileEvents::PlayerProfileChanged.Add([this] { OnPlayerProfileChanged(); });
}

void UserProfileUIPanelCtrl::ConfigureFromData() {
    _profile = PanelDataAs<UserProfileDataModel>();
    // A panel pushed without a profile shows the player's own.
    if (!_profile) _profile = GetPlayerUserProfileQry::Execute();
    Show(*_profile);
}

void UserProfileUIPanelCtrl::OnPlayerProfileChanged() {
    // A bot's profile has nothing of the player's to follow.
    if (!_profile || !_profile->isPlayer) return;
    // The held pointer is swapped for a fresh query result, so the profile object shown before is
    // not edited.
    _profile = GetPlayerUserProfileQry::Execute();
    Show(*_profile);
}

void UserProfileUIPanelCtrl::Show(const UserProfileDataModel& profile) {
    Set(nameText, profile.name);
    Set(installDateText, engine::DateTimeFormat::Format(profile.installDate, InstallDateFormat));
    Set(levelText, std::to_string(profile.level));
    Set(longestWordText, CapitaliseFirstLetter(profile.longestWord));
    Set(longestWordLettersText, std::to_string(CodePoints(profile.longestWord)));
    Set(highestScoreText, std::to_string(profile.highestScore));
    Set(highestScoreWordText, CapitaliseFirstLetter(profile.highestScoreWord));
    Set(totalStarsText, std::to_string(profile.totalStars));
    Set(firstTryWinsText, std::to_string(profile.firstTryWins));
    Set(uniqueWordsText, std::to_string(profile.uniqueWords));
    Set(highestComboText, std::to_string(profile.highestCombo));
    // The picture changes only when the visuals load and know the id; otherwise the sprite already
    // there stays.
    if (engine::Image* image = profilePicture.Get())
        if (const auto visual = GetProfileVisualDataQry::Execute())
            if (auto picture = visual->GetProfilePicture(profile.profileImageId)) image->sprite = std::move(picture);
    for (const auto& object : playerOnlyObjects)
        if (engine::SceneObject* shown = object.Get()) shown->SetActive(profile.isPlayer);
}

}  // namespace lexiburst
