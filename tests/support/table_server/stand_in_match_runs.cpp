#include "support/table_server/stand_in_match_runs.h"

#include "protocol/message_catalogue.h"
#include "support/table_server/server_packets.h"

#include <algorithm>

namespace corvana::test {
namespace {

constexpr int kRowsPerPage = 6;
constexpr qint32 kRunGapSeconds = 300;

// The definitions of the stand-in configuration, each with its duration, pool and the other
// players signed up.
constexpr StandInMatchRuns::Run kRunShapes[] = {
    {101, 0, 1800, 1000, 7},
    {102, 0, 3600, 2000, 11},
    {103, 0, 7200, 5000, 30},
};
// Each run's first prize as its definition gives it for the pool above.
const QString kFirstPrizes[] = {
    QStringLiteral("5000金币+300个翡翠"),
    QStringLiteral("1枚戒指+8000金币"),
    QStringLiteral("2500个翡翠"),
};

const QString kOtherNames[] = {
    QStringLiteral("红中"),   QStringLiteral("白板"), QStringLiteral("发财"),
    QStringLiteral("一条龙"), QStringLiteral("七对"), QStringLiteral("清一色"),
    QStringLiteral("杠上花"),
};

// Past the seven fixed names, the generated name carries the number i + 1, so index 7 gives number
// 8.
QString OtherName(size_t i) {
    return i < std::size(kOtherNames) ? kOtherNames[i] : QStringLiteral("玩家%1").arg(i + 1);
}

} // namespace

StandInMatchRuns::StandInMatchRuns(qint64 serverClock, const QString& ownName, qint32 firstMatchIn)
    : ownName_(ownName) {
    // With a clock of 1000 and firstMatchIn 180, the runs start at 1180, 1480 and 1780; the clock
    // is cut to 32 bits.
    qint32 start = static_cast<qint32>(serverClock) + firstMatchIn;
    for (Run run : kRunShapes) {
        run.start = start;
        runs_.push_back(run);
        start += kRunGapSeconds;
    }
}

const StandInMatchRuns::Run* StandInMatchRuns::Find(qint32 cid) const {
    const auto found =
        std::find_if(runs_.begin(), runs_.end(), [cid](const Run& run) { return run.cid == cid; });
    return found == runs_.end() ? nullptr : &*found;
}

StandInMatchRuns::Run* StandInMatchRuns::FindRun(qint32 cid) {
    return const_cast<Run*>(std::as_const(*this).Find(cid));
}

ServerPacket StandInMatchRuns::RunList(const std::vector<Run>& runs) {
    ServerPacket list(MSG_MATCH_LIST);
    list.Set("n", static_cast<qint64>(runs.size()));
    for (int i = 0; i < static_cast<int>(runs.size()); ++i) {
        const Run& run = runs[static_cast<size_t>(i)];
        list.Set("cid", i, run.cid)
            .Set("start", i, run.start)
            .Set("duration", i, run.duration)
            .Set("poolBase", i, run.poolBase);
    }
    return list;
}

GamePacket StandInMatchRuns::SignUpCount(qint32 cid) const {
    // cid must be in the list, because Find's result is used without a check.
    const Run& run = *Find(cid);
    return ServerPacket(MSG_MATCH_SIGNUP_COUNT)
        .Set("cid", run.cid)
        .Set("start", run.start)
        .Set("count", run.signedUp)
        .Set("pool", run.poolBase);
}

std::vector<GamePacket> StandInMatchRuns::Opening() const {
    std::vector<GamePacket> opening{RunList(runs_)};
    for (const Run& run : runs_)
        opening.push_back(SignUpCount(run.cid));
    // back() needs a run, and the constructor always adds one run for each of the three shapes.
    const Run& last = runs_.back();
    opening.push_back(ServerPacket(MSG_MATCH_POOL)
                          .Set("cid", last.cid)
                          .Set("start", last.start)
                          .Set("pool", last.poolBase));
    opening.push_back(ServerPacket(MSG_MATCH_REMIND).Set("seconds", kRemindSeconds));
    return opening;
}

bool StandInMatchRuns::Join(qint32 cid) {
    Run* run = FindRun(cid);
    if (!run)
        return false;
    if (!run->ownSignedUp) {
        run->ownSignedUp = true;
        ++run->signedUp;
    }
    return true;
}

void StandInMatchRuns::Start(qint32 cid) {
    if (Run* run = FindRun(cid))
        run->running = true;
}

std::vector<QString> StandInMatchRuns::RankingNames(const Run& run) const {
    std::vector<QString> names;
    // The others are the sign-ups without the client: 8 signed up with the client gives 7 other
    // names.
    const size_t others = static_cast<size_t>(run.signedUp) - (run.ownSignedUp ? 1 : 0);
    for (size_t i = 0; i < others; ++i)
        names.push_back(OtherName(i));
    if (run.ownSignedUp)
        names.insert(names.begin() + std::min<size_t>(kOwnPlace - 1, names.size()), ownName_);
    return names;
}

std::optional<std::vector<GamePacket>> StandInMatchRuns::RankingOf(qint32 cid) const {
    const Run* run = Find(cid);
    if (!run)
        return std::nullopt;
    const std::vector<QString> names = RankingNames(*run);
    const int total = static_cast<int>(names.size());
    std::vector<GamePacket> pages;
    // Pages start at places 1, 7, 13 and so on: run 102 with the client has 12 names, giving two
    // pages of 6, while 8 names give pages of 6 and 2.
    for (int first = 1; first <= total; first += kRowsPerPage) {
        const int count = std::min(kRowsPerPage, total - first + 1);
        ServerPacket page(MSG_MATCH_RANK_PAGE);
        page.Set("cid", cid).Set("start", run->start).Set("first", first).Set("count", count);
        for (int i = 0; i < count; ++i)
            page.Set("name", i, names[static_cast<size_t>(first - 1 + i)])
                .Set("score", i, ScoreOf(first + i));
        pages.push_back(page);
    }
    return pages;
}

std::vector<GamePacket> StandInMatchRuns::NextMatch(qint32 cid, qint64 now, bool ended) {
    // cid must be in the list, because FindRun's result is dereferenced without a check.
    Run& run = *FindRun(cid);
    const std::vector<QString> ranked = RankingNames(run);
    // Nobody to be champion of a match nobody played.
    if (!ranked.empty()) {
        // The runs keep the order of their shapes.
        const size_t shape = static_cast<size_t>(&run - runs_.data());
        unannounced_.push_back({.cid = cid,
                                .start = run.start,
                                .end = ended ? static_cast<qint32>(now) : run.start + run.duration,
                                .champion = ranked.front(),
                                .firstPrize = kFirstPrizes[shape]});
    }
    // The next match starts two durations later, so a run of 1800 seconds starting at 1180 comes
    // round at 4780.
    run.start += PeriodOf(run);
    // Only the client leaves the count, so the next match keeps the same other players signed up.
    run.signedUp = static_cast<qint16>(run.signedUp - (run.ownSignedUp ? 1 : 0));
    run.ownSignedUp = false;
    run.running = false;
    return {ServerPacket(MSG_MATCH_NEXT_RUN)
                .Set("cid", run.cid)
                .Set("start", run.start)
                .Set("duration", run.duration),
            SignUpCount(cid)};
}

std::vector<GamePacket> StandInMatchRuns::AfterHand(qint64 now) {
    std::vector<PlayedMatch> ended;
    // erase_if takes the due matches out of the queue and collects them in one pass; a match
    // ending exactly at now counts as ended.
    std::erase_if(unannounced_, [&](const PlayedMatch& match) {
        if (match.end > now)
            return false;
        ended.push_back(match);
        return true;
    });
    // stable_sort keeps the queue order among matches with the same end.
    std::stable_sort(ended.begin(), ended.end(),
                     [](const PlayedMatch& a, const PlayedMatch& b) { return a.end < b.end; });
    std::vector<GamePacket> announced;
    for (const PlayedMatch& match : ended)
        announced.push_back(ServerPacket(MSG_MATCH_CHAMPION)
                                .Set("cid", match.cid)
                                .Set("start", match.start)
                                .Set("nike", match.champion)
                                .Set("prize", match.firstPrize));
    return announced;
}

} // namespace corvana::test
