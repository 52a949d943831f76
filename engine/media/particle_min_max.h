#pragma once

#include "engine/math/color.h"

namespace engine {

// A particle setting that is either one value or a value drawn at random
// between two, as the particle is born (or, over a particle's lifetime, with
// the particle's own fixed random number).
//
// Curve and gradient modes read the engine's AnimationCurve and Gradient;
// until those types exist these values hold constants only, and every caller
// goes through Evaluate so adding the modes changes no caller.
struct MinMaxCurve {
    enum class Mode { Constant, TwoConstants };
    Mode mode = Mode::Constant;
    float constantMin = 0.0f;
    float constantMax = 0.0f;

    MinMaxCurve() = default;
    MinMaxCurve(float constant) : constantMin(constant), constantMax(constant) {}  // NOLINT: a plain number is a constant
    static MinMaxCurve Between(float min, float max) { return {Mode::TwoConstants, min, max}; }

    float constant() const { return constantMax; }
    // normalizedTime: 0 … 1 over the lifetime or the duration; random: 0 … 1.
    float Evaluate(float /*normalizedTime*/, float random) const {
        if (mode == Mode::Constant) return constantMax;
        return constantMin + (constantMax - constantMin) * random;
    }

private:
    MinMaxCurve(Mode m, float min, float max) : mode(m), constantMin(min), constantMax(max) {}
};

// The colour counterpart of MinMaxCurve.
struct MinMaxGradient {
    enum class Mode { Color, TwoColors };
    Mode mode = Mode::Color;
    Color colorMin = Color::white();
    Color colorMax = Color::white();

    static MinMaxGradient Constant(Color c) { return {Mode::Color, c, c}; }
    static MinMaxGradient Between(Color a, Color b) { return {Mode::TwoColors, a, b}; }

    Color color() const { return colorMax; }
    Color Evaluate(float /*normalizedTime*/, float random) const {
        if (mode == Mode::Color) return colorMax;
        return Color::Lerp(colorMin, colorMax, random);
    }
};

}  // namespace engine
