#pragma once

#include <QByteArray>
#include <QIODevice>

namespace corvana {

// Hands raw samples to an audio sink, from the start again when it reaches the end while
// looping. It is open from the start and unbuffered, so a rewind takes effect at the next read.
class PcmSource : public QIODevice {
public:
    PcmSource(QByteArray samples, int bytesPerFrame);

    void setLooping(bool looping) { looping_ = looping; }
    void rewind() { position_ = 0; }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray samples_;
    qint64 bytesPerFrame_;
    qint64 position_ = 0;
    bool looping_ = false;
};

} // namespace corvana
