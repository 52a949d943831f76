#pragma once

#include <string>

#include "engine/json/json_fwd.h"

namespace lexiburst {

// What the open-e-mail command fills into a new message.
struct EmailDataModel {
    std::string email;
    std::string subject;
    std::string body;
    bool addIdfvToBody = false;

    static const engine::JsonFieldTable<EmailDataModel>& JsonFields();
};

}  // namespace lexiburst
