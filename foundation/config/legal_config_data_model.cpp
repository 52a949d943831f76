/*
 * Ties the two legal links and the support email to their JSON keys.
 */
#include "foundation/config/legal_config_data_model.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<LegalConfigDataModel>& LegalConfigDataModel::JsonFields() {
    using M = LegalConfigDataModel;
    // Keys are separate strings, so renaming a member in C++ leaves the JSON format as it was.
    static const auto table = engine::MakeJsonFields<M>(engine::JsonField("privacyPolicyUrl", &M::privacyPolicyUrl),
                                                        engine::JsonField("termsOfServiceUrl", &M::termsOfServiceUrl),
                                                        engine::JsonField("supportEmail", &M::supportEmail));
    return table;
}

}  // namespace lexiburst
