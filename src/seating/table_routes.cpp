/*
 * Connects each table message kind to its handler on the dispatcher. Every route keeps a reference
 * to ctx, and the table status route also keeps one to connection, so both must outlive the
 * dispatcher's use of the routes.
 */
#include "table_routes.h"

#include "net/msg_decode.h"
#include "play/calling.h"
#include "play/deal.h"
#include "play/played.h"
#include "seating/login_reply.h"
#include "seating/player_info.h"
#include "seating/table_notices.h"
#include "seating/table_status.h"

namespace corvana {

void RouteTableMessages(Dispatcher& dispatcher, TableContext& ctx, GameConnection& connection) {
    // route wraps a plain handler pointer in a packet callback; the pointer is copied into the
    // callback, while ctx is held by reference.
    const auto route = [&](MessageHandler kind, void (*handler)(TableContext&, const GamePacket&)) {
        dispatcher.Route(kind, [&ctx, handler](const GamePacket& Msg) { handler(ctx, Msg); });
    };
    route(MessageHandler::Deal, DealFrame);
    route(MessageHandler::CallTurn, CallTurn);
    route(MessageHandler::CallResult, CallResult);
    route(MessageHandler::Played, Played);
    route(MessageHandler::StartCountdown, StartCountdown);
    route(MessageHandler::LoginReply, LoginReply);
    route(MessageHandler::PlayerInfo, PlayerInfo);
    route(MessageHandler::PlayerLeft, PlayerLeft);
    route(MessageHandler::Notice, Notice);
    route(MessageHandler::ReadyMark, ReadyMark);
    // Table status also needs the connection, so it gets its own callback instead of going through
    // route.
    dispatcher.Route(MessageHandler::TableStatus, [&ctx, &connection](const GamePacket& Msg) {
        corvana::TableStatus(ctx, connection, Msg);
    });
}

} // namespace corvana
