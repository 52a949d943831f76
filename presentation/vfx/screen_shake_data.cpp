#include "presentation/vfx/screen_shake_data.h"

#include "engine/core/random.h"

namespace lexiburst {

ScreenShakeInstance ScreenShakeInstance::From(const ScreenShakeData& data) {
    ScreenShakeInstance instance;
    instance.strength = engine::Random::Range(data.strengthMin, data.strengthMax);
    instance.vibrato = engine::Random::Range(data.vibratoMin, data.vibratoMax);
    instance.data = data;
    return instance;
}

}  // namespace lexiburst
