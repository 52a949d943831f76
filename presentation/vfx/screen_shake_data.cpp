/*
 * Resolves shake settings into a playable instance and describes the shake and punch records to
 * the JSON reader through field tables.
 */
#include "presentation/vfx/screen_shake_data.h"

#include "engine/core/random.h"
#include "engine/json/json_fields.h"

namespace lexiburst {

ScreenShakeInstance ScreenShakeInstance::From(const ScreenShakeData& data) {
    ScreenShakeInstance instance;
    instance.strength = engine::Random::Range(data.strengthMin, data.strengthMax);
    // The integer range leaves out its upper end, unlike the float one above: the defaults 15 and
    // 25 give 15 to 24.
    instance.vibrato = engine::Random::Range(data.vibratoMin, data.vibratoMax);
    // The instance carries its own copy of the settings, so the duration, randomness and fade stay
    // with the strength and vibrato drawn from them.
    instance.data = data;
    return instance;
}

}  // namespace lexiburst

namespace lexiburst {

const engine::JsonFieldTable<ScreenShakeData>& ScreenShakeData::JsonFields() {
    using D = ScreenShakeData;
    // Built once, on the first call, and then shared by reference. The quoted names are the keys
    // in the authored JSON, so renaming one here cuts it off from existing data.
    static const auto table = engine::MakeJsonFields<D>(
        engine::JsonField("duration", &D::duration), engine::JsonField("delay", &D::delay),
        engine::JsonField("strengthMin", &D::strengthMin), engine::JsonField("strengthMax", &D::strengthMax),
        engine::JsonField("vibratoMin", &D::vibratoMin), engine::JsonField("vibratoMax", &D::vibratoMax),
        engine::JsonField("randomness", &D::randomness), engine::JsonField("mode", &D::mode),
        engine::JsonField("fadeOut", &D::fadeOut));
    return table;
}

const engine::JsonFieldTable<ScreenShakeDataObject>& ScreenShakeDataObject::JsonFields() {
    // The base model's table is passed in first so the inherited fields are part of this one too.
    static const auto table = engine::MakeJsonFields<ScreenShakeDataObject>(
        VisualDataModel::JsonFields(),
        engine::JsonField("ScreenShakeData", &ScreenShakeDataObject::ScreenShakeData));
    return table;
}

const engine::JsonFieldTable<CameraPunchData>& CameraPunchData::JsonFields() {
    using D = CameraPunchData;
    static const auto table = engine::MakeJsonFields<D>(
        engine::JsonField("duration", &D::duration), engine::JsonField("zoomAmount", &D::zoomAmount),
        engine::JsonField("vibrato", &D::vibrato), engine::JsonField("elasticity", &D::elasticity));
    return table;
}

}  // namespace lexiburst
