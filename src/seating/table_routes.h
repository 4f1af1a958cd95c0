#pragma once

namespace corvana {

class Dispatcher;
class GameConnection;
struct TableContext;

// Hands the seating, table-status, deal and calling messages to their handlers.
void RouteTableMessages(Dispatcher& dispatcher, TableContext& ctx, GameConnection& connection);

} // namespace corvana
