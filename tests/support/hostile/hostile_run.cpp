/*
 * Drives one seeded hostile session against a real lobby client: it starts the client under
 * sanitizer options, accepts its login through HostileLink, then on each timer tick writes the
 * next hostile write, paced by tokens and held back while the client has too many bytes unread.
 * Hangs, crashes, sanitizer reports, a client that closed and never came back, and downloads that
 * replaced the client's files each become a kept case (writes, log tail, reports or a gdb stack),
 * after which the client is restarted. The pending write survives restarts. The run finishes once
 * every write is out and the drain time has passed, on a replay's first end, or when the client
 * cannot log in.
 */
#include "support/hostile/hostile_run.h"

#include <QDir>
#include <QProcess>
#include <algorithm>

namespace corvana::test {
namespace {

// A client that ends through a sanitizer ends with this code (set in its options).
constexpr int kSanitizerExitCode = 86;
// Unread bytes the client may have before the next write waits: a packet and a bit.
constexpr qint64 kUnreadLimit = kPacketSize + kPacketSize / 2;
// Packets the pacing lets pile up while writes wait, at most.
constexpr int kMostTokens = 8;
// How long unread bytes may sit unchanged or grow before the client counts as hung.
constexpr qint64 kHangMs = 10000;
// The time a freshly started client has to log in.
constexpr qint64 kLoginLimitMs = 60000;
// How long after closing its connection a client may stay running and logged out before it counts
// as having left.
constexpr qint64 kLeftLimitMs = 5000;
// The time the client keeps running after the last write, so late failures still show.
constexpr qint64 kDrainMs = 5000;
constexpr qint64 kMemoryEveryMs = 1000;
// Starts in a row without a login before the run gives up.
constexpr int kMostStartsWithoutLogin = 3;
// Progress is reported each time the packet count crosses a multiple of this.
constexpr qint64 kProgressEvery = 5000;
constexpr qint64 kLogTailBytes = 64 * 1024;
// The longest wait for gdb to print the stacks.
constexpr int kStackMs = 60000;

QString AddOptions(const QString& options, const QString& more) {
    // Sanitizer options are a colon-separated list, so new ones are appended to any inherited
    // ones.
    return options.isEmpty() ? more : options + QLatin1Char(':') + more;
}

QString SanitizerFolder(const QString& clientFolder) {
    return QDir(clientFolder).filePath(QStringLiteral("sanitizer"));
}

// The inherited sanitizer options, with the reports going to files and a sanitizer's stop told
// apart from any other end by its exit code.
QProcessEnvironment SanitizerEnvironment(const QString& clientFolder) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The sanitizers add the process id to log_path, so each report of each client run is its own
    // file in this folder.
    const QString logPath = QDir(SanitizerFolder(clientFolder)).filePath(QStringLiteral("report"));
    const QString files =
        QStringLiteral("log_path=%1:exitcode=%2").arg(logPath).arg(kSanitizerExitCode);
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       AddOptions(environment.value(QStringLiteral("ASAN_OPTIONS")), files));
    environment.insert(QStringLiteral("UBSAN_OPTIONS"),
                       AddOptions(environment.value(QStringLiteral("UBSAN_OPTIONS")),
                                  files + QStringLiteral(":halt_on_error=1:print_stacktrace=1")));
    environment.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    return environment;
}

// Reads the "VmRSS:   1234 kB" line of /proc/<pid>/status and returns 1234; 0 when the file cannot
// be read or holds no such line.
qint64 ResidentKb(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLongLong();
    return 0;
}

QString ProgramFolder(const QString& clientFolder) {
    return QDir(clientFolder).filePath(QStringLiteral("bin"));
}

// The settings files a player's installation has beside the program, so that there is
// something for a download to replace: short ones of our own, which leave the client's
// behaviour as without them (no web pages, no stock phrases, a rules text).
bool WriteSettings(const QString& programFolder) {
    for (const char* name : {"web.ini", "chat.ini", "rule.ini"}) {
        QFile file(QDir(programFolder).filePath(QLatin1String(name)));
        if (!file.open(QIODevice::WriteOnly) || file.write("; the hostile run's own\r\n") < 0)
            return false;
    }
    return true;
}

HostileWrite ReplayWrite(std::vector<QByteArray> pieces) {
    HostileWrite write{std::move(pieces), 0};
    qsizetype bytes = 0;
    for (const QByteArray& piece : write.pieces)
        bytes += piece.size();
    // A replayed write's packet count comes from its bytes, at least 1: pieces of 2.5 packets'
    // length count as 2, and a short piece as 1.
    write.packets = static_cast<int>(std::max<qsizetype>(1, bytes / kPacketSize));
    return write;
}

} // namespace

