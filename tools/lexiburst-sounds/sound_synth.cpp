/*
 * Renders sounds by summing sine and noise voices into a buffer of doubles, which Finish turns
 * into 16-bit samples. Voices add to what is already there, so they may overlap and their sum may
 * pass 1 until Finish scales it. The noise state runs on from one AddNoise call to the next, so
 * the order of those calls changes the result.
 */
#include "tools/lexiburst-sounds/sound_synth.h"

#include <algorithm>
#include <cmath>

namespace lexiburst::sounds {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kFadeOutSeconds = 0.004;

double Envelope(double t, double attack, double decay) {
    if (t < 0.0) return 0.0;
    // An attack of 0 starts at full level and avoids a division by zero.
    const double rise = attack > 0.0 ? std::min(1.0, t / attack) : 1.0;
    return rise * std::exp(-t / decay);
}

}  // namespace

SoundBuffer::SoundBuffer(double seconds) : _samples(static_cast<std::size_t>(std::lround(seconds * Rate)), 0.0) {}

void SoundBuffer::AddTone(double start, double hz, double endHz, double amplitude, double attack, double decay) {
    const auto first = static_cast<std::size_t>(std::lround(start * Rate));
    // The glide spans the rest of the buffer, not the decay. The min keeps the unsigned
    // subtraction from wrapping when the start lies past the end.
    const double length = static_cast<double>(_samples.size() - std::min(first, _samples.size())) / Rate;
    double phase = 0.0;
    for (std::size_t i = first; i < _samples.size(); ++i) {
        const double t = static_cast<double>(i - first) / Rate;
        const double glide = length > 0.0 ? t / length : 0.0;
        const double frequency = hz + (endHz - hz) * glide;
        // Summing the phase keeps the wave continuous while its frequency changes.
        phase += 2.0 * kPi * frequency / Rate;
        _samples[i] += amplitude * Envelope(t, attack, decay) * std::sin(phase);
    }
}

void SoundBuffer::AddNoise(double start, double duration, double lowHz, double highHz, double amplitude,
                           double attack, double decay) {
    const auto first = static_cast<std::size_t>(std::lround(start * Rate));
    const auto last = std::min(_samples.size(), first + static_cast<std::size_t>(std::lround(duration * Rate)));
    double filtered = 0.0;
    for (std::size_t i = first; i < last; ++i) {
        // xorshift32: the same noise on every machine.
        _noiseState ^= _noiseState << 13;
        _noiseState ^= _noiseState >> 17;
        _noiseState ^= _noiseState << 5;
        const double white = static_cast<double>(_noiseState) / 2147483648.0 - 1.0;
        const double t = static_cast<double>(i - first) / Rate;
        const double sweep = std::sin(kPi * t / duration);
        const double cutoff = lowHz + (highHz - lowHz) * sweep;
        // At a cut-off of 3000 Hz this is about 0.57, so the output moves 57% of the way to each
        // new white sample.
        const double alpha = 1.0 - std::exp(-2.0 * kPi * cutoff / Rate);
        filtered += alpha * (white - filtered);
        _samples[i] += amplitude * Envelope(t, attack, decay) * filtered;
    }
}

std::vector<std::int16_t> SoundBuffer::Finish(double peak) const {
    double loudest = 0.0;
    for (const double s : _samples) loudest = std::max(loudest, std::fabs(s));
    // A silent buffer stays silent instead of dividing by zero.
    const double scale = loudest > 0.0 ? peak / loudest : 0.0;
    const auto fade = static_cast<std::size_t>(kFadeOutSeconds * Rate);
    std::vector<std::int16_t> out(_samples.size());
    for (std::size_t i = 0; i < _samples.size(); ++i) {
        double s = _samples[i] * scale;
        const std::size_t left = _samples.size() - i;
        // With fade at 88 samples, the last 87 are scaled from 87/88 down to 1/88.
        if (left < fade) s *= static_cast<double>(left) / fade;
        out[i] = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767.0));
    }
    return out;
}

}  // namespace lexiburst::sounds
