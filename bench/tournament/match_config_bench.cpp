// The tournament configuration's parse over bodies a hostile server may send, each at the
// download cap (or as large as the bounds let an accepted one be) with an MD5 that matches: the
// download's check (MD5 and parse of the body) and the read of the stored copy into the
// definitions. The hostile shapes come in every encoding the parser reads (UTF-8, UTF-16 and
// UTF-32 in both byte orders, a declared GBK and UTF-7), their markup where a look at the bytes
// would miss it. The client does both on the window thread, so the worst case must stay far
// below a 50 ms pump tick. The reference is the MD5 of a body at the cap, which every download
// costs anyway.
#include "platform/folder_handle.h"
#include "platform/md5.h"
#include "state/client_state.h"
#include "support/hostile/hostile_xml.h"
#include "tournament/match_config.h"
#include "tournament/match_definitions.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using corvana::kMaxMatchConfigBytes;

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

// As many such definitions as the node bound and the cap let in: accepted whole.
QByteArray MostDefinitions(qsizetype textBytes) {
    const int most = corvana::kMatchConfigBounds.nodes - 2;
    QByteArray defs;
    int n = 0;
    while (n < most &&
           defs.size() + Definition(n + 1, textBytes).size() + 64 < kMaxMatchConfigBytes)
        defs += Definition(++n, textBytes);
    return "<c><matchinfo n=\"" + QByteArray::number(n) + "\">" + defs + "</matchinfo></c>";
}

using corvana::test::NamedXmlBody;

// Every hostile shape in every encoding, then the most and the longest definitions the bounds
// accept.
const std::vector<NamedXmlBody>& Bodies() {
    static const std::vector<NamedXmlBody> bodies = [] {
        std::vector<NamedXmlBody> all =
            corvana::test::HostileXmlBodiesAtTheCap(kMaxMatchConfigBytes);
        all.push_back({QStringLiteral("most definitions"), MostDefinitions(1)});
        all.push_back({QStringLiteral("longest texts"),
                       MostDefinitions(corvana::kMatchConfigBounds.textSize)});
        return all;
    }();
    return bodies;
}

// One benchmark argument per body.
void EveryBody(benchmark::internal::Benchmark* benchmark) {
    benchmark->DenseRange(0, static_cast<int>(Bodies().size()) - 1);
}

void BM_DownloadCheck(benchmark::State& state) {
    const NamedXmlBody& body = Bodies()[static_cast<size_t>(state.range(0))];
    const QString md5 = corvana::GetMd5OfBytes(body.bytes.size(), body.bytes);
    bool accepted = false;
    for (auto _ : state) {
        accepted = corvana::GetMd5OfBytes(body.bytes.size(), body.bytes) == md5 &&
                   corvana::ReadMatchConfig(body.bytes).has_value();
        benchmark::DoNotOptimize(accepted);
    }
    state.SetLabel(body.name.toStdString() + (accepted ? ", accepted" : ", refused") + ", " +
                   std::to_string(body.bytes.size()) + " bytes");
}
BENCHMARK(BM_DownloadCheck)->Apply(EveryBody)->Unit(benchmark::kMillisecond);

void BM_ReadStoredCopy(benchmark::State& state) {
    const QByteArray& body = Bodies()[static_cast<size_t>(state.range(0))].bytes;
    QTemporaryDir data;
    QString error;
    const std::optional<corvana::FolderHandle> folder =
        corvana::FolderHandle::Open(data.path(), &error);
    if (!folder || !folder->Replace(QStringLiteral("match.xml"), body, &error)) {
        state.SkipWithError("cannot write the body");
        return;
    }
    corvana::ClientState client;
    bool read = false;
    for (auto _ : state) {
        const corvana::CappedFile stored =
            folder->Read(QStringLiteral("match.xml"), kMaxMatchConfigBytes);
        read = stored.Read() && corvana::GetAllMatch(client, stored.bytes);
        benchmark::DoNotOptimize(read);
    }
    state.SetLabel(Bodies()[static_cast<size_t>(state.range(0))].name.toStdString() +
                   (read ? ", read" : ", refused"));
}
BENCHMARK(BM_ReadStoredCopy)->Apply(EveryBody)->Unit(benchmark::kMillisecond);

void BM_Md5OfTheCapReference(benchmark::State& state) {
    const QByteArray body(kMaxMatchConfigBytes, 'x');
    for (auto _ : state)
        benchmark::DoNotOptimize(corvana::GetMd5OfBytes(body.size(), body));
}
BENCHMARK(BM_Md5OfTheCapReference)->Unit(benchmark::kMillisecond);

} // namespace
