#pragma once

#include <memory>

#include "engine/media/sprite.h"
#include "foundation/ui/ui_panel_ctrl.h"

namespace lexiburst {

// The profile editor, as far as its avatar buttons need it: the picture the
// player picked last. The profile module adds its fields and saving.
class EditProfileUIPanelCtrl : public UIPanelCtrl {
public:
    virtual void SetChosenAvatar(std::shared_ptr<engine::Sprite> picture) { _chosenAvatar = std::move(picture); }
    const std::shared_ptr<engine::Sprite>& ChosenAvatar() const { return _chosenAvatar; }

private:
    std::shared_ptr<engine::Sprite> _chosenAvatar;
};

}  // namespace lexiburst
