/*
 * Sends the game's sounds to the device opened by InitSound. Each play goes through Reload, which
 * replaces the slot's buffer with a new one loaded from the file.
 */
#include "sound_player.h"

namespace corvana {

void SoundPlayer::InitSound() {
    device_ = backend_.openDefaultDevice();
}

bool SoundPlayer::Reload(std::unique_ptr<SoundBuffer>& slot, const QString& file,
                         SoundBufferKind kind) {
    // The old sound is stopped before it is released, so it ends even when the new file then fails
    // to load.
    if (slot)
        slot->stop();
    slot.reset();
    if (device_)
        slot = device_->createBuffer(file, kind);
    // False without a device or when the file could not be used; the slot is then left empty.
    return slot != nullptr;
}

void SoundPlayer::PlayWave(const QString& file, bool looped) {
    if (Reload(main_, file, SoundBufferKind::Main))
        main_->play(looped);
}

void SoundPlayer::StopWave() {
    if (!main_)
        return;
    main_->stop();
    main_->rewind();
}

void SoundPlayer::SetWaveVolume(qint32 v) {
    if (main_ && v >= 0 && v <= kFullVolumeSetting)
        main_->setVolume(v - kFullVolumeSetting);
}

void SoundPlayer::PlaySeatSound(const QString& file, int seat) {
    if (seat < 0 || seat >= kSeatCount)
        return;
    std::unique_ptr<SoundBuffer>& buffer = seats_[static_cast<std::size_t>(seat)];
    if (!Reload(buffer, file, SoundBufferKind::Seat))
        return;
    buffer->play(false);
    // The volume is set right after the play call starts the phrase.
    buffer->setVolume(kSeatVolume);
}

const SoundBuffer* SoundPlayer::seatBuffer(int seat) const {
    if (seat < 0 || seat >= kSeatCount)
        return nullptr;
    return seats_[static_cast<std::size_t>(seat)].get();
}

} // namespace corvana
