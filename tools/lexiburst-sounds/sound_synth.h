#pragma once

#include <cstdint>
#include <vector>

namespace lexiburst::sounds {

// A mono buffer of samples in [-1, 1] at one rate, built up by adding voices.
// Everything here is plain arithmetic on a fixed-seed generator, so the same
// calls give the same samples on every run.
class SoundBuffer {
public:
    static constexpr int Rate = 22050;

    explicit SoundBuffer(double seconds);

    // A sine partial from `start` seconds on: frequency `hz` gliding to
    // `endHz`, at `amplitude`, with a `attack`-second rise and an exponential
    // decay of `decay` seconds (the time to fall to about a third).
    void AddTone(double start, double hz, double endHz, double amplitude, double attack, double decay);
    // White noise through a one-pole low-pass whose cut-off glides from
    // `lowHz` to `highHz` and back, with the same envelope as a tone.
    void AddNoise(double start, double duration, double lowHz, double highHz, double amplitude, double attack,
                  double decay);

    // Scales the loudest sample to `peak`, fades the last few milliseconds
    // out so nothing clicks, and rounds to 16-bit.
    std::vector<std::int16_t> Finish(double peak = 0.7) const;

private:
    std::vector<double> _samples;
    std::uint32_t _noiseState = 0x2545F491u;
};

}  // namespace lexiburst::sounds
