/*
 * Maps rewards and their parts to JSON and limits how deeply reward lists may nest. Reading a
 * Reward passes its "content" to RewardListCodec, which reads further Rewards, so the two call
 * each other until the lists end or the limit is hit.
 */
#include "sdk/core/app_info/reward.h"

#include "engine/json/json.h"

namespace bfn {

namespace {

// How many reward lists the current thread is reading inside one another.
thread_local int rewardListDepth = 0;

// Counts down in the destructor so that the depth is also restored when reading throws; otherwise
// later lists on this thread would start too deep.
struct DepthGuard {
    DepthGuard() { ++rewardListDepth; }
    ~DepthGuard() { --rewardListDepth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
};

}  // namespace

RewardAttributes::RewardAttributes() : _value(std::make_unique<engine::Json>(engine::Json::object())) {}
RewardAttributes::RewardAttributes(const engine::Json& object) : _value(std::make_unique<engine::Json>(object)) {}
RewardAttributes::RewardAttributes(const RewardAttributes& other) : _value(std::make_unique<engine::Json>(*other._value)) {}
RewardAttributes& RewardAttributes::operator=(const RewardAttributes& other) {
    // Copies into the existing object, so references obtained from Value() stay valid.
    if (this != &other) *_value = *other._value;
    return *this;
}
// Starts from an empty object and swaps, so the moved-from side holds an empty object and not
// null, which Value() would dereference.
RewardAttributes::RewardAttributes(RewardAttributes&& other) noexcept : RewardAttributes() { std::swap(_value, other._value); }
RewardAttributes& RewardAttributes::operator=(RewardAttributes&& other) noexcept {
    std::swap(_value, other._value);
    return *this;
}
// Defined here because unique_ptr needs the complete JSON type to delete it, and the header only
// declares that type.
RewardAttributes::~RewardAttributes() = default;

const engine::JsonFieldTable<AttributesData>& AttributesData::JsonFields() {
    static const auto table =
        engine::MakeJsonFields<AttributesData>(engine::JsonField("results_number", &AttributesData::ResultsNumber));
    return table;
}

const engine::JsonFieldTable<RewardOperation>& RewardOperation::JsonFields() {
    static const auto table = engine::MakeJsonFields<RewardOperation>(
        engine::JsonField("type", &RewardOperation::Type), engine::JsonField("attributes", &RewardOperation::Attributes));
    return table;
}

const engine::JsonFieldTable<Reward>& Reward::JsonFields() {
    // The member "id" fills Name, which is an integer. "content" names its codec explicitly so
    // that every nested list is counted.
    static const auto table = engine::MakeJsonFields<Reward>(
        engine::JsonField("id", &Reward::Name), engine::JsonField("reward_type", &Reward::RewardType),
        engine::JsonField("internal_id", &Reward::InternalId), engine::JsonField("quantity", &Reward::Quantity),
        engine::JsonField("pre_discount_amount", &Reward::PrediscountAmount),
        engine::JsonField<RewardListCodec>("content", &Reward::Rewards),
        engine::JsonField("operation", &Reward::Operation), engine::JsonField("attributes", &Reward::Attributes));
    return table;
}

engine::Json RewardListCodec::Write(const std::optional<std::vector<Reward>>& rewards, engine::JsonWriteContext& ctx) {
    return engine::JsonCodec<std::optional<std::vector<Reward>>>::Write(rewards, ctx);
}

void RewardListCodec::Read(const engine::Json& json, std::optional<std::vector<Reward>>& rewards) {
    const DepthGuard guard;
    // The guard has already counted this list: 32 lists inside one another pass, and the 33rd
    // makes the depth 33 and throws.
    if (rewardListDepth > MaxNestingDepth)
        throw engine::JsonError("rewards nest deeper than " + std::to_string(MaxNestingDepth) + " levels");
    engine::JsonCodec<std::optional<std::vector<Reward>>>::Read(json, rewards);
}

}  // namespace bfn

namespace engine {

Json JsonCodec<bfn::RewardAttributes>::Write(const bfn::RewardAttributes& value, JsonWriteContext&) {
    return value.Value();
}

void JsonCodec<bfn::RewardAttributes>::Read(const Json& json, bfn::RewardAttributes& value) {
    // Checked before the assignment, because the class stands for a JSON object; an array or a
    // string goes to Mismatch.
    if (!json.is_object()) json_detail::Mismatch("an object", json);
    value.Value() = json;
}

}  // namespace engine
