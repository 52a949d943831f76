#pragma once

#include <memory>
#include <string>

#include "foundation/records/email_data_model.h"

namespace lexiburst {

// Opens a new e-mail in the mail client, addressed and filled in.
struct OpenEmailCmd {
    // Nothing for none.
    static void Execute(const std::shared_ptr<EmailDataModel>& emailData);
    // Nothing for an empty address. The subject and body are percent-encoded
    // (blanks as "%20"); with addIdfvToBody the body ends with a line break,
    // "IDFV:" and the device's identifier.
    static void Execute(const std::string& email, const std::string& subject, const std::string& body,
                        bool addIdfvToBody);
};

}  // namespace lexiburst
