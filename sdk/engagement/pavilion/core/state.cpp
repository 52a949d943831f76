#include "sdk/engagement/pavilion/core/state.h"

#include <algorithm>
#include <limits>

namespace bfn::pavilion {

namespace {
// Dividing by at least the smallest positive float keeps a speed of 0 from
// dividing by zero.
constexpr float kSmallestPositive = std::numeric_limits<float>::denorm_min();
}  // namespace

float State::Length() const { return ClipLength() / std::max(_speed, kSmallestPositive); }

void State::SetLength(float value) {
    _speed = value <= 0.0f ? 0.0f : ClipLength() / std::max(value, kSmallestPositive);
}

}  // namespace bfn::pavilion
