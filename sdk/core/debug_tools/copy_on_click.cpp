/*
 * Copies a clicked label's text and moves the shared selection mark to that label.
 */
#include "sdk/core/debug_tools/copy_on_click.h"

#include "engine/platform/clipboard.h"
#include "engine/ui/text.h"

namespace bfn {

void CopyOnClick::OnPointerClick(engine::PointerEventData&) { Copy(); }

void CopyOnClick::Copy() {
    const engine::Text* label = _label.Get();
    if (!label) return;
    engine::Clipboard::SetText(label->text);
    if (!_marker) return;
    // Erasing before inserting keeps a label marked when it is clicked twice.
    if (CopyOnClick* before = _marker->Get()) before->_styleClasses.erase(SelectedClass);
    _styleClasses.insert(SelectedClass);
    *_marker = this;
}

}  // namespace bfn
