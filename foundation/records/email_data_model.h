#pragma once

#include <string>

#include "engine/json/json_fields.h"

namespace lexiburst {

// What the open-e-mail command fills into a new message.
struct EmailDataModel {
    std::string email;
    std::string subject;
    std::string body;
    bool addIdfvToBody = false;

    static const engine::JsonFieldTable<EmailDataModel>& JsonFields() {
        using M = EmailDataModel;
        static const auto table = engine::MakeJsonFields<M>(
            engine::JsonField("email", &M::email), engine::JsonField("subject", &M::subject),
            engine::JsonField("body", &M::body), engine::JsonField("addIdfvToBody", &M::addIdfvToBody));
        return table;
    }
};

}  // namespace lexiburst
