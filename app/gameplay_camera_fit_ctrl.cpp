#include "app/gameplay_camera_fit_ctrl.h"

#include "engine/core/application.h"

namespace lexiburst::app {

void GameplayCameraFitCtrl::OnEnable() {
    _sizeToken = engine::Screen::sizeChanged.Add([this](int, int) { Refit(); });
}

void GameplayCameraFitCtrl::OnDisable() {
    engine::Screen::sizeChanged.Remove(_sizeToken);
    _sizeToken = 0;
}

void GameplayCameraFitCtrl::Refit() {
    if (auto* fit = resizer.Get()) fit->Fit(view);
}

}  // namespace lexiburst::app
