// Framing of the arriving stream: segments go into the receive ring and whole packets come out.
// The reference copies the same segments into a flat buffer, the least any framing can cost.
#include "protocol/packet_rings.h"

#include <QByteArray>
#include <benchmark/benchmark.h>
#include <cstring>

namespace {

constexpr int kSegment = 1460;     // one TCP segment on a typical link
constexpr int kStream = 256 * 272; // half a ring of packets

const QByteArray kBytes(kStream, '\x2a');

void BM_FrameArrivals(benchmark::State& state) {
    corvana::RecvRing ring;
    for (auto _ : state) {
        for (int at = 0; at < kStream; at += kSegment) {
            corvana::StoreArrival(
                ring, QByteArrayView(kBytes).sliced(at, std::min(kSegment, kStream - at)));
            while (corvana::HeldBytes(ring) >= corvana::kPacketSize)
                benchmark::DoNotOptimize(corvana::TakePacket(ring));
        }
    }
    state.SetBytesProcessed(state.iterations() * kStream);
}
BENCHMARK(BM_FrameArrivals);

void BM_CopySegmentsReference(benchmark::State& state) {
    std::vector<char> flat(kStream);
    for (auto _ : state) {
        for (int at = 0; at < kStream; at += kSegment)
            std::memcpy(flat.data() + at, kBytes.constData() + at,
                        std::min(kSegment, kStream - at));
        benchmark::DoNotOptimize(flat.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * kStream);
}
BENCHMARK(BM_CopySegmentsReference);

} // namespace
