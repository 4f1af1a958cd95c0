// The hostile game server: it starts the client through the test lobby (under the offscreen
// platform, its sanitizer reports going to files), accepts its login as the table server does,
// then sends seeded random packets of every server message type (tests/support/hostile), a
// byte per write, several in one write or one per write, for as long as the client reads them.
// Among them go configuration messages naming the client's own files on a site of its own, and
// others naming hostile XML in UTF-16, UTF-32, a declared GBK and UTF-7 (its markup where a look
// at the bytes would miss it, document types and entities among it); a file beside the program
// that a download replaced is a failure too.
// A client that ends itself in a sound way (or leaves the table) is started again. One run per
// seed, all at once, sharing --packets between them. Prints each failure and, at the end, the
// packets sent, the crashes, the sanitizer reports, the hangs, the replaced files and the
// restarts; exits 1 when there was a crash, a report, a hang or a replaced file. Every failure
// leaves a case file under --failures, which --replay FILE sends again to a fresh client.
#include "support/hostile/hostile_run.h"
#include "support/lobby/client_folder.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using corvana::test::HostileCounts;
using corvana::test::HostileRun;
using corvana::test::HostileRunSetup;

void Print(const QString& line) {
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

QString CountsLine(const HostileCounts& counts) {
    return QStringLiteral("%1 packets sent (%2 configuration messages naming the client's files "
                          "or hostile XML, %3 bodies in other encodings fetched), "
                          "%4 crashes, %5 sanitizer reports, %6 hangs, %7 client files replaced, "
                          "%8 restarts (%9 ended by the client, %10 after it left the table), "
                          "peak client memory %11 MB")
        .arg(counts.packets)
        .arg(counts.configurations)
        .arg(counts.encodedFetched)
        .arg(counts.crashes)
        .arg(counts.reports)
        .arg(counts.hangs)
        .arg(counts.replaced)
        .arg(counts.ended + counts.left)
        .arg(counts.ended)
        .arg(counts.left)
        .arg(counts.peakKb / 1024);
}

QString OptionOr(const QCommandLineParser& parser, const QString& name, const QString& fallback) {
    return parser.isSet(name) ? parser.value(name) : fallback;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Hostile game server on loopback"));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("packets"),
                      QStringLiteral("Packets to send in all, shared between the seeds."),
                      QStringLiteral("count"), QStringLiteral("1000")});
    parser.addOption({QStringLiteral("interval"),
                      QStringLiteral("Milliseconds per packet at the most (the client's pump "
                                     "takes one per 50 ms tick)."),
                      QStringLiteral("ms"), QStringLiteral("100")});
    parser.addOption({QStringLiteral("failures"), QStringLiteral("Folder for the failure cases."),
                      QStringLiteral("folder"), QStringLiteral("hostile-failures")});
    parser.addOption({QStringLiteral("work"),
                      QStringLiteral("Folder for the clients' folders and logs (default: a "
                                     "temporary one)."),
                      QStringLiteral("folder")});
    parser.addOption({QStringLiteral("client"),
                      QStringLiteral("The client (default: corvana beside this program)."),
                      QStringLiteral("program")});
    parser.addOption({QStringLiteral("lobby"),
                      QStringLiteral("The test lobby (default: beside this program)."),
                      QStringLiteral("program")});
    parser.addOption({QStringLiteral("common"),
                      QStringLiteral("The shared sound folder (default: common beside the "
                                     "program's folder)."),
                      QStringLiteral("folder")});
    parser.addOption({QStringLiteral("game"), QStringLiteral("The game folder."),
                      QStringLiteral("folder"), QStringLiteral(GAME_FOLDER)});
    parser.addOption({QStringLiteral("replay"),
                      QStringLiteral("Send the writes of this case file instead."),
                      QStringLiteral("file")});
    parser.addPositionalArgument(QStringLiteral("seeds"), QStringLiteral("Seeds (default 1)."),
                                 QStringLiteral("[seeds...]"));
    parser.process(app);

    const QDir here(QCoreApplication::applicationDirPath());
    const QString client =
        OptionOr(parser, QStringLiteral("client"), here.filePath(QStringLiteral("corvana")));
    const QString lobby =
        OptionOr(parser, QStringLiteral("lobby"), here.filePath(QStringLiteral("test-lobby")));
    const QString common =
        OptionOr(parser, QStringLiteral("common"), here.filePath(QStringLiteral("../common")));
    const QString game = parser.value(QStringLiteral("game"));
    const QString failures = QDir(parser.value(QStringLiteral("failures"))).absolutePath();
    const qint64 packets = parser.value(QStringLiteral("packets")).toLongLong();
    const int interval = parser.value(QStringLiteral("interval")).toInt();

    std::optional<corvana::test::HostileCase> replay;
    if (parser.isSet(QStringLiteral("replay"))) {
        QString error;
        replay = corvana::test::LoadHostileCase(parser.value(QStringLiteral("replay")), &error);
        if (!replay) {
            Print(error);
            return 2;
        }
    }
    std::vector<unsigned> seeds;
    for (const QString& word : parser.positionalArguments()) {
        bool ok = false;
        seeds.push_back(word.toUInt(&ok));
        if (!ok) {
            Print(QStringLiteral("a seed is a number: ") + word);
            return 2;
        }
    }
    if (replay)
        seeds = {replay->seed};
    if (seeds.empty())
        seeds = {1};

    QTemporaryDir temporary;
    const QString work = parser.isSet(QStringLiteral("work")) ? parser.value(QStringLiteral("work"))
                                                              : temporary.path();
    std::vector<std::unique_ptr<HostileRun>> runs;
    int running = 0;
    QElapsedTimer clock;
    clock.start();
    for (std::size_t n = 0; n < seeds.size(); ++n) {
        const QString folder = QDir(work).filePath(QStringLiteral("seed-%1").arg(seeds[n]));
        if (corvana::test::LayOutClientFolder(folder, client, common, game).isEmpty()) {
            Print(QStringLiteral("cannot lay out the client's folder ") + folder);
            return 2;
        }
        // The seeds share the packets; the first ones take what does not divide.
        const auto share = static_cast<qint64>(seeds.size());
        HostileRunSetup setup{lobby,
                              folder,
                              failures,
                              seeds[n],
                              packets / share + (static_cast<qint64>(n) < packets % share ? 1 : 0),
                              interval,
                              replay};
        auto run = std::make_unique<HostileRun>(std::move(setup));
        QObject::connect(run.get(), &HostileRun::Progress, &Print);
        QObject::connect(run.get(), &HostileRun::Finished, &app, [&running, &app] {
            if (--running == 0)
                app.quit();
        });
        ++running;
        QString error;
        if (!run->Start(&error)) {
            Print(QStringLiteral("seed %1: %2").arg(seeds[n]).arg(error));
            return 2;
        }
        runs.push_back(std::move(run));
    }
    app.exec();

    HostileCounts total;
    bool abandoned = false;
    for (std::size_t n = 0; n < runs.size(); ++n) {
        const HostileRun& run = *runs[n];
        total.Add(run.Counts());
        Print(QStringLiteral("seed %1: ").arg(seeds[n]) + CountsLine(run.Counts()));
        if (!run.Abandoned().isEmpty()) {
            Print(QStringLiteral("seed %1 stopped early: ").arg(seeds[n]) + run.Abandoned());
            abandoned = true;
        }
    }
    Print(QStringLiteral("hostile server: ") + CountsLine(total) +
          QStringLiteral(", %1 s").arg(clock.elapsed() / 1000));
    if (total.Failures() > 0)
        Print(QStringLiteral("the failures are kept under ") + failures);
    return total.Failures() > 0 || abandoned ? 1 : 0;
}
