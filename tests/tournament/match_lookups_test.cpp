// The id lookups of definitions and runs, and the tournament reset between connections.
#include "tournament/match_lookups.h"
#include "tournament/match_reset.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

// Definitions and runs whose entry k (from 1) carries ids[k - 1]; element 0 carries zeroId.
TournamentState WithIds(std::initializer_list<qint32> ids, qint32 zeroId = 0) {
    // A fresh TournamentState already has element 0 in both tables, since it is written here
    // before anything is pushed; each pushed id then sits at index k for ids[k - 1], the same
    // index in AllMatch and CurMatch.
    TournamentState t;
    // Element 0 gets zeroId so a case can put the wanted id there and show that the lookups start
    // at entry 1.
    t.AllMatch[0].MId = zeroId;
    t.CurMatch[0].CId = zeroId;
    for (qint32 id : ids) {
        t.AllMatch.push_back(MatchDef{});
        t.AllMatch.back().MId = id;
        t.CurMatch.push_back(MatchRun{});
        t.CurMatch.back().CId = id;
    }
    return t;
}

// index is the expected answer counted from 1, with 0 meaning that no entry was found.
struct LookupCase {
    const char* label;
    std::initializer_list<qint32> ids;
    qint32 zeroId;
    qint32 wanted;
    qint16 index;
};

// Both lookups return the lowest index from 1 whose id matches, or 0 when none does. For {5, 7, 7}
// and id 7 the answer is 2, not 3, and an entry carrying id 0 is still not found.
TEST(MatchLookups, FindTheFirstEntryFromOne) {
    const LookupCase cases[] = {
        {"empty tables", {}, 0, 7, 0},
        {"only entry", {7}, 0, 7, 1},
        {"later entry", {3, 7, 9}, 0, 9, 3},
        {"unknown id", {3, 7}, 0, 8, 0},
        {"same id twice: the lower", {5, 7, 7}, 0, 7, 2},
        {"element 0 is never an entry", {3}, 4, 4, 0},
        {"id 0 even when an entry has it", {3, 0}, 0, 0, 0},
        {"negative ids are ids", {-2}, 0, -2, 1},
    };
    // WithIds gives both tables the same ids, so one expected index serves GetAllMatchIndex and
    // GetCurMatchIndex.
    for (const auto& c : cases) {
        const TournamentState t = WithIds(c.ids, c.zeroId);
        EXPECT_EQ(GetAllMatchIndex(t, c.wanted), c.index) << c.label;
        EXPECT_EQ(GetCurMatchIndex(t, c.wanted), c.index) << c.label;
    }
}

