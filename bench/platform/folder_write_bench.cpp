// What a write through a folder handle costs as the folder fills, as the goods picture pump
// writes: each picture's folder opened by its path, the picture replacing its file through a
// new one that is flushed to the disk and renamed over it. The pump writes on the window
// thread, so a write that costs in proportion to what the folder holds would make a whole
// download cost with the square of its pictures, and a folder that someone filled with files
// would hold every write up. The reference is the plain write of the same bytes to a file of
// its own, flushed to the disk, which every write costs anyway.
#include "platform/folder_handle.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace {

// A goods picture as the site serves them: a few KiB.
const QByteArray kPicture(4096, 'g');

void PutFiles(const QString& folder, int count) {
    for (int i = 0; i < count; ++i) {
        QFile file(QDir(folder).filePath(QStringLiteral("player-%1.txt").arg(i)));
        if (!file.open(QIODevice::WriteOnly))
            return;
    }
}

// As the pump stores a picture: the folder opened by its path, then the picture's file replaced.
bool StorePicture(const QString& folder, const QString& name) {
    QString error;
    const std::optional<corvana::FolderHandle> handle = corvana::FolderHandle::Open(folder, &error);
    return handle && handle->Replace(name, kPicture, &error);
}

// One picture written again and again into a folder that holds range(0) other files.
void BM_PictureWriteInAFolderOf(benchmark::State& state) {
    QTemporaryDir folder;
    PutFiles(folder.path(), static_cast<int>(state.range(0)));
    for (auto _ : state) {
        if (!StorePicture(folder.path(), QStringLiteral("7.gif")))
            state.SkipWithError("the picture was not written");
    }
}
BENCHMARK(BM_PictureWriteInAFolderOf)->Arg(0)->Arg(64)->Arg(1024)->Arg(16384);

// A whole download of range(0) pictures into an empty folder, each under a name of its own; the
// time is the download's, the counter the mean of one picture.
void BM_WholeDownloadOf(benchmark::State& state) {
    const auto pictures = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<QTemporaryDir> folder(std::in_place);
        state.ResumeTiming();
        for (int i = 0; i < pictures; ++i) {
            if (!StorePicture(folder->path(), QStringLiteral("%1.gif").arg(i)))
                state.SkipWithError("a picture was not written");
        }
        state.PauseTiming();
        folder.reset();
        state.ResumeTiming();
    }
    state.counters["per picture"] = benchmark::Counter(
        pictures, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WholeDownloadOf)->Arg(64)->Arg(1024)->Unit(benchmark::kMillisecond);

void BM_PlainWriteReference(benchmark::State& state) {
    QTemporaryDir folder;
    const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("7.gif")));
    for (auto _ : state) {
        const int file = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        const bool written =
            file >= 0 && ::write(file, kPicture.constData(), kPicture.size()) == kPicture.size() &&
            ::fsync(file) == 0;
        if (file >= 0)
            ::close(file);
        if (!written)
            state.SkipWithError("the picture was not written");
    }
}
BENCHMARK(BM_PlainWriteReference);

} // namespace
