/*
 * Ties the four e-mail fields to JSON keys spelled like the members; addIdfvToBody is stored as a
 * plain flag and changes nothing in body here.
 */
#include "foundation/records/email_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<EmailDataModel>& EmailDataModel::JsonFields() {
    using M = EmailDataModel;
    static const auto table = engine::MakeJsonFields<M>(
        engine::JsonField("email", &M::email), engine::JsonField("subject", &M::subject),
        engine::JsonField("body", &M::body), engine::JsonField("addIdfvToBody", &M::addIdfvToBody));
    return table;
}

}  // namespace lexiburst
