// Synthesises the game's sounds into small 16-bit mono WAV files:
//   lexiburst-sounds <folder>
// Every run writes the same bytes, so the files are committed and
// scripts/make-sounds only needs running to change a sound.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/wav_file.h"
#include "tools/lexiburst-sounds/sound_synth.h"

namespace {

using lexiburst::sounds::SoundBuffer;

struct Sound {
    std::string file;
    std::function<SoundBuffer()> make;
};

double Semitones(double hz, int steps) { return hz * std::pow(2.0, steps / 12.0); }

// A glassy tap: a fundamental and two inharmonic partials that die fast.
SoundBuffer Clink(double hz) {
    SoundBuffer b(0.09);
    b.AddTone(0.0, hz, hz, 1.0, 0.001, 0.025);
    b.AddTone(0.0, hz * 2.76, hz * 2.76, 0.5, 0.001, 0.012);
    b.AddTone(0.0, hz * 5.40, hz * 5.40, 0.25, 0.001, 0.007);
    return b;
}

// A soft bell; the drag ladder climbs a major pentatonic scale with it.
SoundBuffer Bell(double hz, double seconds, double decay) {
    SoundBuffer b(seconds);
    b.AddTone(0.0, hz, hz, 1.0, 0.004, decay);
    b.AddTone(0.0, hz * 2.0, hz * 2.0, 0.3, 0.004, decay * 0.5);
    return b;
}

// A short loop of bars: each bar a bass note, a soft chord beneath and an
// arpeggio over it, every note dying away before the loop comes round, so
// the end joins the start without a click.
struct Bar {
    int root;            // semitones from the key
    int chord[3];        // the chord's notes, semitones from the key
};

SoundBuffer MusicLoop(double key, double beat, const std::vector<Bar>& bars, const std::vector<int>& pattern,
                      double pluckDecay, bool hats) {
    const int beatsPerBar = 4;
    const double seconds = beat * beatsPerBar * static_cast<double>(bars.size());
    SoundBuffer b(seconds);
    const double step = beat / 2.0;  // the arpeggio moves in eighths
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const Bar& bar = bars[i];
        const double start = beat * beatsPerBar * static_cast<double>(i);
        const double bass = Semitones(key / 2.0, bar.root);
        b.AddTone(start, bass, bass, 0.55, 0.01, beat * 0.9);
        b.AddTone(start + beat * 2.0, bass, bass, 0.4, 0.01, beat * 0.6);
        for (int note : bar.chord) {
            const double hz = Semitones(key, note);
            b.AddTone(start, hz, hz, 0.12, beat * 0.5, beat * 1.2);
        }
        for (std::size_t n = 0; n < pattern.size(); ++n) {
            const int index = pattern[n];
            const int note = index < 3 ? bar.chord[index] : bar.chord[index - 3] + 12;
            const double hz = Semitones(key * 2.0, note);
            const double at = start + step * static_cast<double>(n);
            b.AddTone(at, hz, hz, 0.28, 0.004, pluckDecay);
            b.AddTone(at, hz * 2.0, hz * 2.0, 0.06, 0.004, pluckDecay * 0.5);
            if (hats && n % 2 == 1) b.AddNoise(at, 0.04, 5000.0, 9000.0, 0.08, 0.001, 0.012);
        }
    }
    return b;
}

