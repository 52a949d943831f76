/*
 * Drops an empty address and passes any other to the platform unchanged.
 */
#include "foundation/links/open_url_cmd.h"

#include "engine/platform/platform_requests.h"

namespace lexiburst {

void OpenUrlCmd::Execute(const std::string& url) {
    if (url.empty()) return;
    engine::PlatformRequests::OpenURL(url);
}

}  // namespace lexiburst
