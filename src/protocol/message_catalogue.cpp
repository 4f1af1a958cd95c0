/*
 * Holds one compile-time table pairing each message type and direction with its name and client
 * handler, and answers lookups by scanning it. Compile-time checks ensure that no type repeats
 * within a direction and that no row names the Count marker. FindMessage returns a pointer into
 * that static table, and HandlerOf restricts the lookup to server rows, so a caller can route an
 * incoming type straight to a handler.
 */
#include "message_catalogue.h"

#include <array>

namespace corvana {
namespace {

using enum Direction;
using enum MessageHandler;

// The macro stringizes the enumerator, so each row's name is the constant's own spelling, such as
// "MSG_DEAL".
#define CORVANA_MESSAGE(code, direction, handler)                                                  \
    MessageInfo {                                                                                  \
        code, #code, direction, handler                                                            \
    }

// std::array deduces its element type and size from the rows, so adding a row needs no other edit;
// the static asserts below then check it.
constexpr std::array kCatalogue{
    CORVANA_MESSAGE(MSG_DEAL, ServerToClient, Deal),
    CORVANA_MESSAGE(MSG_CALL_TURN, ServerToClient, CallTurn),
    CORVANA_MESSAGE(MSG_CALL_RESULT, ServerToClient, CallResult),
    CORVANA_MESSAGE(MSG_PLAYED, ServerToClient, Played),
    CORVANA_MESSAGE(MSG_SETTLE, ServerToClient, Settle),
    CORVANA_MESSAGE(MSG_START_COUNTDOWN, ServerToClient, StartCountdown),
    CORVANA_MESSAGE(MSG_TABLE_STATUS, ServerToClient, TableStatus),
    CORVANA_MESSAGE(MSG_LOGIN_REPLY, ServerToClient, LoginReply),
    CORVANA_MESSAGE(MSG_CHAT, ServerToClient, Chat),
    CORVANA_MESSAGE(MSG_PLAYER_INFO, ServerToClient, PlayerInfo),
    CORVANA_MESSAGE(MSG_PLAYER_LEFT, ServerToClient, PlayerLeft),
    CORVANA_MESSAGE(MSG_NOTICE, ServerToClient, Notice),
    CORVANA_MESSAGE(MSG_READY_MARK, ServerToClient, ReadyMark),
    CORVANA_MESSAGE(MSG_RECONNECT_REPLY, ServerToClient, ReconnectReply),
    CORVANA_MESSAGE(MSG_MATCH_TABLE, ServerToClient, MatchTable),
    CORVANA_MESSAGE(MSG_MATCH_SIGNUP_RESULT, ServerToClient, MatchSignUpResult),
    CORVANA_MESSAGE(MSG_MATCH_SIGNOUT_RESULT, ServerToClient, MatchSignOutResult),
    CORVANA_MESSAGE(MSG_MATCH_MY_LIST, ServerToClient, MatchMyList),
    CORVANA_MESSAGE(MSG_MATCH_STATE, ServerToClient, MatchState),
    MessageInfo{76, "", ServerToClient, Match},
    CORVANA_MESSAGE(MSG_MATCH_MY_RANK, ServerToClient, MatchMyRank),
    CORVANA_MESSAGE(MSG_MATCH_FINAL_RANK, ServerToClient, MatchFinalRank),
    CORVANA_MESSAGE(MSG_MATCH_RANK_PAGE, ServerToClient, MatchRankPage),
    CORVANA_MESSAGE(MSG_MATCH_CONFIG, ServerToClient, MatchConfig),
    CORVANA_MESSAGE(MSG_SERVER_TIME, ServerToClient, ServerTime),
    CORVANA_MESSAGE(MSG_MATCH_LIST, ServerToClient, MatchList),
    CORVANA_MESSAGE(MSG_MATCH_NEXT_RUN, ServerToClient, MatchNextRun),
    MessageInfo{84, "", ServerToClient, Match},
    CORVANA_MESSAGE(MSG_GOODS_LIST, ServerToClient, GoodsList),
    CORVANA_MESSAGE(MSG_GOODS_UPDATE, ServerToClient, GoodsUpdate),
    CORVANA_MESSAGE(MSG_MATCH_SIGNUP_COUNT, ServerToClient, MatchSignUpCount),
    CORVANA_MESSAGE(MSG_MATCH_POOL, ServerToClient, MatchPool),
    CORVANA_MESSAGE(MSG_MATCH_CHAMPION, ServerToClient, MatchChampion),
    CORVANA_MESSAGE(MSG_MATCH_REMIND, ServerToClient, MatchRemind),
    CORVANA_MESSAGE(MSG_MY_COINS, ServerToClient, MyCoins),
    CORVANA_MESSAGE(MSG_PLAYER_COINS, ServerToClient, PlayerCoins),
    CORVANA_MESSAGE(MSG_MARQUEE, ServerToClient, Marquee),
    CORVANA_MESSAGE(MSG_PRIZE_RANKING, ServerToClient, PrizeRanking),
    CORVANA_MESSAGE(MSG_SERVER_NOTICE, ServerToClient, ServerNotice),
    MessageInfo{96, "", ServerToClient, Match},
    MessageInfo{97, "", ServerToClient, Match},
    MessageInfo{98, "", ServerToClient, Match},
    MessageInfo{99, "", ServerToClient, Match},

    CORVANA_MESSAGE(MSG_CALL, ClientToServer, None),
    CORVANA_MESSAGE(MSG_PLAY, ClientToServer, None),
    CORVANA_MESSAGE(MSG_SEAT_STATUS, ClientToServer, None),
    CORVANA_MESSAGE(MSG_LOGIN, ClientToServer, None),
    CORVANA_MESSAGE(MSG_CHAT, ClientToServer, None),
    CORVANA_MESSAGE(MSG_KEEPALIVE, ClientToServer, None),
    CORVANA_MESSAGE(MSG_RECONNECT, ClientToServer, None),
    CORVANA_MESSAGE(MSG_MATCH_SIGNUP, ClientToServer, None),
    CORVANA_MESSAGE(MSG_MATCH_RANK_REQUEST, ClientToServer, None),
    CORVANA_MESSAGE(MSG_SERVER_TIME_REQUEST, ClientToServer, None),
    CORVANA_MESSAGE(MSG_BUY_GOODS, ClientToServer, None),
    CORVANA_MESSAGE(MSG_PRIZE_RANKING_REQUEST, ClientToServer, None),
    CORVANA_MESSAGE(MSG_PRIZE_POOL_REQUEST, ClientToServer, None),
};

#undef CORVANA_MESSAGE

// A type listed twice in one direction would leave one of its rows unreachable.
constexpr bool EachTypeOncePerDirection() {
    // This is a pairwise scan at compile time. MSG_CHAT appearing as both a server row and a
    // client row passes because the directions differ.
    for (size_t i = 0; i < kCatalogue.size(); ++i) {
        for (size_t j = i + 1; j < kCatalogue.size(); ++j) {
            if (kCatalogue[i].type == kCatalogue[j].type &&
                kCatalogue[i].direction == kCatalogue[j].direction)
                return false;
        }
    }
    return true;
}
static_assert(EachTypeOncePerDirection(), "a message type is listed twice in one direction");

// Count only sizes tables; a row naming it would route past the dispatcher's table.
constexpr bool HandlersBelowCount() {
    for (const MessageInfo& info : kCatalogue) {
        // Comparing scoped enumerators with >= follows their declaration order, and Count is
        // declared last, so this fails only for a row naming Count itself.
        if (info.handler >= Count)
            return false;
    }
    return true;
}
static_assert(HandlersBelowCount(), "a catalogue row names the handler count");

} // namespace

std::span<const MessageInfo> MessageCatalogue() {
    // The span views the static array, so it stays valid for the whole run and needs no copy.
    return kCatalogue;
}

const MessageInfo* FindMessage(quint8 type, Direction direction) {
    // This is a linear search. For types shared across directions, the direction is what picks
    // between rows, for example the type-3 server row and the type-3 client row.
    for (const MessageInfo& info : kCatalogue) {
        if (info.type == type && info.direction == direction)
            return &info;
    }
    // Reached for a type with no row in that direction, such as 7 asked for as a server message.
    return nullptr;
}

MessageHandler HandlerOf(quint8 type) {
    // Only server rows are searched, so a client-only type such as 7 and an unknown type such as
    // 200 both give None, while 76 gives Match.
    const MessageInfo* info = FindMessage(type, Direction::ServerToClient);
    return info ? info->handler : MessageHandler::None;
}

} // namespace corvana
