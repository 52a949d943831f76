/*
 * Both overloads pass straight to OpenEmailCmd, which ignores a null model, so neither checks
 * here.
 */
#include "foundation/links/open_email_ctrl.h"

#include "foundation/links/open_email_cmd.h"

namespace lexiburst {

void OpenEmailCtrl::OpenEmail() { OpenEmailCmd::Execute(emailData); }

void OpenEmailCtrl::OpenEmail(const std::shared_ptr<EmailDataModel>& data) { OpenEmailCmd::Execute(data); }

}  // namespace lexiburst
