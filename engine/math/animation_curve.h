#pragma once

#include <vector>

#include "engine/json/json_fwd.h"

namespace engine {

// One key of a curve: the value at a time, and the slopes that leave it to
// the left (in) and to the right (out). An infinite slope holds the value
// flat until the next key: a step.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    bool operator==(const Keyframe&) const = default;

    static const JsonFieldTable<Keyframe>& JsonFields();
};

// What a curve reads before its first key (pre) or after its last (post).
enum class WrapMode {
    Clamp,     // the end key's value
    Loop,      // the key span repeated
    PingPong,  // the key span repeated, every other time backwards
};

// A curve through keys, cubic Hermite between neighbours. Keys are kept
// sorted by time; an empty curve reads 0 everywhere, one key its value.
// In JSON: {"keys":[{"time","value","inTangent","outTangent"}], with
// "preWrapMode" and "postWrapMode" ("Clamp", "Loop", "PingPong") optional
// and "Clamp" when absent.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Straight from (timeStart, valueStart) to (timeEnd, valueEnd), clamped.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return _keys; }
    void SetKeys(std::vector<Keyframe> keys);
    // Index of the added key; a key at a time already taken is refused (-1).
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }
    int length() const { return static_cast<int>(_keys.size()); }

    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

    bool operator==(const AnimationCurve&) const = default;

    static const JsonFieldTable<AnimationCurve>& JsonFields();

private:
    // Brings a time outside the keys into their span by the wrap mode.
    float WrapTime(float time) const;

    std::vector<Keyframe> _keys;
};

template <>
struct JsonCodec<WrapMode> {
    static Json Write(const WrapMode& value, JsonWriteContext&);
    static void Read(const Json& json, WrapMode& value);
};

}  // namespace engine
