// The stand-in game server: listens on the loopback interface and plays a script of steps
// (see support/table_server/table_script.h) with the client that connects. Prints
// "listening PORT", then each failure, and exits 0 when the script succeeded. With --login it
// accepts the client's login instead, prints "logged in" and stays up with the client. With
// --play it plays hands with the client against three computer seats, each after the client's
// ready message (the first one too, which the client sends when the player presses 开始; with
// --deal-at-login the first hand is dealt right after the login), the computer seats chatting
// now and then (a client that logs in again, even in
// the middle of a hand, sits at a new table), and prints "client logged in" for each accepted
// login, "client to call" and "client to play" as the client's turns come, each packet of the
// client that breaks the rules (its chat messages included), "chat from client: kind K" for
// each chat message it takes, each accepted reconnection after a drop and "hand N over" after
// each hand, "client ready" for each ready message; after the last of --hands hands (0: no end) it
// waits for the client's ready message (30 s at most), prints "hand over" and the number of such
// packets, and exits 0 when there were none.
// Beside the game it serves the stand-in web site (see support/table_server/web_site.h) from
// --site (the "site" folder beside the program) on --site-port and prints "site PORT" right
// after the game's line. With --play the site also serves goods pictures of our own under res/,
// and the client gets a goods list after its login and a goods update before each next hand;
// the room has a jackpot, and each hand ends with a bigger jackpot and the award notice; the
// site serves the room's tournament configuration, which the client is told after its login,
// with the server's clock; the login reply names the site's advert page. The client may buy
// cigarettes and declare its stake: the server prints "buy N cigarettes" and "stake N" for each it
// takes, "hand N stake S" at each settlement, and refuses (and counts) every other purchase
// message. It prints "sign up for run N" for each tournament sign-up, "ranking of run N" for each
// ranking it sends, and "site request PATH" for each request to the site.
#include "support/table_server/goods_pictures.h"
#include "support/table_server/hand_server.h"
#include "support/table_server/login_script.h"
#include "support/table_server/stand_in_tournament.h"
#include "support/table_server/table_server.h"
#include "support/table_server/web_site.h"
#include "support/table_server/web_site_pages.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <optional>

