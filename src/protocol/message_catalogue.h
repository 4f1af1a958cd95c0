#pragma once

#include <QtGlobal>
#include <span>

namespace corvana {

// Message types (byte 3). Types 3, 16, 18, 19, 72, 79, 81, 93, 94 and 95 exist in both
// directions with different payloads; the direction decides the layout.
enum MessageTypeCode : quint8 {
    // server to client
    MSG_DEAL = 1,
    MSG_CALL_TURN = 2,
    MSG_CALL_RESULT = 3,
    MSG_PLAYED = 6,
    MSG_SETTLE = 9,
    MSG_START_COUNTDOWN = 13,
    MSG_TABLE_STATUS = 16,
    MSG_LOGIN_REPLY = 18,
    MSG_CHAT = 19, // both directions
    MSG_PLAYER_INFO = 20,
    MSG_PLAYER_LEFT = 21,
    MSG_NOTICE = 22,
    MSG_READY_MARK = 23,
    MSG_RECONNECT_REPLY = 29,
    MSG_MATCH_TABLE = 47,
    MSG_MATCH_SIGNUP_RESULT = 72,
    MSG_MATCH_SIGNOUT_RESULT = 73,
    MSG_MATCH_MY_LIST = 74,
    MSG_MATCH_STATE = 75,
    MSG_MATCH_MY_RANK = 77,
    MSG_MATCH_FINAL_RANK = 78,
    MSG_MATCH_RANK_PAGE = 79,
    MSG_MATCH_CONFIG = 80,
    MSG_SERVER_TIME = 81,
    MSG_MATCH_LIST = 82,
    MSG_MATCH_NEXT_RUN = 83,
    MSG_GOODS_LIST = 85,
    MSG_GOODS_UPDATE = 86,
    MSG_MATCH_SIGNUP_COUNT = 87,
    MSG_MATCH_POOL = 88,
    MSG_MATCH_CHAMPION = 89,
    MSG_MATCH_REMIND = 90,
    MSG_MY_COINS = 91,
    MSG_PLAYER_COINS = 92,
    MSG_MARQUEE = 93,
    MSG_PRIZE_RANKING = 94,
    MSG_SERVER_NOTICE = 95,
    // client to server
    MSG_CALL = 3,
    MSG_PLAY = 7,
    MSG_SEAT_STATUS = 16,
    MSG_LOGIN = 18,
    MSG_KEEPALIVE = 24,
    MSG_RECONNECT = 28,
    MSG_MATCH_SIGNUP = 72,
    MSG_MATCH_RANK_REQUEST = 79,
    MSG_SERVER_TIME_REQUEST = 81,
    MSG_BUY_GOODS = 93,
    MSG_PRIZE_RANKING_REQUEST = 94,
    MSG_PRIZE_POOL_REQUEST = 95,
};

enum class Direction { ServerToClient, ClientToServer };

// Which of the client's handlers a server message goes to; client messages have none.
enum class MessageHandler {
    None,
    Deal,
    CallTurn,
    CallResult,
    Played,
    Settle,
    StartCountdown,
    TableStatus,
    LoginReply,
    Chat,
    PlayerInfo,
    PlayerLeft,
    Notice,
    ReadyMark,
    ReconnectReply,
    MatchTable,
    Match,
    MatchConfig,
    ServerTime,
    GoodsList,
    GoodsUpdate,
    ServerNotice,
    MatchSignUpResult,
    MatchSignOutResult,
    MatchMyList,
    MatchState,
    MatchMyRank,
    MatchFinalRank,
    MatchRankPage,
    MatchList,
    MatchNextRun,
    MatchSignUpCount,
    MatchPool,
    MatchChampion,
    MatchRemind,
    MyCoins,
    PlayerCoins,
    Marquee,
    PrizeRanking,
    Count, // not a handler: the number of kinds, which sizes the dispatcher's table
};

inline constexpr size_t kMessageHandlerCount = static_cast<size_t>(MessageHandler::Count);

struct MessageInfo {
    quint8 type;
    const char* name; // empty for types the tournament parser receives and ignores
    Direction direction;
    MessageHandler handler;
};

// Every message type in both directions, in type order per direction.
std::span<const MessageInfo> MessageCatalogue();

// The catalogue row of type in that direction, or nullptr.
const MessageInfo* FindMessage(quint8 type, Direction direction);

// The handler a server message of this type reaches; None for types the client ignores.
MessageHandler HandlerOf(quint8 type);

} // namespace corvana
