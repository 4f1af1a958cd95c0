/*
 * Serves a fixed block of sample bytes as a read-only sequential device, starting over from the
 * beginning when looping is on.
 */
#include "pcm_source.h"

#include <algorithm>
#include <cstring>

namespace corvana {

PcmSource::PcmSource(QByteArray samples, int bytesPerFrame)
    : samples_(std::move(samples)), bytesPerFrame_(std::max(1, bytesPerFrame)) {
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 PcmSource::bytesAvailable() const {
    const qint64 left = samples_.size() - position_;
    // While looping over a non-empty block, a whole block is always reported available, so the
    // reader never sees an end.
    return (looping_ && !samples_.isEmpty() ? samples_.size() : left) + QIODevice::bytesAvailable();
}

qint64 PcmSource::readData(char* data, qint64 maxSize) {
    // Whole sample frames only, so a wrap never splits one.
    maxSize -= maxSize % bytesPerFrame_;
    qint64 written = 0;
    while (written < maxSize && !samples_.isEmpty()) {
        if (position_ >= samples_.size()) {
            // Without looping, reads stop at the end and return 0 from then on.
            if (!looping_)
                break;
            position_ = 0;
        }
        const qint64 chunk = std::min(maxSize - written, samples_.size() - position_);
        std::memcpy(data + written, samples_.constData() + position_, static_cast<size_t>(chunk));
        written += chunk;
        position_ += chunk;
    }
    return written;
}

} // namespace corvana