void HostileCounts::Add(const HostileCounts& other) {
    packets += other.packets;
    crashes += other.crashes;
    reports += other.reports;
    hangs += other.hangs;
    ended += other.ended;
    left += other.left;
    configurations += other.configurations;
    encodedFetched += other.encodedFetched;
    replaced += other.replaced;
    // Peaks combine by maximum and every other count by sum.
    peakKb = std::max(peakKb, other.peakKb);
}

// The later initializers read setup_, the moved-into member, not the moved-from parameter.
HostileRun::HostileRun(HostileRunSetup setup, QObject* parent)
    : QObject(parent), setup_(std::move(setup)),
      environment_(SanitizerEnvironment(setup_.clientFolder)),
      log_(QDir(setup_.clientFolder).filePath(QStringLiteral("client.log"))),
      client_(setup_.lobbyProgram, setup_.clientFolder, log_), stream_(setup_.seed),
      configSite_(setup_.clientFolder),
      files_(ProgramFolder(setup_.clientFolder), HostileConfigSite::kMark) {
    if (setup_.replay)
        replayWrites_.assign(setup_.replay->writes.begin(), setup_.replay->writes.end());
    ticker_.setTimerType(Qt::PreciseTimer);
    connect(&ticker_, &QTimer::timeout, this, &HostileRun::Tick);
    connect(&client_, &LobbyClient::ClientEnded, this, &HostileRun::OnClientEnded);
    // A login clears the hang and close timers and resets the count of starts without a login, so
    // only starts in a row without a login count.
    connect(&link_, &HostileLink::SessionStarted, this, [this] {
        closed_.invalidate();
        unreadSteady_.invalidate();
        lastUnread_ = 0;
        startsWithoutLogin_ = 0;
        loggedInOnce_ = true;
    });
    // A close before this client's login is the previous client's.
    connect(&link_, &HostileLink::ClientClosed, this, [this] {
        // A close only starts the timer for CheckLeft once the client has logged in.
        if (client_.ClientRunning() && loggedInOnce_)
            closed_.start();
    });
}

HostileRun::~HostileRun() {
    // Stops the client so that it does not outlive the run.
    client_.Stop();
}

bool HostileRun::Start(QString* error) {
    if (!QDir().mkpath(SanitizerFolder(setup_.clientFolder)) ||
        !QDir().mkpath(setup_.failuresFolder) || !log_.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("cannot write under %1 and %2")
                     .arg(setup_.clientFolder, setup_.failuresFolder);
        return false;
    }
    if (!link_.Listen() || !configSite_.Listen()) {
        *error = QStringLiteral("the hostile server cannot listen");
        return false;
    }
    // A replay sends what the case holds; its configuration messages name the ports of the
    // run that kept it, where nothing answers now.
    if (!setup_.replay)
        stream_.OfferConfigurations(configSite_.Messages());
    if (!WriteSettings(ProgramFolder(setup_.clientFolder))) {
        *error = QStringLiteral("cannot write the client's settings files");
        return false;
    }
    // The snapshot is taken after the settings are written, so only later changes count as
    // replacements.
    files_.Take();
    ticker_.start(std::max(1, setup_.intervalMs));
    StartClient();
    // StartClient can fail synchronously through Finish, which leaves its reason in abandoned_.
    if (!abandoned_.isEmpty()) {
        *error = abandoned_;
        return false;
    }
    return true;
}

void HostileRun::StartClient() {
    loggedInOnce_ = false;
    closed_.invalidate();
    unreadSteady_.invalidate();
    tokens_ = 0;
    // The fourth start in a row without a login abandons the run.
    if (++startsWithoutLogin_ > kMostStartsWithoutLogin) {
        abandoned_ = QStringLiteral("the client did not log in after %1 starts")
                         .arg(kMostStartsWithoutLogin);
        Finish();
        return;
    }
    // Timed from here, the client has kLoginLimitMs to log in, which Tick checks.
    clientStarted_.start();
    if (!client_.Start(link_.Port(), environment_)) {
        abandoned_ = QStringLiteral("the test lobby did not start");
        Finish();
    }
}

