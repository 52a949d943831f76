/*
 * Copies the application's version into a text once at start; an unset text is skipped.
 */
#include "presentation/widgets/text_app_version_ctrl.h"

#include "engine/core/application.h"
#include "engine/ui/text.h"

namespace lexiburst {

void TextAppVersionCtrl::Start() {
    if (engine::Text* text = txtAppVersion.Get()) text->SetText(engine::Application::version);
}

}  // namespace lexiburst
