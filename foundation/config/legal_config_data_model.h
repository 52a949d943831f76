/*
 * Holds two links as plain text and the support email as a shared record, null until something
 * sets it.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/json/json_fwd.h"
#include "foundation/records/email_data_model.h"

namespace lexiburst {

struct LegalConfigDataModel {
    std::string privacyPolicyUrl;
    std::string termsOfServiceUrl;
    std::shared_ptr<EmailDataModel> supportEmail;

    static const engine::JsonFieldTable<LegalConfigDataModel>& JsonFields();
};

}  // namespace lexiburst
