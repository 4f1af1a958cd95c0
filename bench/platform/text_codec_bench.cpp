// Chat lines are measured in display columns character by character when they are wrapped.
#include "platform/text_codec.h"

#include <benchmark/benchmark.h>

namespace {

const QString kMixedLine = QString::fromUtf8("玩家张三说：今天的牌真不错 nice hand, 5 10 K!!");

void BM_DisplayColumnsMixed(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(corvana::DisplayColumns(kMixedLine));
}
BENCHMARK(BM_DisplayColumnsMixed);

void BM_ToGbk(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(corvana::ToGbk(kMixedLine));
}
BENCHMARK(BM_ToGbk);

} // namespace
