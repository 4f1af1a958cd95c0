// Start-up, memory and idle processor time of the client against a yardstick, in one run: the
// bare Qt Widgets program (bare-table) and the client, each started by this program against a
// game server on loopback, several times in turn. Prints the figures and the ratios
// client/bare and exits 1 when a ratio is over its bound, so it can serve as a check.
//
//   bench_startup [--runs N] [--settle-ms MS] [--idle-ms MS] [--client PROGRAM]
#include "bench_subjects.h"
#include "process_probe.h"
#include "program_run.h"
#include "support/lobby/test_lobby.h"
#include "support/table_server/web_site.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace corvana::bench {
namespace {

constexpr int kLoginTimeoutMs = 30000;
constexpr double kLoginBound = 1.5;
constexpr double kMemoryBound = 2.0;
constexpr double kIdleCpuBound = 2.0;

struct Options {
    int runs = 7;
    int settleMs = 5000;
    int idleMs = 10000;
    QString client;
    bool reportOnly = false; // a ratio over its bound is marked, not a failure
};

struct Settled {
    ProcessFigures alone;
    ProcessFigures withChildren;
    double idleCpuMs = 0;
    double idleCpuWithChildrenMs = 0;
};

struct SubjectFigures {
    std::vector<double> connectMs;
    std::vector<double> loginMs;
    Settled settled;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Memory and processor time of a program at the table, read at the start of the idle stretch.
Settled SettledStart(const ProgramRun& run) {
    return {FiguresOf(run.Pid()), FiguresOfTree(run.Pid())};
}

void SettledEnd(const ProgramRun& run, Settled& settled) {
    settled.idleCpuMs = FiguresOf(run.Pid()).cpuMs - settled.alone.cpuMs;
    settled.idleCpuWithChildrenMs = FiguresOfTree(run.Pid()).cpuMs - settled.withChildren.cpuMs;
}

// One run of subject, still running at the table on return; null when it failed.
std::unique_ptr<ProgramRun> RunOnce(const Subject& subject, SubjectFigures& into) {
    auto run = std::make_unique<ProgramRun>(subject.script);
    if (!run->Listen() ||
        !run->Start(subject.program, subject.arguments(run->Port()), subject.environment)) {
        std::fprintf(stderr, "%s did not start\n", qPrintable(subject.name));
        return nullptr;
    }
    const double ms = run->WaitForFirstPacket(kLoginTimeoutMs);
    if (ms < 0) {
        std::fprintf(stderr, "%s sent no packet\n", qPrintable(subject.name));
        return nullptr;
    }
    into.connectMs.push_back(run->ConnectedMs());
    into.loginMs.push_back(ms);
    return run;
}

// Prints one figure of both programs and its ratio; returns false when the ratio is over bound
// (bound 0: information only).
bool Report(const char* what, double bare, double client, const char* unit, double bound) {
    const double ratio = bare > 0 ? client / bare : 0;
    const bool over = bound > 0 && (bare <= 0 || ratio > bound);
    std::printf("%-44s bare %9.1f %-3s client %9.1f %-3s ratio %5.2f", what, bare, unit, client,
                unit, ratio);
    if (bound > 0)
        std::printf("  (bound %.1f)%s", bound, over ? "  OVER" : "");
    std::printf("\n");
    return !over;
}

int Run(const Options& options) {
    RunFolder folder;
    if (!folder.Prepare(options.client)) {
        std::fprintf(stderr, "cannot set up the run's folder\n");
        return 2;
    }
    test::TestLobby lobby(folder.LobbyDir());
    test::WebSite site(QDir(QCoreApplication::applicationDirPath()).filePath(u"site"_qs));
    if (!lobby.Open(kLobbyTitle) || !site.Listen()) {
        std::fprintf(stderr, "the lobby or the web site cannot listen\n");
        return 2;
    }
    const Subject bare = BareSubject(folder);
    const Subject client = ClientSubject(folder, site);
    SubjectFigures bareFigures;
    SubjectFigures clientFigures;
    std::unique_ptr<ProgramRun> bareRun;
    std::unique_ptr<ProgramRun> clientRun;
    for (int n = 0; n < options.runs; ++n) {
        bareRun = RunOnce(bare, bareFigures);
        clientRun = bareRun ? RunOnce(client, clientFigures) : nullptr;
        if (!clientRun)
            return 2;
        if (n + 1 < options.runs) {
            bareRun.reset();
            clientRun.reset();
        }
    }
    // The last runs of both stay at the table together, so that whatever else the machine does
    // meanwhile weighs on both readings alike: memory once they have settled, then the processor
    // time each takes over the same stretch with nothing arriving.
    ProgramRun::Pass(options.settleMs);
    bareFigures.settled = SettledStart(*bareRun);
    clientFigures.settled = SettledStart(*clientRun);
    ProgramRun::Pass(options.idleMs);
    SettledEnd(*bareRun, bareFigures.settled);
    SettledEnd(*clientRun, clientFigures.settled);

    const Settled& b = bareFigures.settled;
    const Settled& c = clientFigures.settled;
    std::printf("start to login: median of %d runs each; memory after %d ms at the table, both "
                "programs at once; idle processor time over the same %d ms after that\n",
                options.runs, options.settleMs, options.idleMs);
    bool within = Report("start to the whole login packet", Median(bareFigures.loginMs),
                         Median(clientFigures.loginMs), "ms", kLoginBound);
    // Where the start goes: the program's own work up to its connection, then whatever it does
    // before it sends (the client's pump sends the login on its fourth 50 ms tick).
    Report("  of which start to the connection", Median(bareFigures.connectMs),
           Median(clientFigures.connectMs), "ms", 0);
    within &=
        Report("resident memory, the process alone", static_cast<double>(b.alone.residentKb) / 1024,
               static_cast<double>(c.alone.residentKb) / 1024, "MiB", kMemoryBound);
    within &= Report("idle processor time, the process alone", b.idleCpuMs, c.idleCpuMs, "ms",
                     kIdleCpuBound);
    std::printf("with the processes they started (client: %d processes, bare: %d):\n",
                c.withChildren.processes, b.withChildren.processes);
    Report("  resident memory", static_cast<double>(b.withChildren.residentKb) / 1024,
           static_cast<double>(c.withChildren.residentKb) / 1024, "MiB", 0);
    Report("  idle processor time", b.idleCpuWithChildrenMs, c.idleCpuWithChildrenMs, "ms", 0);
    std::printf("%s\n", within ? "within bounds" : "OVER a bound");
    return within || options.reportOnly ? 0 : 1;
}

} // namespace
} // namespace corvana::bench

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Start-up, memory and idle CPU of the client against a bare "
                                     u"Qt program"_qs);
    parser.addHelpOption();
    parser.addOption(
        {u"runs"_qs, u"Starts of each program (the median counts)."_qs, u"n"_qs, u"7"_qs});
    parser.addOption(
        {u"settle-ms"_qs, u"Wait at the table before memory is read."_qs, u"ms"_qs, u"5000"_qs});
    parser.addOption({u"idle-ms"_qs, u"Stretch over which idle processor time is read."_qs,
                      u"ms"_qs, u"10000"_qs});
    parser.addOption(
        {u"report-only"_qs, u"Print the ratios; one over its bound does not fail the run."_qs});
    parser.addOption({u"client"_qs, u"The client program (default: this build's)."_qs,
                      u"program"_qs, QStringLiteral(CORVANA_PROGRAM)});
    parser.process(app);
    const corvana::bench::Options options{
        .runs = std::max(1, parser.value(u"runs"_qs).toInt()),
        .settleMs = std::max(0, parser.value(u"settle-ms"_qs).toInt()),
        .idleMs = std::max(1, parser.value(u"idle-ms"_qs).toInt()),
        .client = parser.value(u"client"_qs),
        .reportOnly = parser.isSet(u"report-only"_qs),
    };
    return corvana::bench::Run(options);
}
