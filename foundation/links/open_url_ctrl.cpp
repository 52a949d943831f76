/*
 * Both overloads go through OpenUrlCmd; the one with an argument leaves `url` as it was.
 */
#include "foundation/links/open_url_ctrl.h"

#include "foundation/links/open_url_cmd.h"

namespace lexiburst {

void OpenUrlCtrl::OpenUrl() { OpenUrlCmd::Execute(url); }

void OpenUrlCtrl::OpenUrl(const std::string& newUrl) { OpenUrlCmd::Execute(newUrl); }

}  // namespace lexiburst
