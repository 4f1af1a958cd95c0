// The tournament configuration's parse over bodies a hostile server may send, each at the
// download cap (or as large as the bounds let an accepted one be) with an MD5 that matches: the
// download's check (MD5 and parse of the body) and the read of the stored copy into the
// definitions. The client does both on the window thread, so the worst case must stay far below
// a 50 ms pump tick. The reference is the MD5 of a body at the cap, which every download costs
// anyway.
#include "platform/md5.h"
#include "state/client_state.h"
#include "tournament/match_config.h"
#include "tournament/match_definitions.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using corvana::kMaxMatchConfigBytes;

// Repeats unit until the body is one unit short of the cap, between head and tail.
QByteArray Filled(const QByteArray& head, const QByteArray& unit, const QByteArray& tail) {
    const qsizetype room = kMaxMatchConfigBytes - head.size() - tail.size();
    return head + unit.repeated(room / unit.size()) + tail;
}

// A definition with as many fee items and prize parts as the bounds allow, its prizes in as
// many groups, and descriptions of textBytes each.
QByteArray Definition(int i, qsizetype textBytes) {
    using corvana::kMaxFeeItems;
    using corvana::kMaxPrizeParts;
    const QByteArray fee = QByteArray("g:1;").repeated(kMaxFeeItems - 1) + "g:1";
    const QByteArray prizes = QByteArray("1;g:1|").repeated(kMaxPrizeParts / 2 - 1) + "2;g:1";
    const QByteArray text(textBytes, 'x');
    return "<m" + QByteArray::number(i) + " id=\"" + QByteArray::number(i) +
           "\" na=\"n\" rm=\"r\" mtype=\"1\" ex=\"" + fee + "\" ut=\"1\" utl=\"2\" des=\"" + text +
           "\" rl=\"" + text + "\" pz=\"" + prizes + "\"/>";
}

// As many such definitions as the element bound and the cap let in: accepted whole.
QByteArray MostDefinitions(qsizetype textBytes) {
    const int most = corvana::kMatchConfigBounds.elements - 2;
    QByteArray defs;
    int n = 0;
    while (n < most &&
           defs.size() + Definition(n + 1, textBytes).size() + 64 < kMaxMatchConfigBytes)
        defs += Definition(++n, textBytes);
    return "<c><matchinfo n=\"" + QByteArray::number(n) + "\">" + defs + "</matchinfo></c>";
}

QByteArray Body(int shape) {
    switch (shape) {
    case 0: // nested as deep as the cap lets
        return Filled("", "<a>", "");
    case 1: // nested and closed again
        return QByteArray("<a>").repeated(kMaxMatchConfigBytes / 8) +
               QByteArray("</a>").repeated(kMaxMatchConfigBytes / 8);
    case 2: // one element with as many attributes as fit
        return Filled("<r", " a=\"\"", "/>");
    case 3: // as many elements as fit
        return Filled("<r>", "<m/>", "</r>");
    case 4: // one text as long as the cap
        return Filled("<r a=\"", "x", "\"/>");
    case 5: // the most definitions, short texts
        return MostDefinitions(1);
    default: // fewer, with the longest texts
        return MostDefinitions(corvana::kMatchConfigBounds.textSize);
    }
}

const char* const kShapes[] = {"deep, never closed", "deep",          "attributes",
                               "elements",           "one long text", "most definitions",
                               "longest texts"};

void BM_DownloadCheck(benchmark::State& state) {
    const QByteArray body = Body(static_cast<int>(state.range(0)));
    const QString md5 = corvana::GetMd5OfBytes(body.size(), body);
    bool accepted = false;
    for (auto _ : state) {
        accepted = corvana::GetMd5OfBytes(body.size(), body) == md5 &&
                   corvana::ReadMatchConfig(body).has_value();
        benchmark::DoNotOptimize(accepted);
    }
    state.SetLabel(std::string(kShapes[state.range(0)]) + (accepted ? ", accepted" : ", refused") +
                   ", " + std::to_string(body.size()) + " bytes");
}
BENCHMARK(BM_DownloadCheck)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

void BM_ReadStoredCopy(benchmark::State& state) {
    const QByteArray body = Body(static_cast<int>(state.range(0)));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("match.xml"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(body) != body.size()) {
        state.SkipWithError("cannot write the body");
        return;
    }
    file.close();
    corvana::ClientState client;
    bool read = false;
    for (auto _ : state) {
        read = corvana::GetAllMatch(client, path);
        benchmark::DoNotOptimize(read);
    }
    state.SetLabel(std::string(kShapes[state.range(0)]) + (read ? ", read" : ", refused"));
}
BENCHMARK(BM_ReadStoredCopy)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

void BM_Md5OfTheCapReference(benchmark::State& state) {
    const QByteArray body(kMaxMatchConfigBytes, 'x');
    for (auto _ : state)
        benchmark::DoNotOptimize(corvana::GetMd5OfBytes(body.size(), body));
}
BENCHMARK(BM_Md5OfTheCapReference)->Unit(benchmark::kMillisecond);

} // namespace
