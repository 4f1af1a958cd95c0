// The run and result messages as the server writes them: every field where the handlers read
// it, negative 32-bit fields and counts above 32767 refused, and the player's run list never
// reading past the packet.
#include "platform/handler_fault.h"
#include "protocol/match_result_messages.h"
#include "protocol/match_run_messages.h"
#include "protocol/message_catalogue.h"
#include "support/table_server/server_packets.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

using test::ServerPacket;

// The top-bit pattern of a 32-bit field; written there, it reads as the most negative value, which
// every signed field here refuses.
constexpr qint64 kNegative = 0x80000000LL;

TEST(MatchRunMessages, SignUpResultReadsEveryField) {
    const MatchSignUpResultMessage result =
        DecodeMatchSignUpResultMessage(ServerPacket(MSG_MATCH_SIGNUP_RESULT)
                                           .Set("id", 101)
                                           .Set("start", 1700000000)
                                           .Set("result", 1)
                                           .Set("count", 32767)
                                           .Set("pool", 2147483647)
                                           .Set("text", QStringLiteral("报名成功")));
    EXPECT_EQ(result.CId.Get(), 101);
    EXPECT_EQ(result.StartTime.Get(), 1700000000);
    // Result is a plain byte with no validity check; 32767 and 2147483647 are the largest count
    // and pool accepted.
    EXPECT_EQ(result.Result, 1);
    EXPECT_EQ(result.SignCount.Get(), 32767);
    EXPECT_EQ(result.Pool.Get(), 2147483647);
    EXPECT_EQ(result.Text, QStringLiteral("报名成功"));
}

TEST(MatchRunMessages, OutOfRangeFieldsAreRefusedOnlyWhereTaken) {
    const struct {
        const char* name;
        const char* field;
        qint64 value;
    } cases[] = {
        {"negative run id", "id", kNegative},
        {"negative start", "start", 0xFFFFFFFFLL},
        {"count above 32767", "count", 32768},
        {"negative pool", "pool", kNegative},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the field named by the case is overwritten, so the other three must stay valid.
        // 0xFFFFFFFF as a start reads as -1, and 32768 is one above the largest count.
        const MatchSignUpResultMessage result = DecodeMatchSignUpResultMessage(
            ServerPacket(MSG_MATCH_SIGNUP_RESULT).Set("id", 7).Set(c.field, c.value));
        const std::string field = c.field;
        EXPECT_EQ(result.CId.IsValid(), field != "id");
        EXPECT_EQ(result.StartTime.IsValid(), field != "start");
        EXPECT_EQ(result.SignCount.IsValid(), field != "count");
        EXPECT_EQ(result.Pool.IsValid(), field != "pool");
    }
    // A count above 32767, 40000 here, makes Get throw instead of returning a value.
    EXPECT_THROW(
        DecodeMatchSignUpResultMessage(ServerPacket(MSG_MATCH_SIGNUP_RESULT).Set("count", 40000))
            .SignCount.Get(),
        HandlerFault);
}

TEST(MatchRunMessages, SignOutAndStateShareTheirLayout) {
    // Sign-out and state messages place the id, start, state and text at the same bytes. Sign-out
    // ignores the start, so a negative one there does not matter, and its state byte arrives as
    // Result.
    const ServerPacket signOut = ServerPacket(MSG_MATCH_SIGNOUT_RESULT)
                                     .Set("id", 102)
                                     .Set("start", kNegative) // not read
                                     .Set("state", 1)
                                     .Set("text", QStringLiteral("已退出报名"));
    const MatchSignOutResultMessage out = DecodeMatchSignOutResultMessage(signOut);
    EXPECT_EQ(out.CId.Get(), 102);
    EXPECT_EQ(out.Result, 1);
    EXPECT_EQ(out.Text, QStringLiteral("已退出报名"));

    const MatchStateMessage state =
        DecodeMatchStateMessage(ServerPacket(MSG_MATCH_STATE)
                                    .Set("id", 103)
                                    .Set("start", 3600)
                                    .Set("state", 5)
                                    .Set("text", QStringLiteral("比赛状态")));
    EXPECT_EQ(state.CId.Get(), 103);
    EXPECT_EQ(state.StartTime.Get(), 3600);
    EXPECT_EQ(state.State, 5);
    EXPECT_EQ(state.Text, QStringLiteral("比赛状态"));
    // The state message does read the start, and it refuses a negative one.
    EXPECT_FALSE(DecodeMatchStateMessage(ServerPacket(MSG_MATCH_STATE).Set("start", kNegative))
                     .StartTime.IsValid());
}

