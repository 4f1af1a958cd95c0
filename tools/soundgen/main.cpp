// Writes every sound file of the game into the shared sound folder.
#include "sound_catalogue.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen <shared sound folder>\n");
        return 2;
    }
    // argv[1] is decoded from the local 8-bit encoding, so folder names in the system's encoding
    // work.
    const QDir out(QString::fromLocal8Bit(argv[1]));
    for (const corvana::soundgen::SoundFile& sound : corvana::soundgen::AllSounds()) {
        const QString path = out.filePath(sound.path);
        // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
        // write leaves any earlier file in place.
        QSaveFile file(path);
        const QByteArray bytes = corvana::SerializeWave(sound.wave);
        // The sound's subfolder is created first. The run stops at the first failure and returns
        // 1, and files already written stay.
        if (!QDir().mkpath(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly) ||
            file.write(bytes) != bytes.size() || !file.commit()) {
            std::fprintf(stderr, "soundgen: could not write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
