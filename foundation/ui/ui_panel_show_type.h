#pragma once

namespace lexiburst {

// Only Modal is special: pushing any other kind hides the panel that was on
// top. Normal and Permanent behave alike.
enum class UIPanelShowType {
    Normal = 0,
    Modal = 1,
    Permanent = 2,
};

}  // namespace lexiburst
