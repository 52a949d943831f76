#pragma once

#include "foundation/links/open_url_ctrl.h"

namespace lexiburst {

// The settings' privacy policy and terms of service buttons: they open the
// addresses of the legal configuration in force. A missing address opens
// nothing.
class OpenLegalUrlsCtrl : public OpenUrlCtrl {
public:
    void OpenPrivacyPolicyUrl();
    void OpenTermsOfServiceUrl();
};

}  // namespace lexiburst
