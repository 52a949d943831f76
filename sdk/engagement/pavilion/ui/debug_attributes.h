#pragma once

#include <array>
#include <string_view>

namespace bfn::pavilion {

// Marks for the debug window and the editor; nothing at run time reads them.

// The member is shown in the debug window.
struct ShowInDebugWindowAttribute {};

// The field holds a text size; the editor offers these sizes.
struct FontSizeAttribute {
    static constexpr std::array<std::string_view, 5> FontSizes{"8", "16", "24", "32", "48"};
};

}  // namespace bfn::pavilion
