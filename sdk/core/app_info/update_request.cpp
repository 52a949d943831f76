/*
 * Maps the update record to JSON; its outermost reward list already goes through RewardListCodec
 * and so counts as the first nesting level.
 */
#include "sdk/core/app_info/update_request.h"

#include "engine/json/json.h"

namespace bfn {

const engine::JsonFieldTable<UpdateRequest>& UpdateRequest::JsonFields() {
    static const auto table = engine::MakeJsonFields<UpdateRequest>(BFN_JSON_FIELD(UpdateRequest, _type),
                                                                    BFN_JSON_FIELD_WITH(UpdateRequest, _rewards, RewardListCodec));
    return table;
}

}  // namespace bfn
