#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/json_fwd.h"

namespace bfn {

// The game server's description of what a reward grants. Nothing here
// computes with these members: they are read from the server and written back
// unchanged with the saved app information, so a member the server left out
// stays out (none), numbers included.

struct AttributesData {
    std::optional<std::int32_t> ResultsNumber;

    static const engine::JsonFieldTable<AttributesData>& JsonFields();
};

struct RewardOperation {
    std::optional<std::string> Type;
    std::optional<AttributesData> Attributes;

    static const engine::JsonFieldTable<RewardOperation>& JsonFields();
};

struct Reward;

// A JSON object of any content, held by value (a copy shares nothing) while
// this header names JSON only by its forward declaration.
class RewardAttributes {
public:
    RewardAttributes();
    explicit RewardAttributes(const engine::Json& object);
    RewardAttributes(const RewardAttributes& other);
    RewardAttributes& operator=(const RewardAttributes& other);
    RewardAttributes(RewardAttributes&&) noexcept;
    RewardAttributes& operator=(RewardAttributes&&) noexcept;
    ~RewardAttributes();

    const engine::Json& Value() const { return *_value; }
    engine::Json& Value() { return *_value; }

private:
    std::unique_ptr<engine::Json> _value;
};

// A list of rewards, each of which may bundle further rewards. Reading stops
// with an engine::JsonError past MaxNestingDepth levels, so outside text can
// never recurse without bound.
struct RewardListCodec {
    static constexpr int MaxNestingDepth = 32;
    static engine::Json Write(const std::optional<std::vector<Reward>>& rewards, engine::JsonWriteContext& ctx);
    static void Read(const engine::Json& json, std::optional<std::vector<Reward>>& rewards);
    static constexpr bool nullable = true;
};

struct Reward {
    std::optional<std::int32_t> Name;
    std::optional<std::string> RewardType;
    std::optional<std::string> InternalId;
    std::optional<std::int64_t> Quantity;
    std::optional<std::int64_t> PrediscountAmount;
    std::optional<std::vector<Reward>> Rewards;
    std::optional<RewardOperation> Operation;
    // Any JSON object; none when absent.
    std::optional<RewardAttributes> Attributes;

    static const engine::JsonFieldTable<Reward>& JsonFields();
};

}  // namespace bfn

namespace engine {

template <>
struct JsonCodec<bfn::RewardAttributes> {
    static Json Write(const bfn::RewardAttributes& value, JsonWriteContext& ctx);
    static void Read(const Json& json, bfn::RewardAttributes& value);
};

}  // namespace engine
