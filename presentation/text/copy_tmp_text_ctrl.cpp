/*
 * Copies the current string of one text to another on each UpdateText call, doing nothing when
 * either reference is gone.
 */
#include "presentation/text/copy_tmp_text_ctrl.h"

#include "engine/ui/text.h"

namespace lexiburst {

void CopyTmpTextCtrl::UpdateText() {
    engine::Text* source = sourceText.Get();
    engine::Text* dest = destText.Get();
    if (source && dest) dest->text = source->text;
}

}  // namespace lexiburst