void HostileRun::Tick() {
    if (finished_)
        return;
    SampleMemory();
    // Once every write is out, the client gets kDrainMs to fail before the run finishes.
    if (draining_.isValid() && draining_.hasExpired(kDrainMs)) {
        Finish();
        return;
    }
    if (!loggedInOnce_ && clientStarted_.hasExpired(kLoginLimitMs)) {
        ++counts_.hangs;
        KeepCase(
            QStringLiteral("hang"),
            QStringLiteral("no login within %1 s of the client's start").arg(kLoginLimitMs / 1000),
            false);
        Restart();
        return;
    }
    // An ended client is handled by OnClientEnded; until it is restarted there is nothing to
    // check.
    if (!client_.ClientRunning())
        return;
    if (!link_.LoggedIn()) {
        CheckLeft();
        return;
    }
    const qint64 unread = link_.Unread();
    CheckHang(unread);
    // CheckHang may have restarted or finished the run.
    if (finished_ || !link_.LoggedIn())
        return;
    // One token per tick, at most kMostTokens, so on average writes go out one packet per interval
    // and catch up by at most eight.
    tokens_ = std::min(tokens_ + 1, kMostTokens);
    // Writes wait while the client lags by more than kUnreadLimit bytes, and stop during the
    // drain.
    if (unread <= kUnreadLimit && !draining_.isValid())
        SendDue();
}

void HostileRun::SendDue() {
    if (!pending_)
        pending_ = NextWrite();
    // Nothing more to write: start the drain.
    if (!pending_) {
        draining_.start();
        return;
    }
    // A write waits for one token per packet, but one of more than kMostTokens packets goes once
    // the tokens reach the cap.
    if (tokens_ < pending_->packets && tokens_ < kMostTokens)
        return;
    link_.Write(*pending_);
    tokens_ = std::max(0, tokens_ - pending_->packets);
    const qint64 before = counts_.packets;
    counts_.packets += pending_->packets;
    pending_.reset();
    // Progress is reported when a multiple of kProgressEvery is crossed: going from 4998 to 5003
    // packets reports once.
    if (before / kProgressEvery != counts_.packets / kProgressEvery)
        emit Progress(QStringLiteral("seed %1: %2 packets").arg(setup_.seed).arg(counts_.packets));
}

std::optional<HostileWrite> HostileRun::NextWrite() {
    if (setup_.replay) {
        if (replayWrites_.empty())
            return std::nullopt;
        HostileWrite write = ReplayWrite(std::move(replayWrites_.front()));
        replayWrites_.pop_front();
        return write;
    }
    if (AllSent())
        return std::nullopt;
    return stream_.Next();
}

bool HostileRun::AllSent() const {
    // A generated run is done once the stream has produced setup_.packets packets, and a replay
    // once its writes are used up.
    return setup_.replay ? replayWrites_.empty() : stream_.Packets() >= setup_.packets;
}

// A client that has bytes waiting and reads none of them for kHangMs while it runs hangs.
void HostileRun::CheckHang(qint64 unread) {
    // The timer restarts when nothing is unread, when the count falls (the client read something),
    // or on the first check; so only bytes that stay unread or grow for kHangMs make a hang.
    if (unread == 0 || unread < lastUnread_ || !unreadSteady_.isValid())
        unreadSteady_.start();
    lastUnread_ = unread;
    if (unread == 0 || !unreadSteady_.hasExpired(kHangMs))
        return;
    ++counts_.hangs;
    KeepCase(QStringLiteral("hang"),
             QStringLiteral("%1 bytes unread for %2 s").arg(unread).arg(kHangMs / 1000), false);
    Restart();
}

// A client that closed its connection and neither ends nor comes back has left the table.
void HostileRun::CheckLeft() {
    // closed_ runs from the close; still logged out kLeftLimitMs later means the client left.
    if (!closed_.isValid() || !closed_.hasExpired(kLeftLimitMs))
        return;
    ++counts_.left;
    // An empty base only counts the reports; KeepCase then moves them beside the case.
    if (TakeReports(QString()) > 0)
        KeepCase(QStringLiteral("report"), QStringLiteral("sanitizer report"), true);
    Restart();
}

void HostileRun::SampleMemory() {
    // Memory is sampled at most once per kMemoryEveryMs.
    if (memorySampled_.isValid() && !memorySampled_.hasExpired(kMemoryEveryMs))
        return;
    memorySampled_.start();
    if (client_.ClientPid() != 0)
        counts_.peakKb = std::max(counts_.peakKb, ResidentKb(client_.ClientPid()));
}

void HostileRun::CheckFiles() {
    const QStringList replaced = files_.Replaced();
    if (replaced.isEmpty())
        return;
    counts_.replaced += static_cast<int>(replaced.size());
    KeepCase(QStringLiteral("replaced"),
             QStringLiteral("a download replaced %1").arg(replaced.join(QStringLiteral(", "))),
             false);
    // The new snapshot becomes the baseline, so the same replacement is not counted again.
    files_.Take();
}