// 28 entries fit in the packet. A count past that yields one more entry, whose fields lie past the
// end and are refused, and a count of 255 still stops at 29 entries.
TEST(MatchRunMessages, MyListReadsItsEntriesAndNeverPastThePacket) {
    const struct {
        const char* name;
        int n;
        size_t entries;
        bool lastRefused;
    } cases[] = {
        {"no entries", 0, 0, false},          {"three entries", 3, 3, false},
        {"as many as fit", 28, 28, false},    {"one more than fit", 29, 29, true},
        {"the largest count", 255, 29, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ServerPacket packet(MSG_MATCH_MY_LIST);
        packet.Set("n", c.n);
        // Only slots that fit in the packet are written, so at most 28.
        for (int i = 0; i < std::min(c.n, 28); ++i)
            packet.Set("id", i, 100 + i).Set("start", i, 60 * i).Set("state", i, i % 3);
        const MatchMyListMessage list = DecodeMatchMyListMessage(packet);
        ASSERT_EQ(list.Entries.size(), c.entries);
        // Values are checked only for the entries that fit; a 29th has nothing to compare.
        for (size_t i = 0; i < std::min<size_t>(c.entries, 28); ++i) {
            EXPECT_EQ(list.Entries[i].CId.Get(), 100 + static_cast<int>(i));
            EXPECT_EQ(list.Entries[i].StartTime.Get(), 60 * static_cast<int>(i));
            EXPECT_EQ(list.Entries[i].State, i % 3);
        }
        if (c.lastRefused) {
            // The extra entry stays in the list, but reading its fields throws HandlerFault.
            EXPECT_THROW(list.Entries.back().CId.Get(), HandlerFault);
            EXPECT_THROW(list.Entries.back().StartTime.Get(), HandlerFault);
        }
    }
}

TEST(MatchRunMessages, MyListEntryWithANegativeFieldIsRefused) {
    // Entry 0 keeps its id but refuses its start, and entry 1 refuses its id: each field is judged
    // on its own.
    const MatchMyListMessage list = DecodeMatchMyListMessage(ServerPacket(MSG_MATCH_MY_LIST)
                                                                 .Set("n", 2)
                                                                 .Set("id", 0, 101)
                                                                 .Set("start", 0, kNegative)
                                                                 .Set("id", 1, kNegative));
    ASSERT_EQ(list.Entries.size(), 2U);
    EXPECT_TRUE(list.Entries[0].CId.IsValid());
    EXPECT_FALSE(list.Entries[0].StartTime.IsValid());
    EXPECT_FALSE(list.Entries[1].CId.IsValid());
}

TEST(MatchResultMessages, RankFieldsAndThePlaceThatIsKept) {
    // My-rank and final-rank messages share one layout and one decoder, so both types run the same
    // checks.
    for (const quint8 type : {MSG_MATCH_MY_RANK, MSG_MATCH_FINAL_RANK}) {
        SCOPED_TRACE(type);
        const MatchRankMessage rank = DecodeMatchRankMessage(
            ServerPacket(type).Set("id", 101).Set("start", 7200).Set("place", 3).Set("score", 150));
        EXPECT_EQ(rank.CId.Get(), 101);
        EXPECT_EQ(rank.StartTime.Get(), 7200);
        EXPECT_EQ(rank.Place.Get(), 3);
        EXPECT_EQ(rank.Score.Get(), 150);
        // Each pass writes one field negative and expects only that field to be refused.
        for (const char* field : {"id", "start", "place", "score"}) {
            const MatchRankMessage refused =
                DecodeMatchRankMessage(ServerPacket(type).Set(field, kNegative));
            const std::string name = field;
            EXPECT_EQ(refused.CId.IsValid(), name != "id") << field;
            EXPECT_EQ(refused.StartTime.IsValid(), name != "start") << field;
            EXPECT_EQ(refused.Place.IsValid(), name != "place") << field;
            EXPECT_EQ(refused.Score.IsValid(), name != "score") << field;
        }
    }
    // PlaceToStore accepts places 0 through 32767 and throws HandlerFault at 32768.
    EXPECT_EQ(PlaceToStore(0), 0);
    EXPECT_EQ(PlaceToStore(32767), 32767);
    EXPECT_THROW(PlaceToStore(32768), HandlerFault);
}

} // namespace
} // namespace corvana
