#include "support/table_server/stand_in_match_runs.h"

#include "protocol/message_catalogue.h"
#include "support/table_server/server_packets.h"

#include <algorithm>

namespace corvana::test {
namespace {

constexpr int kRowsPerPage = 6;
constexpr qint32 kRunGapSeconds = 300;
constexpr qint32 kNextMatchSeconds = 3600;
constexpr qint32 kBigPool = 50000;

// The definitions of the stand-in configuration, each with its duration and base pool.
constexpr StandInMatchRuns::Run kRunShapes[] = {
    {101, 0, 1800, 1000, 5},
    {102, 0, 3600, 2000, 12},
    {103, 0, 7200, 5000, 30},
};

const QString kOtherNames[] = {
    QStringLiteral("红中"),   QStringLiteral("白板"), QStringLiteral("发财"),
    QStringLiteral("一条龙"), QStringLiteral("七对"), QStringLiteral("清一色"),
    QStringLiteral("杠上花"),
};

GamePacket SignUpCount(const StandInMatchRuns::Run& run, qint32 pool) {
    return ServerPacket(MSG_MATCH_SIGNUP_COUNT)
        .Set("cid", run.cid)
        .Set("start", run.start)
        .Set("count", run.signedUp)
        .Set("pool", pool);
}

} // namespace

StandInMatchRuns::StandInMatchRuns(qint64 serverClock, const QString& ownName) : ownName_(ownName) {
    qint32 start = static_cast<qint32>(serverClock);
    for (Run run : kRunShapes) {
        start += kRunGapSeconds;
        run.start = start;
        runs_.push_back(run);
    }
}

const StandInMatchRuns::Run* StandInMatchRuns::Find(qint32 cid) const {
    const auto found =
        std::find_if(runs_.begin(), runs_.end(), [cid](const Run& run) { return run.cid == cid; });
    return found == runs_.end() ? nullptr : &*found;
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

std::vector<GamePacket> StandInMatchRuns::Opening() const {
    std::vector<GamePacket> opening{RunList(runs_)};
    for (const Run& run : runs_)
        opening.push_back(SignUpCount(run, 0));
    const Run& last = runs_.back();
    opening.push_back(ServerPacket(MSG_MATCH_POOL)
                          .Set("cid", last.cid)
                          .Set("start", last.start)
                          .Set("pool", kBigPool));
    opening.push_back(ServerPacket(MSG_MATCH_REMIND).Set("seconds", kRemindSeconds));
    return opening;
}

std::vector<QString> StandInMatchRuns::RankingNames() const {
    std::vector<QString> names(std::begin(kOtherNames), std::end(kOtherNames));
    names.insert(names.begin() + (kOwnPlace - 1), ownName_);
    return names;
}

std::optional<std::vector<GamePacket>> StandInMatchRuns::RankingOf(qint32 cid) const {
    const Run* run = Find(cid);
    if (!run)
        return std::nullopt;
    const std::vector<QString> names = RankingNames();
    const int total = static_cast<int>(names.size());
    std::vector<GamePacket> pages;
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

std::vector<GamePacket> StandInMatchRuns::AfterHand(int hand) {
    Run& run = runs_[static_cast<size_t>(hand % static_cast<int>(runs_.size()))];
    const GamePacket champion = ServerPacket(MSG_MATCH_CHAMPION)
                                    .Set("cid", run.cid)
                                    .Set("start", run.start)
                                    .Set("nike", RankingNames().front())
                                    .Set("prize", QStringLiteral("5000金币"));
    run.start += kNextMatchSeconds;
    run.signedUp = 1;
    return {champion,
            ServerPacket(MSG_MATCH_NEXT_RUN)
                .Set("cid", run.cid)
                .Set("start", run.start)
                .Set("duration", run.duration),
            SignUpCount(run, 0)};
}

} // namespace corvana::test
