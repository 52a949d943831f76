#pragma once

#include "foundation/links/open_email_ctrl.h"

namespace lexiburst {

// Opens the e-mail composer with the support e-mail of the game settings'
// legal section; nothing opens while any part of that is missing.
class OpenSupportEmailCtrl : public OpenEmailCtrl {
public:
    void OpenSupportEmail();
};

}  // namespace lexiburst
