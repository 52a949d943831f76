#pragma once

#include <memory>

#include "foundation/records/email_data_model.h"

namespace lexiburst {

struct GetSupportEmailQry {
    // The support e-mail of the legal configuration in force; none without
    // game settings or a legal configuration.
    static std::shared_ptr<EmailDataModel> Execute();
};

}  // namespace lexiburst
