#pragma once

#include <optional>
#include <string_view>

#include "engine/net/uri.h"

namespace lexiburst {

struct GetUriFromUrlQry {
    // True for an absolute address whose scheme is http or https, in any
    // letter case. `uri` gets whatever absolute address the text parses to,
    // even one of another scheme, and none when it is not one.
    static bool ExecuteHttp(std::string_view url, std::optional<engine::Uri>& uri);
};

}  // namespace lexiburst
