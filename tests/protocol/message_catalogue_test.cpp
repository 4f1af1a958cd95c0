/*
 * Checks the message catalogue three ways. Every entry must keep the naming and handler rules.
 * Type numbers used in both directions must find a separate entry for each direction through
 * FindMessage. HandlerOf must route each server type number to the handler it expects.
 * MessageCatalogue is used for iteration, FindMessage for lookup by type and direction, and
 * HandlerOf for routing by type number alone.
 */
#include "protocol/message_catalogue.h"

#include <gtest/gtest.h>
#include <string>

namespace corvana {
namespace {

// rfind with position 0 is a prefix test. An entry may have an empty name only if it travels
// server to client, and every such entry, named or not, must have a handler.
TEST(MessageCatalogue, NamesCarryThePrefixAndClientMessagesHaveNoHandler) {
    for (const MessageInfo& info : MessageCatalogue()) {
        const std::string name = info.name;
        if (!name.empty()) {
            EXPECT_EQ(name.rfind("MSG_", 0), 0u) << name;
        }
        if (info.direction == Direction::ClientToServer) {
            EXPECT_FALSE(name.empty());
            EXPECT_EQ(info.handler, MessageHandler::None) << name;
        } else {
            EXPECT_NE(info.handler, MessageHandler::None) << int(info.type);
        }
    }
}

TEST(MessageCatalogue, TypesInBothDirectionsHaveTwoLayouts) {
    // Each of these numbers must resolve in both directions. The two pointers must differ, so each
    // direction has its own entry and its own layout.
    for (const int type : {3, 16, 18, 19, 72, 79, 81, 93, 94, 95}) {
        const MessageInfo* incoming = FindMessage(quint8(type), Direction::ServerToClient);
        const MessageInfo* outgoing = FindMessage(quint8(type), Direction::ClientToServer);
        ASSERT_TRUE(incoming && outgoing) << type;
        EXPECT_NE(incoming, outgoing);
    }
    EXPECT_STREQ(FindMessage(18, Direction::ServerToClient)->name, "MSG_LOGIN_REPLY");
    EXPECT_STREQ(FindMessage(18, Direction::ClientToServer)->name, "MSG_LOGIN");
    // Type 24 has no server entry, and the route list also expects it to have no handler.
    EXPECT_EQ(FindMessage(24, Direction::ServerToClient), nullptr);
}

// Pairs a type number with the handler that HandlerOf must return for it.
struct RouteCase {
    int type;
    MessageHandler handler;
};

class MessageRoute : public testing::TestWithParam<RouteCase> {};

// HandlerOf takes only the type byte. For numbers that appear in both directions, such as 19, 72
// and 81, it must return the handler of the server-side entry.
TEST_P(MessageRoute, ServerTypeReachesItsHandler) {
    EXPECT_EQ(HandlerOf(quint8(GetParam().type)), GetParam().handler);
}

// Types 76, 84 and 99 all route to Match. Numbers in the 70 to 99 band that have a handler of
// their own route to it instead. 0, 255 and the gaps within the band route to None.
INSTANTIATE_TEST_SUITE_P(
    Types, MessageRoute,
    testing::Values(
        RouteCase{1, MessageHandler::Deal}, RouteCase{6, MessageHandler::Played},
        RouteCase{9, MessageHandler::Settle}, RouteCase{19, MessageHandler::Chat},
        RouteCase{29, MessageHandler::ReconnectReply}, RouteCase{47, MessageHandler::MatchTable},
        // the tournament messages nobody handles stay with the tournament parser
        RouteCase{76, MessageHandler::Match}, RouteCase{84, MessageHandler::Match},
        RouteCase{99, MessageHandler::Match}, RouteCase{85, MessageHandler::GoodsList},
        RouteCase{86, MessageHandler::GoodsUpdate}, RouteCase{80, MessageHandler::MatchConfig},
        RouteCase{81, MessageHandler::ServerTime}, RouteCase{95, MessageHandler::ServerNotice},
        RouteCase{72, MessageHandler::MatchSignUpResult},
        RouteCase{73, MessageHandler::MatchSignOutResult},
        RouteCase{74, MessageHandler::MatchMyList}, RouteCase{75, MessageHandler::MatchState},
        RouteCase{77, MessageHandler::MatchMyRank}, RouteCase{78, MessageHandler::MatchFinalRank},
        // the run lists, ranking pages and run announcements
        RouteCase{79, MessageHandler::MatchRankPage}, RouteCase{82, MessageHandler::MatchList},
        RouteCase{83, MessageHandler::MatchNextRun},
        RouteCase{87, MessageHandler::MatchSignUpCount}, RouteCase{88, MessageHandler::MatchPool},
        RouteCase{89, MessageHandler::MatchChampion}, RouteCase{90, MessageHandler::MatchRemind},
        // the coins, the marquee and the prize ranking
        RouteCase{91, MessageHandler::MyCoins}, RouteCase{92, MessageHandler::PlayerCoins},
        RouteCase{93, MessageHandler::Marquee}, RouteCase{94, MessageHandler::PrizeRanking},
        // nobody handles these
        RouteCase{0, MessageHandler::None}, RouteCase{4, MessageHandler::None},
        RouteCase{7, MessageHandler::None}, RouteCase{24, MessageHandler::None},
        RouteCase{70, MessageHandler::None}, RouteCase{71, MessageHandler::None},
        RouteCase{100, MessageHandler::None}, RouteCase{255, MessageHandler::None}));

} // namespace
} // namespace corvana