// Every tournament field is first set away from its default, so each later check proves that
// initMatchData reset it. The goods catalogue and the room's match fields are set too, as controls
// that must survive.
TEST(MatchReset, ForgetsTheTournamentButKeepsTheRoomAndTheCatalogue) {
    ClientState state;
    state.tournament = WithIds({11, 12});
    TournamentState& t = state.tournament;
    // A copy of run 1 in the shown list makes CurMatchShowNum nonzero before the reset.
    t.CurMatchShow.push_back(t.CurMatch[1]);
    t.MatchFileUrl = QStringLiteral("http://127.0.0.1/m.xml");
    t.MatchFileName = QStringLiteral("m.xml");
    t.Md5_Server = QStringLiteral("0123456789abcdef0123456789abcdef");
    t.MatchCfgDownloading = t.MatchCfgLoaded = t.MatchCfgParsed = true;
    t.MyListReceived = t.MatchListReady = true;
    t.getCmd75_3 = 1;
    t.ServerTime = 1700000000;
    t.ServerTimeTick = t.ServerTimeStepTick = t.ServerTimeReqTick = t.SortRequestTick = 5;
    t.RemindSeconds = 300;
    t.MatchBtnCaptions.push_back(QStringLiteral("x"));
    t.MatchBtnCaptionTick = 9;
    t.rankPage.RankColor[2] = 1;
    t.rankPage.RankHeaderColor = 2;
    t.rankPage.RankRowHeight = 3;
    t.rankPage.RankColWidth[1] = 4;
    t.rankPage.RankLeft = t.rankPage.RankTop = 5;
    state.goods.MyGoods.push_back(OwnedGoods{7, 2, 1});
    state.goods.MyGoodsStacks.push_back(OwnedGoods{7, 2, 1});
    state.goods.GoodsInfo.push_back(GoodsEntry{});
    state.match.G_MatchType = 1;
    state.match.G_MatchID = 42;
    state.match.LeavingTable = true;
    state.match.RoomChipTab.push_back(RoomChip{QStringLiteral("other"), 500});

    initMatchData(state);

    EXPECT_EQ(t.AllMatchNum(), 0);
    EXPECT_EQ(t.CurMatchNum(), 0);
    EXPECT_EQ(t.CurMatchShowNum(), 0);
    EXPECT_EQ(t.AllMatch[0].MId, 0);
    EXPECT_EQ(t.CurMatch[0].CId, 0);
    // 11 and 12 were the entries; after the reset neither they nor id 0 is found.
    for (qint32 id : {0, 11, 12}) {
        EXPECT_EQ(GetAllMatchIndex(t, id), 0) << id;
        EXPECT_EQ(GetCurMatchIndex(t, id), 0) << id;
    }
    EXPECT_TRUE(t.MatchFileUrl.isEmpty());
    EXPECT_TRUE(t.MatchFileName.isEmpty());
    EXPECT_TRUE(t.Md5_Server.isEmpty());
    EXPECT_FALSE(t.MatchCfgDownloading || t.MatchCfgLoaded || t.MatchCfgParsed);
    EXPECT_FALSE(t.MyListReceived || t.MatchListReady);
    EXPECT_EQ(t.getCmd75_3, 0);
    EXPECT_EQ(t.ServerTime, 0);
    EXPECT_EQ(t.ServerTimeTick + t.ServerTimeStepTick + t.ServerTimeReqTick + t.SortRequestTick, 0);
    EXPECT_EQ(t.RemindSeconds, 0);
    // The captions go back to a single empty text, not to an empty vector.
    EXPECT_EQ(t.MatchBtnCaptions, std::vector<QString>{QString()});
    EXPECT_EQ(t.MatchBtnCaptionTick, 0);
    // The ranking page returns to fixed layout values rather than to zero.
    EXPECT_EQ(t.rankPage.RankHeaderColor, 0xFFFE00U);
    EXPECT_EQ(t.rankPage.RankColor,
              (std::array<quint32, 4>{0x00E5FF, 0x00FF03, 0xFFFE00, 0xFFFFFF}));
    EXPECT_EQ(t.rankPage.RankRowHeight, 28);
    EXPECT_EQ(t.rankPage.RankColWidth, (std::array<qint16, 3>{55, 160, 90}));
    EXPECT_EQ(t.rankPage.RankLeft, 25.0F);
    EXPECT_EQ(t.rankPage.RankTop, 68.0F);
    EXPECT_TRUE(state.goods.MyGoods.empty());
    EXPECT_TRUE(state.goods.MyGoodsStacks.empty());

    // Owned goods are emptied but the catalogue count stays 1, so the reset leaves GoodsInfo
    // alone.
    EXPECT_EQ(state.goods.GoodsNum(), 1);
    EXPECT_EQ(state.match.G_MatchType, 1);
    EXPECT_EQ(state.match.G_MatchID, 42);
    EXPECT_TRUE(state.match.LeavingTable);
    // ASSERT stops the test before the index below if the chip table changed size; the pushed chip
    // sits at index 1.
    ASSERT_EQ(state.match.RoomChipNum(), 1);
    EXPECT_EQ(state.match.RoomChipTab[1].Num, 500);
}

// GetMatchType gives the mtype of the first definition from entry 1 whose MId matches, and 1 when
// none does, even for id 0 with only element 0 present.
TEST(MatchLookups, TheRoomTypeIsTheFirstMatchingDefinitionsOrTheOrdinaryTables) {
    struct Case {
        const char* what;
        std::vector<std::pair<qint32, qint16>> defs; // MId, mtype
        qint32 mid;
        qint16 type;
    };
    const Case cases[] = {
        {"no definition", {}, 7, 1},
        {"no definition, id 0", {}, 0, 1},
        {"a matching definition", {{7, 3}}, 7, 3},
        {"another id", {{7, 3}}, 8, 1},
        {"the first of two", {{7, 3}, {7, 5}}, 7, 3},
    };
    for (const Case& c : cases) {
        TournamentState t;
        for (const auto& [mid, mtype] : c.defs) {
            t.AllMatch.push_back(MatchDef{});
            t.AllMatch.back().MId = mid;
            t.AllMatch.back().mtype = mtype;
        }
        EXPECT_EQ(GetMatchType(t, c.mid), c.type) << c.what;
    }
}

} // namespace
} // namespace corvana