void HostileRun::OnClientEnded(ClientEnd end) {
    if (finished_)
        return;
    QString crash;
    // A signal, the sanitizer exit code and any other nonzero code are crashes; only code 0 is an
    // ordinary end, after which reports are still looked for.
    if (end.signalled)
        crash = QStringLiteral("killed by signal %1").arg(end.code);
    else if (end.code == kSanitizerExitCode)
        crash = QStringLiteral("stopped by a sanitizer");
    else if (end.code != 0)
        crash = QStringLiteral("ended with code %1").arg(end.code);
    if (!crash.isEmpty()) {
        ++counts_.crashes;
        KeepCase(QStringLiteral("crash"), crash, true);
    } else {
        ++counts_.ended;
        if (TakeReports(QString()) > 0)
            KeepCase(QStringLiteral("report"), QStringLiteral("sanitizer report"), true);
    }
    Restart();
}

void HostileRun::Restart() {
    client_.Stop();
    CheckFiles();
    // A replay runs the client once; a generated run restarts until all writes are sent.
    if (setup_.replay || AllSent()) {
        Finish();
        return;
    }
    StartClient(); // the write that was waiting goes to the new client
}

void HostileRun::Finish() {
    // Finish can be reached from Start, Tick, Restart and OnClientEnded, and runs its steps once.
    if (finished_)
        return;
    finished_ = true;
    ticker_.stop();
    client_.Stop();
    CheckFiles();
    counts_.configurations = stream_.ConfigurationMessages();
    counts_.encodedFetched = configSite_.EncodedFetched();
    if (TakeReports(QString()) > 0)
        KeepCase(QStringLiteral("report"), QStringLiteral("sanitizer report at the end"), true);
    emit Finished();
}

// Counts the report files the sanitizers left and moves them beside the case (caseBase), or
// leaves them for KeepCase to move when caseBase is empty.
int HostileRun::TakeReports(const QString& caseBase) {
    const QDir folder(SanitizerFolder(setup_.clientFolder));
    const QStringList files = folder.entryList(QDir::Files, QDir::Name);
    if (caseBase.isEmpty())
        return static_cast<int>(files.size());
    for (const QString& file : files)
        QFile::rename(folder.filePath(file), caseBase + QLatin1Char('.') + file);
    return static_cast<int>(files.size());
}

void HostileRun::KeepCase(const QString& kind, const QString& reason, bool withReports) {
    // The index of the last packet actually written: the stream's count, less one, less the
    // packets of a pending write not yet sent; 120 produced with 3 pending gives 116, as in
    // seed-7-packet-116-hang.
    const qint64 index = setup_.replay ? setup_.replay->packet
                                       : stream_.Packets() - 1 - (pending_ ? pending_->packets : 0);
    const QString base =
        QDir(setup_.failuresFolder)
            .filePath(QStringLiteral("%1seed-%2-packet-%3-%4")
                          .arg(setup_.replay ? QStringLiteral("replay-") : QString())
                          .arg(setup_.seed)
                          .arg(index)
                          .arg(kind));
    if (withReports)
        counts_.reports += TakeReports(base);
    else
        SaveStack(base);
    // The writes since login are what a replay sends after its own login.
    HostileCase failure{setup_.seed, index, reason, link_.WrittenSinceLogin()};
    if (!SaveHostileCase(base + QStringLiteral(".case"), failure))
        emit Progress(QStringLiteral("cannot write %1.case").arg(base));
    QFile tail(base + QStringLiteral(".log"));
    if (tail.open(QIODevice::WriteOnly))
        tail.write(LogTail());
    cases_ << base + QStringLiteral(".case");
    emit Progress(QStringLiteral("seed %1: %2 %3 after packet %4: %5.case")
                      .arg(setup_.seed)
                      .arg(kind, reason)
                      .arg(index)
                      .arg(base));
}

// Where a hung client is stuck, when gdb is at hand.
void HostileRun::SaveStack(const QString& base) {
    if (client_.ClientPid() == 0)
        return;
    // When gdb cannot start, waitForStarted fails and no stack is taken.
    QProcess gdb;
    gdb.setStandardOutputFile(base + QStringLiteral(".stack"));
    gdb.start(QStringLiteral("gdb"),
              {QStringLiteral("-p"), QString::number(client_.ClientPid()), QStringLiteral("-batch"),
               QStringLiteral("-ex"), QStringLiteral("thread apply all bt")});
    if (gdb.waitForStarted())
        gdb.waitForFinished(kStackMs);
}

QByteArray HostileRun::LogTail() const {
    QFile log(log_.fileName());
    if (!log.open(QIODevice::ReadOnly))
        return {};
    // Only the last kLogTailBytes of the client log go beside the case.
    log.seek(std::max<qint64>(0, log.size() - kLogTailBytes));
    return log.readAll();
}

} // namespace corvana::test
