#pragma once

#include "platform/wave_file.h"

#include <QList>
#include <QString>

namespace corvana::soundgen {

struct SoundFile {
    QString path; // relative to the shared sound folder
    WaveData wave;
};

// Phrase lines with a voice, per list.
constexpr int kPhraseLines = 12;

// The voice file of a stock phrase: voice set 1..4, sex byte 0/1, list 1/2, line 1.. .
QString PhraseVoiceName(int voiceSet, int sex, int list, int line);

// Every sound the game plays: the melody and the clock prompt, the game effects, and a voice
// for each stock phrase line of each voice set, sex and list.
QList<SoundFile> AllSounds();

} // namespace corvana::soundgen
