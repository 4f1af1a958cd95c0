/*
 * Synthesises notes into mono 16-bit WAV data. Render mixes every note into a buffer of doubles,
 * shaping each sample by Envelope and Wave for the note's timbre, then scales the whole mix and
 * packs it as little-endian samples. A single noise state, seeded with 12345 on each call, runs
 * through the Noise notes in order, so every render is repeatable.
 */
#include "synth.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <vector>

namespace corvana::soundgen {
namespace {

constexpr int kRate = 22050;
constexpr double kMiddleC = 261.63;

double Envelope(Timbre timbre, double t, double duration) {
    // The release is the last 30 ms of a note, or its last quarter for notes shorter than 120 ms.
    // Over the release, tail falls linearly to 0 at the note's end.
    const double release = std::min(0.03, duration / 4);
    const double tail = t > duration - release ? (duration - t) / release : 1.0;
    switch (timbre) {
    case Timbre::Pluck:
        // Pluck rises over 4 ms, then decays to e^-6 of its level by the note's end, whatever the
        // duration.
        return std::min(1.0, t / 0.004) * std::exp(-t * 6 / duration) * tail;
    case Timbre::Noise:
        return std::min(1.0, t / 0.002) * std::exp(-t * 5 / duration) * tail;
    case Timbre::Beep:
    case Timbre::Voice:
        break;
    }
    // Beep and Voice rise over 10 ms and then hold until the release.
    return std::min(1.0, t / 0.01) * tail;
}

double Wave(Timbre timbre, double phase, double t, quint32& noise) {
    switch (timbre) {
    case Timbre::Pluck:
        return std::sin(phase) + 0.5 * std::sin(2 * phase) * std::exp(-t * 8) +
               0.25 * std::sin(3 * phase) * std::exp(-t * 12);
    case Timbre::Beep:
        return std::sin(phase);
    case Timbre::Noise:
        // This linear congruential step feeds its top 24 bits, scaled into -1..1, as the noise
        // sample.
        noise = noise * 1664525U + 1013904223U;
        return (static_cast<double>(noise >> 8) / (1U << 24)) * 2 - 1;
    case Timbre::Voice: {
        // A few harmonics weighted like an open vowel.
        const double weights[] = {1.0, 0.7, 0.9, 0.5, 0.3, 0.15};
        double sum = 0;
        for (int h = 0; h < 6; ++h)
            sum += weights[h] * std::sin((h + 1) * phase);
        // The harmonic weights sum to 3.55, so the sum can exceed 1; Render's peak scaling absorbs
        // that.
        return sum / 2.2;
    }
    }
    return 0;
}

} // namespace

double Pitch(int semitones) {
    // For example, Pitch(12) is 523.26 Hz and Pitch(-12) is 130.8 Hz.
    return kMiddleC * std::pow(2.0, semitones / 12.0);
}

WaveData Render(const QList<Note>& notes, double lengthSeconds) {
    const auto frames = static_cast<std::size_t>(lengthSeconds * kRate);
    std::vector<double> mix(frames, 0.0);
    quint32 noise = 12345;
    for (const Note& note : notes) {
        const auto first = static_cast<std::size_t>(note.start * kRate);
        const auto count = static_cast<std::size_t>(note.duration * kRate);
        double phase = 0;
        // Samples that would fall past the render length are dropped, so notes overrunning the end
        // are cut off.
        for (std::size_t i = 0; i < count && first + i < frames; ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double vibrato =
                note.timbre == Timbre::Voice ? 1 + 0.02 * std::sin(2 * M_PI * 5.5 * t) : 1;
            // The phase is accumulated sample by sample, so the 5.5 Hz vibrato bends the pitch
            // without jumps in the wave.
            phase += 2 * M_PI * note.frequency * vibrato / kRate;
            mix[first + i] += note.gain * Envelope(note.timbre, t, note.duration) *
                              Wave(note.timbre, phase, t, noise);
        }
    }
    // Louder mixes are scaled down as a whole rather than clipped.
    double peak = 1.0;
    // peak starts at 1, so quiet mixes are never boosted. The loudest sample maps to 0.8 of full
    // scale, about 26214.
    for (const double value : mix)
        peak = std::max(peak, std::abs(value));
    WaveData wave;
    wave.sampleRate = kRate;
    // Each frame takes two bytes.
    wave.samples.resize(static_cast<qsizetype>(frames * 2));
    for (std::size_t i = 0; i < frames; ++i) {
        const double value = mix[i] / peak * 0.8 * 32767;
        qToLittleEndian(static_cast<qint16>(std::lround(value)), wave.samples.data() + i * 2);
    }
    return wave;
}

} // namespace corvana::soundgen