namespace {

constexpr int kLastReadyWaitMs = 30000;

// One line of the server's log, at once: the scripts that run it read it as it comes.
void Say(const QString& line) {
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

void PrintPorts(quint16 gamePort, corvana::test::WebSite& site) {
    std::printf("listening %u\nsite %u\n", gamePort, site.Port());
    std::fflush(stdout);
}

int PlayHand(QCoreApplication& app, const QCommandLineParser& parser, quint16 port,
             corvana::test::WebSite& site) {
    const uint mask = parser.value(QStringLiteral("seat")).toUInt();
    if (mask != 1 && mask != 2 && mask != 4 && mask != 8) {
        std::fprintf(stderr, "--seat takes 1, 2, 4 or 8\n");
        return 2;
    }
    bool handsOk = false;
    const int hands = parser.value(QStringLiteral("hands")).toInt(&handsOk);
    if (!handsOk || hands < 0) {
        std::fprintf(stderr, "--hands takes a number, 0 for no end\n");
        return 2;
    }
    corvana::test::HandServer server({
        .humanMask = static_cast<quint8>(mask),
        .seed = parser.value(QStringLiteral("seed")).toUInt(),
        .turnSeconds = parser.value(QStringLiteral("turn-seconds")).toInt(),
        .moveDelayMs = parser.value(QStringLiteral("delay")).toInt(),
        .hands = hands,
        .dealAtLogin = parser.isSet(QStringLiteral("deal-at-login")),
        .dropAfterPlay = parser.value(QStringLiteral("drop-after-play")).toInt(),
        .seatsChat = true,
        .goods = true,
        .prizes = true,
        .matchConfigUrl =
            site.Url(QString::fromLatin1(corvana::test::StandInTournament::kConfigPath)).toString(),
        .matchRuns = true,
        .advertUrl = site.Url(QString::fromLatin1(corvana::test::kAdvertPath)).toString(),
        .shuffleNoticeMs = parser.value(QStringLiteral("shuffle-notice")).toInt(),
    });
    if (!server.Listen(port)) {
        std::fprintf(stderr, "cannot listen\n");
        return 1;
    }
    PrintPorts(server.Port(), site);
    QObject::connect(&server, &corvana::test::HandServer::Refused,
                     [](const QString& why) { Say(QStringLiteral("refused: ") + why); });
    QObject::connect(&server, &corvana::test::HandServer::ShopLog, Say);
    QObject::connect(&server, &corvana::test::HandServer::MatchLog, Say);
    QObject::connect(&site, &corvana::test::WebSite::Requested,
                     [](const QString& path) { Say(QStringLiteral("site request ") + path); });
    QObject::connect(&server, &corvana::test::HandServer::ClientChat,
                     [](int kind) { Say(QStringLiteral("chat from client: kind %1").arg(kind)); });
    QObject::connect(&server, &corvana::test::HandServer::ClientLoggedIn,
                     [] { Say(QStringLiteral("client logged in")); });
    QObject::connect(&server, &corvana::test::HandServer::ClientLeft,
                     [] { Say(QStringLiteral("client left the table")); });
    QObject::connect(&server, &corvana::test::HandServer::ClientTurn, [](bool playing) {
        Say(playing ? QStringLiteral("client to play") : QStringLiteral("client to call"));
    });
    QObject::connect(&server, &corvana::test::HandServer::Reconnected,
                     [] { Say(QStringLiteral("reconnected")); });
    // After the last hand the server stays until the client says it is ready for another, so
    // the client reads the whole settlement before the connection goes; a client that never
    // says so is given up on after a while.
    QTimer lastReady;
    lastReady.setSingleShot(true);
    const auto finish = [&] {
        const qsizetype refused = server.RefusedCount();
        Say(QStringLiteral("hand over, %1 refused").arg(refused));
        app.exit(refused == 0 ? 0 : 1);
    };
    QObject::connect(&lastReady, &QTimer::timeout, finish);
    // The ready message may come before the last of what follows the settlement has gone out.
    int readyAfter = 0;
    QObject::connect(&server, &corvana::test::HandServer::HandOver, [&](int hand) {
        Say(QStringLiteral("hand %1 over").arg(hand));
        if (hand != hands)
            return;
        if (readyAfter == hands)
            finish();
        else
            lastReady.start(kLastReadyWaitMs);
    });
    QObject::connect(&server, &corvana::test::HandServer::ClientReady, [&](int hand) {
        Say(QStringLiteral("client ready"));
        readyAfter = hand;
        if (lastReady.isActive()) {
            lastReady.stop();
            finish();
        }
    });
    return app.exec();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Scriptable game server on loopback"));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("port"), QStringLiteral("Port to listen on (0: any)."),
                      QStringLiteral("port"), QStringLiteral("0")});
    parser.addOption({QStringLiteral("login"),
                      QStringLiteral("Accept the client's login and stay up (no script).")});
    parser.addOption(
        {QStringLiteral("play"), QStringLiteral("Play hands with the client (no script).")});
    parser.addOption({QStringLiteral("hands"),
                      QStringLiteral("Hands to play in --play before ending (0: no end)."),
                      QStringLiteral("count"), QStringLiteral("1")});
    parser.addOption({QStringLiteral("deal-at-login"),
                      QStringLiteral("In --play, deal the first hand right after the login, "
                                     "without waiting for the client's ready message (for runs "
                                     "in which nobody presses the start button).")});
    parser.addOption({QStringLiteral("seat"),
                      QStringLiteral("The client's seat mask in --play (1, 2, 4 or 8)."),
                      QStringLiteral("mask"), QStringLiteral("1")});
    parser.addOption({QStringLiteral("seed"), QStringLiteral("Shuffle seed in --play."),
                      QStringLiteral("seed"), QStringLiteral("1")});
    parser.addOption({QStringLiteral("turn-seconds"),
                      QStringLiteral("Turn length the login reply gives in --play."),
                      QStringLiteral("seconds"), QStringLiteral("15")});
    parser.addOption({QStringLiteral("delay"),
                      QStringLiteral("Milliseconds before each message in --play."),
                      QStringLiteral("ms"), QStringLiteral("600")});
    parser.addOption({QStringLiteral("drop-after-play"),
                      QStringLiteral("In --play, drop the connection right after the client's "
                                     "play with this number (0: never)."),
                      QStringLiteral("number"), QStringLiteral("0")});
    parser.addOption({QStringLiteral("shuffle-notice"),
                      QStringLiteral("In --play, shuffle the seats before each next hand: the "
                                     "client's seat-shuffle notice shows this long (0: never)."),
                      QStringLiteral("ms"), QStringLiteral("0")});
    parser.addOption({QStringLiteral("site-port"),
                      QStringLiteral("Port of the stand-in web site (0: any)."),
                      QStringLiteral("port"), QStringLiteral("0")});
    parser.addOption({QStringLiteral("site"),
                      QStringLiteral("Folder the web site serves (default: site beside the "
                                     "program)."),
                      QStringLiteral("folder")});
    parser.addOption({QStringLiteral("member-salt"),
                      QStringLiteral("Salt the site's member page checks signatures with (the "
                                     "client's web.ini; none: every signature is refused)."),
                      QStringLiteral("salt")});
    parser.addPositionalArgument(QStringLiteral("script"), QStringLiteral("Script file."));
    parser.process(app);
    const bool login = parser.isSet(QStringLiteral("login"));
    const bool play = parser.isSet(QStringLiteral("play"));
    if (parser.positionalArguments().size() != (login || play ? 0 : 1) || (login && play))
        parser.showHelp(2);
    const quint16 port = static_cast<quint16>(parser.value(QStringLiteral("port")).toUInt());
    const QString siteFolder =
        parser.isSet(QStringLiteral("site"))
            ? parser.value(QStringLiteral("site"))
            : QDir(app.applicationDirPath()).filePath(QStringLiteral("site"));
    corvana::test::WebSite site(siteFolder);
    if (!site.Listen(static_cast<quint16>(parser.value(QStringLiteral("site-port")).toUInt()))) {
        std::fprintf(stderr, "the web site cannot listen\n");
        return 1;
    }
    site.SetMemberSalt(parser.value(QStringLiteral("member-salt")).toLatin1());
    if (play) {
        for (const corvana::test::GoodsPicture& picture : corvana::test::StandInGoodsPictures())
            site.AddFile(QStringLiteral("res/%1.gif").arg(picture.sid), picture.gif);
        site.AddFile(QString::fromLatin1(corvana::test::StandInTournament::kConfigPath),
                     corvana::test::StandInTournament::ConfigFile());
        return PlayHand(app, parser, port, site);
    }

    std::optional<corvana::test::TableScript> script;
    if (login) {
        script = corvana::test::LoginScript();
    } else {
        QFile file(parser.positionalArguments().front());
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(file.fileName()));
            return 2;
        }
        QString error;
        script = corvana::test::ParseTableScript(QString::fromUtf8(file.readAll()), &error);
        if (!script) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 2;
        }
    }

    corvana::test::TableServer server(std::move(*script));
    if (!server.Listen(port)) {
        std::fprintf(stderr, "cannot listen\n");
        return 1;
    }
    PrintPorts(server.Port(), site);
    QObject::connect(&server, &corvana::test::TableServer::Finished, [&](bool succeeded) {
        for (const QString& failure : server.Failures())
            std::printf("%s\n", qPrintable(failure));
        if (login && succeeded)
            std::printf("logged in\n");
        std::fflush(stdout);
        if (!login || !succeeded)
            app.exit(succeeded ? 0 : 1);
    });
    return app.exec();
}
