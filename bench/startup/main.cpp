// Start-up, memory and idle processor time of the client against two yardsticks: bare-login, a
// bare Qt Widgets table that logs in at the client's pace, for the time from the start to the
// login; bare-web, the same with one web view on the client's advert page, for memory and idle
// processor time. Each run starts the three programs in turn against game servers on loopback,
// lets them settle at the table together and reads them over the same stretch; the figures of
// several runs are printed as min/median/max side by side, with the ratio of the medians, and
// the program exits 1 when a ratio is over its bound, so it can serve as a check. Each program
// runs on an X display of its own, with a window manager, where its window holds the keyboard
// as a player's does (so the client's chat box and the yardsticks' text line blink their
// carets); scripts/bench starts three virtual ones.
//
//   bench_startup --displays LOGIN,CLIENT,WEB [--runs N] [--settle-ms MS] [--idle-ms MS]
//                 [--client PROGRAM] [--report-only]
#include "bench_subjects.h"
#include "figure_table.h"
#include "process_probe.h"
#include "program_run.h"
#include "support/lobby/test_lobby.h"
#include "support/table_server/web_site.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <vector>

namespace corvana::bench {
namespace {

constexpr int kLoginTimeoutMs = 30000;
constexpr double kLoginBound = 1.2;
constexpr double kMemoryBound = 1.3;
constexpr double kIdleCpuBound = 1.5;

struct Options {
    int runs = 5;
    int settleMs = 4000;
    int idleMs = 5000;
    QString client;
    QStringList displays;    // one per role, in the roles' order
    bool reportOnly = false; // a ratio over its bound is marked, not a failure
};

// One program's figures, a value per run.
struct SubjectFigures {
    std::vector<double> connectMs;
    std::vector<double> loginMs;
    std::vector<double> memoryMiB;     // the process alone
    std::vector<double> treeMemoryMiB; // with the processes it started
    std::vector<double> idleCpuMs;
    std::vector<double> treeIdleCpuMs;
    int treeProcesses = 0; // in the last run
};

double MiB(qint64 kb) {
    return static_cast<double>(kb) / 1024;
}

// One start of subject, still running at the table on return; null when it failed.
std::unique_ptr<ProgramRun> StartOnce(const Subject& subject, SubjectFigures& into) {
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

// The programs of a run, in the order they start: the yardstick of the start first, so that
// nothing else is starting beside it, the client next, whose advert page loads after its login,
// and the yardstick of memory last.
enum Role { kBareLogin, kClient, kBareWeb, kRoles };

// One run of the three programs: each start timed alone, then memory once all have settled at
// the table together and the processor time each takes over the same quiet stretch after it,
// so that whatever else the machine does meanwhile weighs on all alike. False when one failed.
bool RunOnce(const std::array<Subject, kRoles>& subjects, const Options& options,
             std::array<SubjectFigures, kRoles>& figures) {
    std::array<std::unique_ptr<ProgramRun>, kRoles> runs;
    for (int role = 0; role < kRoles; ++role) {
        runs[role] = StartOnce(subjects[role], figures[role]);
        if (!runs[role])
            return false;
    }
    ProgramRun::Pass(options.settleMs);
    std::array<ProcessFigures, kRoles> alone;
    std::array<ProcessFigures, kRoles> tree;
    for (int role = 0; role < kRoles; ++role) {
        alone[role] = FiguresOf(runs[role]->Pid());
        tree[role] = FiguresOfTree(runs[role]->Pid());
        figures[role].memoryMiB.push_back(MiB(alone[role].memoryKb));
        figures[role].treeMemoryMiB.push_back(MiB(tree[role].memoryKb));
        figures[role].treeProcesses = tree[role].processes;
    }
    ProgramRun::Pass(options.idleMs);
    for (int role = 0; role < kRoles; ++role) {
        figures[role].idleCpuMs.push_back(FiguresOf(runs[role]->Pid()).cpuMs - alone[role].cpuMs);
        figures[role].treeIdleCpuMs.push_back(FiguresOfTree(runs[role]->Pid()).cpuMs -
                                              tree[role].cpuMs);
    }
    return true;
}

bool Report(const std::array<Subject, kRoles>& subjects,
            const std::array<SubjectFigures, kRoles>& figures) {
    const SubjectFigures& login = figures[kBareLogin];
    const SubjectFigures& web = figures[kBareWeb];
    const SubjectFigures& client = figures[kClient];
    const QByteArray loginName = subjects[kBareLogin].name.toUtf8();
    const QByteArray webName = subjects[kBareWeb].name.toUtf8();
    const auto row = [&client](const char* what, const QByteArray& yardstick,
                               const std::vector<double>& bare,
                               std::vector<double> SubjectFigures::*measure, double bound) {
        return PrintRow(what, yardstick.constData(), SpreadOf(bare), SpreadOf(client.*measure),
                        bound);
    };
    PrintHeading();
    bool within = row("start to the login packet, ms", loginName, login.loginMs,
                      &SubjectFigures::loginMs, kLoginBound);
    // Where the start goes: the program's own work up to its connection, then the pace of the
    // login (its fourth 50 ms tick), which both keep.
    row("  of which start to connection, ms", loginName, login.connectMs,
        &SubjectFigures::connectMs, 0);
    within &= row("memory with its children, MiB", webName, web.treeMemoryMiB,
                  &SubjectFigures::treeMemoryMiB, kMemoryBound);
    row("  of which the process alone, MiB", webName, web.memoryMiB, &SubjectFigures::memoryMiB, 0);
    within &= row("idle processor time, all, ms", webName, web.treeIdleCpuMs,
                  &SubjectFigures::treeIdleCpuMs, kIdleCpuBound);
    row("  of which the process alone, ms", webName, web.idleCpuMs, &SubjectFigures::idleCpuMs, 0);
    std::printf("processes at the table: client %d, %s %d, %s %d\n", client.treeProcesses,
                webName.constData(), web.treeProcesses, loginName.constData(), login.treeProcesses);
    return within;
}

int Run(const Options& options) {
    if (options.displays.size() != kRoles) {
        std::fprintf(stderr, "--displays names no X display for each of bare-login, the client "
                             "and bare-web (scripts/bench starts three virtual ones)\n");
        return 2;
    }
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
    const QStringList& displays = options.displays;
    const std::array<Subject, kRoles> subjects{BareLoginSubject(folder, displays[kBareLogin]),
                                               ClientSubject(folder, displays[kClient], site),
                                               BareWebSubject(folder, displays[kBareWeb], site)};
    std::array<SubjectFigures, kRoles> figures;
    for (int n = 0; n < options.runs; ++n)
        if (!RunOnce(subjects, options, figures))
            return 2;
    std::printf("%d runs; memory after %d ms at the table, the three programs at once; idle "
                "processor time over the %d ms after that\n",
                options.runs, options.settleMs, options.idleMs);
    const bool within = Report(subjects, figures);
    std::printf("%s\n", within ? "within bounds" : "OVER a bound");
    return within || options.reportOnly ? 0 : 1;
}

} // namespace
} // namespace corvana::bench

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Start-up, memory and idle CPU of the client against bare "
                                     u"Qt tables"_qs);
    parser.addHelpOption();
    parser.addOption({u"runs"_qs, u"Runs of the three programs."_qs, u"n"_qs, u"5"_qs});
    parser.addOption(
        {u"settle-ms"_qs, u"Wait at the table before memory is read."_qs, u"ms"_qs, u"4000"_qs});
    parser.addOption({u"idle-ms"_qs, u"Stretch over which idle processor time is read."_qs,
                      u"ms"_qs, u"5000"_qs});
    parser.addOption(
        {u"report-only"_qs, u"Print the ratios; one over its bound does not fail the run."_qs});
    parser.addOption({u"client"_qs, u"The client program (default: this build's)."_qs,
                      u"program"_qs, QStringLiteral(CORVANA_PROGRAM)});
    parser.addOption({u"displays"_qs,
                      u"The X displays of bare-login, the client and bare-web, one each."_qs,
                      u"login,client,web"_qs});
    parser.process(app);
    const corvana::bench::Options options{
        .runs = std::max(1, parser.value(u"runs"_qs).toInt()),
        .settleMs = std::max(0, parser.value(u"settle-ms"_qs).toInt()),
        .idleMs = std::max(1, parser.value(u"idle-ms"_qs).toInt()),
        .client = parser.value(u"client"_qs),
        .displays = parser.value(u"displays"_qs).split(u',', Qt::SkipEmptyParts),
        .reportOnly = parser.isSet(u"report-only"_qs),
    };
    return corvana::bench::Run(options);
}
