/*
 * Plays sound through Qt Multimedia. openDefaultDevice wraps the default audio output. Its
 * createBuffer loads the wave for the requested kind and, when the output accepts that format,
 * returns a buffer that pairs a QAudioSink with a PcmSource over the samples. Play, stop, rewind
 * and volume calls on the buffer go to that sink and source.
 */
#include "qt_sound_backend.h"

#include "controls/sound/pcm_source.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <algorithm>
#include <cmath>

namespace corvana {
namespace {

// The bottom of the attenuation range in hundredths of a decibel, that is -100 dB; there the gain
// is exactly zero instead of a tiny power of ten.
constexpr int kSilence = -10000;

QAudioFormat FormatOf(const WaveData& wave) {
    QAudioFormat format;
    format.setSampleRate(wave.sampleRate);
    format.setChannelCount(wave.channels);
    // Any width other than 8 bits is taken as signed 16-bit samples.
    format.setSampleFormat(wave.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    return format;
}

// Hundredths of a decibel of attenuation to Qt's linear gain.
float LinearGain(int hundredthsOfDb) {
    // Positive values clamp to 0 (full gain) and values below -10000 clamp to silence.
    const int clamped = std::clamp(hundredthsOfDb, kSilence, 0);
    // Amplitude gain is 10^(dB/20) and dB is hundredths/100, hence the divisor 2000: -600 gives
    // about 0.501 and -2000 gives 0.1.
    return clamped == kSilence ? 0.0F : static_cast<float>(std::pow(10.0, clamped / 2000.0));
}

class QtSoundBuffer : public SoundBuffer {
public:
    QtSoundBuffer(const QString& source, const QAudioDevice& device, WaveData wave)
        : SoundBuffer(source), sink_(device, FormatOf(wave)),
          samples_(std::move(wave.samples), wave.bytesPerFrame()) {}
    // samples_ is destroyed before sink_, so the sink is stopped here first and stops pulling from
    // it.
    ~QtSoundBuffer() override { sink_.stop(); }

protected:
    void onPlay(bool looped) override {
        samples_.setLooping(looped);
        // The sink pulls from the source's current position, so play after a rewind starts from
        // the beginning.
        sink_.start(&samples_);
    }
    void onStop() override { sink_.stop(); }
    void onRewind() override { samples_.rewind(); }
    void onVolume(int hundredthsOfDb) override { sink_.setVolume(LinearGain(hundredthsOfDb)); }

private:
    QAudioSink sink_;
    PcmSource samples_;
};

class QtSoundDevice : public SoundDevice {
public:
    explicit QtSoundDevice(QAudioDevice device) : device_(std::move(device)) {}

    std::unique_ptr<SoundBuffer> createBuffer(const QString& wavePath,
                                              SoundBufferKind kind) override {
        std::optional<WaveData> wave = LoadWaveFor(wavePath, kind);
        // Null when the file cannot be loaded or the output cannot play its format; the caller
        // then stays silent.
        if (!wave || !device_.isFormatSupported(FormatOf(*wave)))
            return nullptr;
        return std::make_unique<QtSoundBuffer>(wavePath, device_, std::move(*wave));
    }

private:
    QAudioDevice device_;
};

} // namespace

std::unique_ptr<SoundDevice> QtSoundBackend::openDefaultDevice() {
    QAudioDevice device = QMediaDevices::defaultAudioOutput();
    // A machine with no output device gets no sound device at all.
    if (device.isNull())
        return nullptr;
    return std::make_unique<QtSoundDevice>(std::move(device));
}

} // namespace corvana