std::vector<Sound> Catalog() {
    std::vector<Sound> sounds;
    const double clinks[] = {1800.0, 2020.0, 2260.0};
    for (int i = 0; i < 3; ++i)
        sounds.push_back({"tile_clink_" + std::to_string(i + 1), [hz = clinks[i]] { return Clink(hz); }});
    sounds.push_back({"whoosh", [] {
        SoundBuffer b(0.25);
        b.AddNoise(0.0, 0.25, 300.0, 3000.0, 1.0, 0.08, 0.12);
        return b;
    }});
    sounds.push_back({"pop", [] {
        SoundBuffer b(0.07);
        b.AddTone(0.0, 900.0, 250.0, 1.0, 0.001, 0.02);
        b.AddNoise(0.0, 0.01, 2000.0, 6000.0, 0.3, 0.0, 0.004);
        return b;
    }});
    sounds.push_back({"tile_flip", [] {
        SoundBuffer b(0.06);
        b.AddNoise(0.0, 0.02, 1500.0, 5000.0, 0.6, 0.0, 0.006);
        b.AddTone(0.0, 1300.0, 1100.0, 0.7, 0.001, 0.015);
        return b;
    }});
    const int pentatonic[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21};
    for (int rung = 0; rung < 10; ++rung) {
        char name[32];
        std::snprintf(name, sizeof name, "tile_drag_%02d", rung + 1);
        sounds.push_back({name, [steps = pentatonic[rung]] { return Bell(Semitones(523.25, steps), 0.12, 0.04); }});
    }
    sounds.push_back({"tile_crumble", [] {
        SoundBuffer b(0.2);
        for (int grain = 0; grain < 6; ++grain)
            b.AddNoise(grain * 0.03, 0.03, 400.0, 1800.0, 1.0 - grain * 0.12, 0.001, 0.012);
        return b;
    }});
    sounds.push_back({"word_already_found", [] {
        SoundBuffer b(0.22);
        b.AddTone(0.0, 330.0, 330.0, 0.8, 0.005, 0.05);
        b.AddTone(0.09, 262.0, 262.0, 0.8, 0.005, 0.06);
        return b;
    }});
    sounds.push_back({"coin_spawn", [] {
        SoundBuffer b(0.15);
        b.AddTone(0.0, 1976.0, 1976.0, 0.8, 0.002, 0.03);
        b.AddTone(0.05, 2637.0, 2637.0, 0.8, 0.002, 0.05);
        return b;
    }});
    sounds.push_back({"coin_flight", [] {
        SoundBuffer b(0.15);
        b.AddNoise(0.0, 0.15, 2000.0, 7000.0, 0.5, 0.03, 0.06);
        b.AddTone(0.0, 3000.0, 3600.0, 0.3, 0.02, 0.05);
        return b;
    }});
    sounds.push_back({"coin_land", [] {
        SoundBuffer b(0.12);
        b.AddTone(0.0, 2349.0, 2349.0, 1.0, 0.001, 0.035);
        b.AddTone(0.0, 2349.0 * 2.4, 2349.0 * 2.4, 0.4, 0.001, 0.015);
        return b;
    }});
    sounds.push_back({"star_land", [] {
        SoundBuffer b(0.25);
        b.AddTone(0.0, 1568.0, 1568.0, 1.0, 0.002, 0.08);
        b.AddTone(0.0, 2352.0, 2352.0, 0.5, 0.002, 0.06);
        b.AddTone(0.0, 3136.0, 3136.0, 0.3, 0.002, 0.04);
        return b;
    }});
    sounds.push_back({"celebration", [] {
        SoundBuffer b(0.32);
        const int arpeggio[] = {0, 4, 7, 12};
        for (int note = 0; note < 4; ++note)
            b.AddTone(note * 0.07, Semitones(523.25, arpeggio[note]), Semitones(523.25, arpeggio[note]), 0.7, 0.004,
                      note == 3 ? 0.08 : 0.05);
        return b;
    }});
    sounds.push_back({"box_break", [] {
        SoundBuffer b(0.3);
        b.AddTone(0.0, 140.0, 70.0, 0.7, 0.002, 0.12);
        for (int splinter = 0; splinter < 4; ++splinter)
            b.AddNoise(splinter * 0.04, 0.05, 200.0, 1200.0, 0.9 - splinter * 0.15, 0.001, 0.03);
        return b;
    }});
    sounds.push_back({"ice_crack", [] {
        SoundBuffer b(0.18);
        b.AddNoise(0.0, 0.04, 2500.0, 7000.0, 0.9, 0.001, 0.02);
        b.AddTone(0.0, 1900.0, 1400.0, 0.3, 0.001, 0.05);
        return b;
    }});
    sounds.push_back({"ice_shatter", [] {
        SoundBuffer b(0.45);
        for (int shard = 0; shard < 7; ++shard) {
            b.AddNoise(shard * 0.045, 0.05, 2000.0, 8000.0, 1.0 - shard * 0.11, 0.001, 0.03);
            b.AddTone(shard * 0.045, 2600.0 - shard * 150.0, 2200.0 - shard * 150.0, 0.25, 0.001, 0.04);
        }
        return b;
    }});
    sounds.push_back({"camera_click", [] {
        // The shutter: a sharp tick, a short rattle, a second softer tick.
        SoundBuffer b(0.16);
        b.AddNoise(0.0, 0.012, 3000.0, 9000.0, 0.9, 0.0005, 0.008);
        b.AddTone(0.0, 2200.0, 1800.0, 0.35, 0.0005, 0.02);
        b.AddNoise(0.045, 0.01, 2000.0, 6000.0, 0.6, 0.0005, 0.008);
        return b;
    }});
    sounds.push_back({"button_tap", [] {
        // A soft wooden tap: a quick downward blip over a breath of noise.
        SoundBuffer b(0.08);
        b.AddTone(0.0, 1250.0, 820.0, 0.9, 0.001, 0.018);
        b.AddNoise(0.0, 0.012, 1500.0, 4000.0, 0.25, 0.0005, 0.005);
        return b;
    }});
    // The menu's calm loop: I vi IV V in C at 96 beats a minute.
    sounds.push_back({"music_menu", [] {
        return MusicLoop(261.63, 60.0 / 96.0, {{0, {0, 4, 7}}, {-3, {-3, 0, 4}}, {-7, {-7, -3, 0}}, {-5, {-5, -1, 2}}},
                         {0, 1, 2, 4, 3, 2, 1, 2}, 0.22, false);
    }});
    // The level's brighter loop: i VI III VII in A minor at 116, with hats.
    sounds.push_back({"music_play", [] {
        return MusicLoop(220.0, 60.0 / 116.0, {{0, {0, 3, 7}}, {-4, {-4, 0, 3}}, {3, {3, 7, 10}}, {-2, {-2, 2, 5}}},
                         {0, 2, 1, 3, 2, 4, 1, 2}, 0.16, true);
    }});
    return sounds;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || std::string(argv[1]) == "--help") {
        std::fputs("usage: lexiburst-sounds <folder>\n", argc == 2 ? stdout : stderr);
        return argc == 2 ? 0 : 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::fprintf(stderr, "lexiburst-sounds: cannot create %s: %s\n", folder.c_str(), ec.message().c_str());
        return 1;
    }
    for (const Sound& sound : Catalog()) {
        const auto clip = engine::AudioClip::FromSamples(sound.file, SoundBuffer::Rate, 1, sound.make().Finish());
        const auto bytes = engine::WavFile::Encode(*clip);
        const auto path = folder / (sound.file + ".wav");
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "lexiburst-sounds: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
