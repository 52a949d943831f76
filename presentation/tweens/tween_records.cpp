/*
 * Builds the tables that link JSON keys to the members of the non-path tween records. Each one
 * begins with the common base table and adds the record's own fields, so the shared timing
 * settings go by the same keys in every record here. A table is made on its first request and then
 * reused, and its reference stays valid until the program ends. A new member has to be added to
 * its table as well, or text cannot set it.
 */
#include "presentation/tweens/tween_records.h"

#include "engine/json/json.h"

namespace lexiburst {

const engine::JsonFieldTable<FadeTweenData>& FadeTweenData::JsonFields() {
    // The initialiser runs once, even if several threads ask for the table at the same time.
    static const auto table = engine::MakeJsonFields<FadeTweenData>(
        BaseTweenData::JsonFields(), engine::JsonField("targetAlpha", &FadeTweenData::targetAlpha),
        engine::JsonField("isRelative", &FadeTweenData::isRelative),
        engine::JsonField("isFrom", &FadeTweenData::isFrom),
        engine::JsonField("setFromImmediately", &FadeTweenData::setFromImmediately),
        engine::JsonField("fromIsRelative", &FadeTweenData::fromIsRelative));
    return table;
}

const engine::JsonFieldTable<JumpTweenData>& JumpTweenData::JsonFields() {
    static const auto table = engine::MakeJsonFields<JumpTweenData>(
        BaseTweenData::JsonFields(), engine::JsonField("endValue", &JumpTweenData::endValue),
        engine::JsonField("isRelative", &JumpTweenData::isRelative),
        engine::JsonField("numJumps", &JumpTweenData::numJumps),
        engine::JsonField("jumpPower", &JumpTweenData::jumpPower));
    return table;
}

const engine::JsonFieldTable<MoveTweenData>& MoveTweenData::JsonFields() {
    static const auto table = engine::MakeJsonFields<MoveTweenData>(
        BaseTweenData::JsonFields(), engine::JsonField("endValue", &MoveTweenData::endValue),
        engine::JsonField("isRelative", &MoveTweenData::isRelative));
    return table;
}

const engine::JsonFieldTable<PulseScaleToTargetTweenData>& PulseScaleToTargetTweenData::JsonFields() {
    using D = PulseScaleToTargetTweenData;
    // There are two eases: the base's easeType shapes the pulse and targetScaleEaseType the part
    // that follows, so text that sets only the first leaves the second linear.
    static const auto table = engine::MakeJsonFields<D>(
        BaseTweenData::JsonFields(), engine::JsonField("pulseScale", &D::pulseScale),
        engine::JsonField("pulseScaleDurationPercentage", &D::pulseScaleDurationPercentage),
        engine::JsonField("pulseScaleIsRelative", &D::pulseScaleIsRelative),
        engine::JsonField("targetScale", &D::targetScale),
        engine::JsonField("targetScaleEaseType", &D::targetScaleEaseType),
        engine::JsonField("targetScaleIsRelative", &D::targetScaleIsRelative),
        engine::JsonField("setStartingScale", &D::setStartingScale),
        engine::JsonField("startingScale", &D::startingScale));
    return table;
}

const engine::JsonFieldTable<PunchPositionTweenData>& PunchPositionTweenData::JsonFields() {
    using D = PunchPositionTweenData;
    // Text that gives only the punch keeps a vibrato of 10 and an elasticity of 1.
    static const auto table = engine::MakeJsonFields<D>(
        BaseTweenData::JsonFields(), engine::JsonField("punch", &D::punch),
        engine::JsonField("vibrato", &D::vibrato), engine::JsonField("elasticity", &D::elasticity));
    return table;
}

const engine::JsonFieldTable<PunchScaleTweenData>& PunchScaleTweenData::JsonFields() {
    using D = PunchScaleTweenData;
    // The key is targetScale, though the player uses the value as the punch vector.
    static const auto table = engine::MakeJsonFields<D>(
        BaseTweenData::JsonFields(), engine::JsonField("targetScale", &D::targetScale),
        engine::JsonField("vibrato", &D::vibrato), engine::JsonField("elasticity", &D::elasticity));
    return table;
}

const engine::JsonFieldTable<RotateTweenData>& RotateTweenData::JsonFields() {
    static const auto table = engine::MakeJsonFields<RotateTweenData>(
        BaseTweenData::JsonFields(), engine::JsonField("endValue", &RotateTweenData::endValue),
        engine::JsonField("mode", &RotateTweenData::mode));
    return table;
}

const engine::JsonFieldTable<ScaleTweenData>& ScaleTweenData::JsonFields() {
    // With neither key present the record scales to 1 on each axis, as an absolute value.
    static const auto table = engine::MakeJsonFields<ScaleTweenData>(
        BaseTweenData::JsonFields(), engine::JsonField("targetScale", &ScaleTweenData::targetScale),
        engine::JsonField("isRelative", &ScaleTweenData::isRelative));
    return table;
}

}  // namespace lexiburst
