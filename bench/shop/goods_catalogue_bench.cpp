// The goods catalogue's read over hostile bodies at its cap (1 MiB): every hostile shape in every
// encoding the parser reads, from a file as the client reads it at start, on the window thread
// before the login. The reference is the read of the game's own catalogue.
#include "shop/goods_catalogue.h"
#include "state/goods_state.h"
#include "support/hostile/hostile_xml.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using corvana::test::NamedXmlBody;

QByteArray GameCatalogue() {
    QFile file(QStringLiteral(GAME_FOLDER "/site1/iteminfo.xml"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The game's catalogue, then every hostile shape in every encoding.
const std::vector<NamedXmlBody>& Bodies() {
    static const std::vector<NamedXmlBody> bodies = [] {
        std::vector<NamedXmlBody> all{{QStringLiteral("the game's catalogue"), GameCatalogue()}};
        for (NamedXmlBody& body :
             corvana::test::HostileXmlBodiesAtTheCap(corvana::kMaxCatalogueBytes))
            all.push_back(std::move(body));
        return all;
    }();
    return bodies;
}

void EveryBody(benchmark::internal::Benchmark* benchmark) {
    benchmark->DenseRange(0, static_cast<int>(Bodies().size()) - 1);
}

void BM_ReadCatalogue(benchmark::State& state) {
    const NamedXmlBody& body = Bodies()[static_cast<size_t>(state.range(0))];
    QTemporaryDir game;
    corvana::GoodsState goods;
    corvana::InitGoodsPic(goods, game.path(), 1);
    goods.GoodsXmlPath = game.filePath(QStringLiteral("iteminfo.xml"));
    QFile file(goods.GoodsXmlPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(body.bytes) != body.bytes.size()) {
        state.SkipWithError("cannot write the body");
        return;
    }
    file.close();
    bool read = false;
    for (auto _ : state) {
        read = corvana::GetAllGoods(goods, 1);
        benchmark::DoNotOptimize(read);
    }
    state.SetLabel(body.name.toStdString() + (read ? ", read" : ", refused") + ", " +
                   std::to_string(body.bytes.size()) + " bytes");
}
BENCHMARK(BM_ReadCatalogue)->Apply(EveryBody)->Unit(benchmark::kMillisecond);

} // namespace
