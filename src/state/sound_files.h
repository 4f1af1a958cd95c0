#pragma once

#include "platform/app_paths.h"

#include <QString>
#include <array>

namespace corvana {

// The sound files and the three sound switches. The player never reads the switches; its
// callers do.
struct SoundResources {
    // Entries 1 to 6: majiang (the looping melody), dapai, qupai, xipai, zhise (never played),
    // tishi (the clock prompt). Entry 0 stays empty.
    std::array<QString, 7> SoundFile;
    // The folder of the game effects and the phrase voices, ending in a separator.
    QString PkSoundDir;

    bool flag_music = false;     // the background melody
    bool SoundEffectsOn = false; // every game effect
    bool VoiceOn = false;        // the clock prompt and the spoken phrases
};

// Fills SoundFile 1..6 and PkSoundDir from the shared sound folder beside the program's folder.
void InitSoundFiles(SoundResources& sounds, const AppPaths& paths);

} // namespace corvana
