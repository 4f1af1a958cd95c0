/*
 * Builds the sound paths from the common folder: each numbered sound under its music subfolder,
 * and the pk folder with a trailing slash.
 */
#include "sound_files.h"

#include <QDir>

namespace corvana {

void InitSoundFiles(SoundResources& sounds, const AppPaths& paths) {
    static constexpr const char* kMusicFiles[] = {"majiang.wav", "dapai.wav", "qupai.wav",
                                                  "xipai.wav",   "zhise.wav", "tishi.wav"};
    const QDir music(QDir(paths.commonDir).filePath(QStringLiteral("music")));
    // Starts at 1 so entry 0 is never written; entry k takes name k-1, e.g. entry 4 gets
    // xipai.wav.
    for (std::size_t entry = 1; entry < sounds.SoundFile.size(); ++entry)
        sounds.SoundFile[entry] = music.filePath(QLatin1String(kMusicFiles[entry - 1]));
    sounds.PkSoundDir = QDir(paths.commonDir).filePath(QStringLiteral("pk")) + QLatin1Char('/');
}

} // namespace corvana
