/*
 * Evaluates keyed curves and converts them to and from JSON. The constructor, SetKeys and the JSON
 * reader pass their keys through Sorted, and AddKey inserts at the sorted position, because the
 * binary searches in AddKey and Evaluate depend on ascending times. Evaluate settles the empty,
 * single-key and non-finite cases first, folds a time outside the keys into their span with
 * WrapTime, then blends the two surrounding keys with Hermite.
 */
#include "engine/math/animation_curve.h"

#include <algorithm>
#include <cmath>

#include "engine/json/json_fields.h"

namespace engine {

namespace {

bool ByTime(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

// Sorted by time; of keys at one time the first given stays, like AddKey.
std::vector<Keyframe> Sorted(std::vector<Keyframe> keys) {
    // The sort must be stable: unique retains the first of each run of equal times, so times 1, 0,
    // 1 leave 0 and the 1 that was given first.
    std::stable_sort(keys.begin(), keys.end(), ByTime);
    keys.erase(std::unique(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
               keys.end());
    return keys;
}

float Hermite(const Keyframe& a, const Keyframe& b, float time) {
    const float span = b.time - a.time;
    if (span <= 0.0f) return a.value;
    // Tangents are slopes per unit of time; multiplying by the span converts them to the 0-to-1
    // parameter s.
    const float m0 = a.outTangent * span;
    const float m1 = b.inTangent * span;
    // An infinite slope on either side of the segment makes it a step, and returning here keeps
    // infinity and NaN out of the polynomial.
    if (!std::isfinite(m0) || !std::isfinite(m1)) return a.value;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // At s = 0.5 the four weights are 0.5, 0.125, 0.5 and -0.125; s = 0 gives a.value and s = 1
    // gives b.value.
    return (2.0f * s3 - 3.0f * s2 + 1.0f) * a.value + (s3 - 2.0f * s2 + s) * m0 + (-2.0f * s3 + 3.0f * s2) * b.value +
           (s3 - s2) * m1;
}

}  // namespace

const JsonFieldTable<Keyframe>& Keyframe::JsonFields() {
    static const auto table = MakeJsonFields<Keyframe>(
        JsonField("time", &Keyframe::time), JsonField("value", &Keyframe::value),
        JsonField("inTangent", &Keyframe::inTangent), JsonField("outTangent", &Keyframe::outTangent));
    return table;
}

namespace {
// The keys go through the curve's own setter, so that read keys are sorted.
struct CurveKeysCodec {
    static Json Write(const std::vector<Keyframe>& keys, JsonWriteContext& ctx) {
        return JsonCodec<std::vector<Keyframe>>::Write(keys, ctx);
    }
    static void Read(const Json& json, std::vector<Keyframe>& keys) {
        JsonCodec<std::vector<Keyframe>>::Read(json, keys);
        keys = Sorted(std::move(keys));
    }
};
}  // namespace

const JsonFieldTable<AnimationCurve>& AnimationCurve::JsonFields() {
    static const auto table = MakeJsonFields<AnimationCurve>(
        JsonField<CurveKeysCodec>("keys", &AnimationCurve::_keys),
        JsonField("preWrapMode", &AnimationCurve::preWrapMode),
        JsonField("postWrapMode", &AnimationCurve::postWrapMode));
    return table;
}

Json JsonCodec<WrapMode>::Write(const WrapMode& value, JsonWriteContext&) {
    switch (value) {
        case WrapMode::Loop: return "Loop";
        case WrapMode::PingPong: return "PingPong";
        case WrapMode::Clamp: break;
    }
    // Clamp arrives here, and so does a value outside the enum.
    return "Clamp";
}

// Names must match exactly, case included; when this throws, `value` is unchanged.
void JsonCodec<WrapMode>::Read(const Json& json, WrapMode& value) {
    if (!json.is_string()) json_detail::Mismatch("a wrap mode name", json);
    const std::string name = json.get<std::string>();
    if (name == "Clamp") value = WrapMode::Clamp;
    else if (name == "Loop") value = WrapMode::Loop;
    else if (name == "PingPong") value = WrapMode::PingPong;
    else throw JsonError("unknown wrap mode \"" + name + "\" (Clamp, Loop or PingPong)");
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(Sorted(std::move(keys))) {}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero below, so one key with valueStart remains and valueEnd is
    // dropped.
    if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeStart, valueStart, 0.0f, 0.0f}});
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    // Both tangents inside the segment equal its slope, which reduces the cubic to a straight
    // line.
    return AnimationCurve({Keyframe{timeStart, valueStart, 0.0f, slope}, Keyframe{timeEnd, valueEnd, slope, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return Linear(timeStart, value, timeEnd, value);
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) { _keys = Sorted(std::move(keys)); }

int AnimationCurve::AddKey(Keyframe key) {
    const auto at = std::lower_bound(_keys.begin(), _keys.end(), key, ByTime);
    if (at != _keys.end() && at->time == key.time) return -1;
    const auto added = _keys.insert(at, key);
    return static_cast<int>(added - _keys.begin());
}

// Needs at least one key and a finite time; Evaluate rules out the other cases before calling.
float AnimationCurve::WrapTime(float time) const {
    const float first = _keys.front().time;
    const float last = _keys.back().time;
    const float span = last - first;
    const bool before = time < first;
    const WrapMode mode = before ? preWrapMode : postWrapMode;
    if (mode == WrapMode::Clamp || span <= 0.0f) return before ? first : last;
    const float offset = time - first;
    if (mode == WrapMode::Loop) {
        float into = std::fmod(offset, span);
        // fmod keeps the sign of the offset: with keys from 0 to 2, time -0.5 gives -0.5, which
        // becomes 1.5.
        if (into < 0.0f) into += span;
        return first + into;
    }
    float into = std::fmod(offset, 2.0f * span);
    if (into < 0.0f) into += 2.0f * span;
    // The second half of the double span runs backwards: time -0.5 over keys 0 to 2 becomes 3.5 of
    // 4, mirrored to 0.5.
    return first + (into <= span ? into : 2.0f * span - into);
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    if (_keys.size() == 1 || std::isnan(time)) return _keys.front().value;
    if (time < _keys.front().time || time > _keys.back().time) {
        // fmod of an infinity is NaN, so infinite times take an end key's value whatever the wrap
        // mode.
        if (!std::isfinite(time)) return time < 0.0f ? _keys.front().value : _keys.back().value;
        time = WrapTime(time);
    }
    // Finds the first key strictly later, so a time exactly on a key starts that key's own
    // segment.
    const auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    if (next == _keys.end()) return _keys.back().value;
    if (next == _keys.begin()) return _keys.front().value;
    return Hermite(*(next - 1), *next, time);
}

}  // namespace engine
