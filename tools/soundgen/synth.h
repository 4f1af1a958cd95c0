#pragma once

#include "platform/wave_file.h"

#include <QList>

namespace corvana::soundgen {

enum class Timbre {
    Pluck, // bright attack, fading harmonics
    Beep,  // plain sine
    Noise, // a burst of noise, for shuffles and snaps
    Voice, // a buzzing, vowel-like tone with vibrato
};

struct Note {
    double start;    // seconds
    double duration; // seconds
    double frequency;
    double gain; // 0..1
    Timbre timbre;
};

// Mono 16-bit samples at 22050 Hz, mixed and kept below full scale.
WaveData Render(const QList<Note>& notes, double lengthSeconds);

// Equal-tempered pitch: 0 is middle C, counted in semitones.
double Pitch(int semitones);

} // namespace corvana::soundgen
