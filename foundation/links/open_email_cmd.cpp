/*
 * Builds a mailto address from the parts of a message and hands it to OpenUrlCmd. The overload for
 * a data model checks the pointer and unpacks the fields into the other one.
 */
#include "foundation/links/open_email_cmd.h"

#include "engine/net/url_encoding.h"
#include "engine/platform/platform_requests.h"
#include "foundation/links/open_url_cmd.h"

namespace lexiburst {

void OpenEmailCmd::Execute(const std::shared_ptr<EmailDataModel>& emailData) {
    if (!emailData) return;
    Execute(emailData->email, emailData->subject, emailData->body, emailData->addIdfvToBody);
}

void OpenEmailCmd::Execute(const std::string& email, const std::string& subject, const std::string& body,
                           bool addIdfvToBody) {
    if (email.empty()) return;
    // Body and subject are encoded before they are joined: a raw "&" or "#" in them would end the
    // field early.
    std::string encodedBody = engine::EscapeDataString(body);
    if (addIdfvToBody)
        encodedBody += engine::EscapeDataString("\n") + "IDFV:" + engine::PlatformRequests::DeviceUniqueIdentifier();
    // The address goes in as it is: encoding would break its "@".
    OpenUrlCmd::Execute("mailto:" + email + "?subject=" + engine::EscapeDataString(subject) + "&body=" + encodedBody);
}

}  // namespace lexiburst
