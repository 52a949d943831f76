#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "foundation/ui/ui_panel_ctrl.h"
#include "meta/progress/profile/user_profile_data_model.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace lexiburst {

// A profile and its records: the one it is pushed with, or the player's own.
// The player's own follows their changes while it shows.
class UserProfileUIPanelCtrl : public UIPanelCtrl {
public:
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> installDateText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> longestWordText;
    engine::Ref<engine::Text> longestWordLettersText;
    engine::Ref<engine::Text> highestScoreText;
    engine::Ref<engine::Text> highestScoreWordText;
    engine::Ref<engine::Text> totalStarsText;
    engine::Ref<engine::Text> firstTryWinsText;
    engine::Ref<engine::Text> uniqueWordsText;
    engine::Ref<engine::Text> highestComboText;
    engine::Ref<engine::Image> profilePicture;
    // Shown only with the player's own profile (its edit button).
    std::vector<engine::Ref<engine::SceneObject>> playerOnlyObjects;

    // None before the first showing.
    const std::shared_ptr<UserProfileDataModel>& ShownProfile() const { return _profile; }

    static constexpr std::string_view InstallDateFormat = "MM/dd/yyyy";
    // The word with the invariant upper case of its first code point.
    static std::string CapitaliseFirstLetter(std::string_view word);

protected:
    void OnEnable() override;
    void ConfigureFromData() override;

private:
    void Show(const UserProfileDataModel& profile);
    void OnPlayerProfileChanged();

    std::shared_ptr<UserProfileDataModel> _profile;
};

}  // namespace lexiburst
