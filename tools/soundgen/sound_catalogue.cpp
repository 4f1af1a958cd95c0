/*
 * Builds the game's sound catalogue from synthesised notes: small helpers turn note patterns into
 * WaveData through Render, and AllSounds pairs each result with its path under the shared folder.
 * The fixed effects come first, then a generated voice line for every voice set, sex, list and
 * phrase line, named by PhraseVoiceName. Every sound is rendered in memory when AllSounds is
 * called, before any file is written.
 */
#include "sound_catalogue.h"

#include "synth.h"

namespace corvana::soundgen {
namespace {

using enum Timbre;

WaveData Melody() {
    // Eight bars of a pentatonic tune at 120 beats a minute, ending where it starts again.
    const int tune[] = {0, 2, 4, 7, 9,  7, 4, 2, 4, 7, 9, 12, 9, 7,  4, 7,
                        2, 4, 2, 0, -3, 0, 2, 4, 7, 4, 2, 0,  2, -3, 0, 0};
    const int bass[] = {-12, -8, -5, -10, -12, -8, -15, -12};
    const double eighth = 0.25;
    QList<Note> notes;
    // Each tune note lasts 1.8 eighths, so it rings into the next one. 32 eighths of 0.25 s fill
    // the 8-second render exactly, and one bass note starts on each second.
    for (int i = 0; i < 32; ++i)
        notes.append({i * eighth, eighth * 1.8, Pitch(tune[i]), 0.5, Pluck});
    for (int bar = 0; bar < 8; ++bar)
        notes.append({bar * 1.0, 0.95, Pitch(bass[bar]), 0.35, Pluck});
    return Render(notes, 8.0);
}

WaveData Chord(std::initializer_list<int> pitches, double spacing, double length, Timbre timbre) {
    QList<Note> notes;
    double at = 0;
    for (const int pitch : pitches) {
        // Each later note starts one spacing later and is shortened so that all of them end
        // together at length. For example, {12, 16, 19} with spacing 0.09 and length 0.45 start at
        // 0, 0.09 and 0.18 and last 0.45, 0.36 and 0.27.
        notes.append({at, length - at, Pitch(pitch), 0.5, timbre});
        at += spacing;
    }
    return Render(notes, length);
}

WaveData Burst(double length, int repeats, double gap) {
    QList<Note> notes;
    for (int i = 0; i < repeats; ++i)
        notes.append({i * gap, length, 0, 0.6, Noise});
    // The render length ends with the last burst. 12 bursts of 0.05 s spaced 0.06 apart give
    // 11·0.06 + 0.05 = 0.71 s; one burst with gap 0 gives just its own length.
    return Render(notes, (repeats - 1) * gap + length);
}

WaveData Snap() {
    return Render({{0, 0.06, 0, 0.7, Noise}, {0, 0.18, Pitch(-24), 0.6, Pluck}}, 0.2);
}

// Syllables rise and fall around the speaker's pitch; each line has its own contour.
WaveData Phrase(int voiceSet, int sex, int list, int line) {
    // Each voice set raises the base pitch by 9%. For example, voice set 3 with sex 1 gives 220 ·
    // 1.18 = 259.6 Hz.
    const double base = (sex == 1 ? 220.0 : 120.0) * (1 + 0.09 * (voiceSet - 1));
    // This gives 2 to 5 syllables, depending on line + list.
    const int syllables = 2 + (line + list) % 4;
    QList<Note> notes;
    for (int s = 0; s < syllables; ++s) {
        const double lift = 1 + 0.12 * (((s * 3 + line * 5 + list) % 5) - 2) / 2.0;
        notes.append({s * 0.17, 0.15, base * lift, 0.6, Voice});
    }
    return Render(notes, syllables * 0.17 + 0.05);
}

} // namespace

QString PhraseVoiceName(int voiceSet, int sex, int list, int line) {
    const QString linePart = line == 10 ? QStringLiteral("10") : QStringLiteral("0%1").arg(line);
    return QLatin1Char('v') + QString::number(voiceSet) + QLatin1Char('0') + QString::number(sex) +
           QLatin1Char('0') + QString::number(list) + linePart + QStringLiteral(".wav");
}

QList<SoundFile> AllSounds() {
    QList<SoundFile> sounds = {
        {QStringLiteral("music/majiang.wav"), Melody()},
        {QStringLiteral("music/dapai.wav"), Chord({7}, 0, 0.12, Pluck)},
        {QStringLiteral("music/qupai.wav"), Chord({4, 9}, 0.08, 0.2, Pluck)},
        {QStringLiteral("music/xipai.wav"), Burst(0.05, 12, 0.06)},
        {QStringLiteral("music/zhise.wav"), Burst(0.04, 6, 0.09)},
        {QStringLiteral("music/tishi.wav"),
         Render({{0, 0.12, Pitch(21), 0.6, Beep}, {0.2, 0.12, Pitch(21), 0.6, Beep}}, 0.35)},
        {QStringLiteral("pk/sys010.wav"), Burst(0.1, 1, 0)},
        {QStringLiteral("pk/sys020.wav"), Chord({26}, 0, 0.06, Pluck)},
        {QStringLiteral("pk/sys030.wav"), Chord({17}, 0, 0.06, Pluck)},
        {QStringLiteral("pk/sys070.wav"), Snap()},
        {QStringLiteral("pk/sys080.wav"), Chord({7, 2}, 0.14, 0.32, Beep)},
        {QStringLiteral("pk/sys110.wav"), Chord({12, 16, 19}, 0.09, 0.45, Pluck)},
        {QStringLiteral("pk/sys121.wav"), Chord({0, 4, 7, 12, 16, 19, 24}, 0.12, 1.3, Pluck)},
        {QStringLiteral("pk/sys150.wav"), Chord({7, 3, 0, -5}, 0.25, 1.3, Pluck)},
    };
    // The loops add 4·2·2·12 = 192 voice files after the 14 fixed effects.
    for (int voiceSet = 1; voiceSet <= 4; ++voiceSet)
        for (int sex = 0; sex <= 1; ++sex)
            for (int list = 1; list <= 2; ++list)
                for (int line = 1; line <= kPhraseLines; ++line)
                    sounds.append(
                        {QStringLiteral("pk/") + PhraseVoiceName(voiceSet, sex, list, line),
                         Phrase(voiceSet, sex, list, line)});
    return sounds;
}

} // namespace corvana::soundgen
