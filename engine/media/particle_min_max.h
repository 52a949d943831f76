#pragma once

#include "engine/math/animation_curve.h"
#include "engine/math/color.h"
#include "engine/math/gradient.h"

namespace engine {

// A particle setting: one value, a value drawn at random between two, a
// curve, or a value at random between two curves. Start settings read their
// curves over the system's duration; over-lifetime settings over the
// particle's life. The random number is drawn as the particle is born (an
// over-lifetime setting uses the particle's own fixed one), so a particle
// keeps to one value or one path between the curves.
struct MinMaxCurve {
    enum class Mode { Constant, Curve, TwoCurves, TwoConstants };
    Mode mode = Mode::Constant;
    float constantMin = 0.0f;
    float constantMax = 0.0f;
    AnimationCurve curveMin;
    AnimationCurve curveMax;
    float curveMultiplier = 1.0f;

    MinMaxCurve() = default;
    MinMaxCurve(float constant) : constantMin(constant), constantMax(constant) {}  // NOLINT: a plain number is a constant
    static MinMaxCurve Between(float min, float max) {
        MinMaxCurve c(max);
        c.mode = Mode::TwoConstants;
        c.constantMin = min;
        return c;
    }
    static MinMaxCurve FromCurve(AnimationCurve curve, float multiplier = 1.0f) {
        MinMaxCurve c;
        c.mode = Mode::Curve;
        c.curveMax = std::move(curve);
        c.curveMultiplier = multiplier;
        return c;
    }
    static MinMaxCurve BetweenCurves(AnimationCurve min, AnimationCurve max, float multiplier = 1.0f) {
        MinMaxCurve c = FromCurve(std::move(max), multiplier);
        c.mode = Mode::TwoCurves;
        c.curveMin = std::move(min);
        return c;
    }

    float constant() const { return constantMax; }
    // normalizedTime: 0 … 1 over the lifetime or the duration; random: 0 … 1.
    float Evaluate(float normalizedTime, float random) const {
        switch (mode) {
            case Mode::Constant: return constantMax;
            case Mode::TwoConstants: return constantMin + (constantMax - constantMin) * random;
            case Mode::Curve: return curveMax.Evaluate(normalizedTime) * curveMultiplier;
            case Mode::TwoCurves: {
                const float lo = curveMin.Evaluate(normalizedTime), hi = curveMax.Evaluate(normalizedTime);
                return (lo + (hi - lo) * random) * curveMultiplier;
            }
        }
        return constantMax;
    }
};

// The colour counterpart of MinMaxCurve; RandomColor picks a point of the
// gradient at random.
struct MinMaxGradient {
    enum class Mode { Color, Gradient, TwoColors, TwoGradients, RandomColor };
    Mode mode = Mode::Color;
    Color colorMin = Color::white();
    Color colorMax = Color::white();
    engine::Gradient gradientMin;
    engine::Gradient gradientMax;

    static MinMaxGradient Constant(Color c) { return Make(Mode::Color, c, c); }
    static MinMaxGradient Between(Color a, Color b) { return Make(Mode::TwoColors, a, b); }
    static MinMaxGradient FromGradient(engine::Gradient g) {
        MinMaxGradient m = Make(Mode::Gradient, Color::white(), Color::white());
        m.gradientMax = std::move(g);
        return m;
    }
    static MinMaxGradient BetweenGradients(engine::Gradient a, engine::Gradient b) {
        MinMaxGradient m = FromGradient(std::move(b));
        m.mode = Mode::TwoGradients;
        m.gradientMin = std::move(a);
        return m;
    }
    static MinMaxGradient RandomFrom(engine::Gradient g) {
        MinMaxGradient m = FromGradient(std::move(g));
        m.mode = Mode::RandomColor;
        return m;
    }

    Color color() const { return colorMax; }
    Color Evaluate(float normalizedTime, float random) const {
        switch (mode) {
            case Mode::Color: return colorMax;
            case Mode::TwoColors: return Color::Lerp(colorMin, colorMax, random);
            case Mode::Gradient: return gradientMax.Evaluate(normalizedTime);
            case Mode::TwoGradients:
                return Color::Lerp(gradientMin.Evaluate(normalizedTime), gradientMax.Evaluate(normalizedTime), random);
            case Mode::RandomColor: return gradientMax.Evaluate(random);
        }
        return colorMax;
    }

private:
    static MinMaxGradient Make(Mode mode, Color a, Color b) {
        MinMaxGradient m;
        m.mode = mode;
        m.colorMin = a;
        m.colorMax = b;
        return m;
    }
};

}  // namespace engine
