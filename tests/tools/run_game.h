#pragma once

#include "protocol/game_packet.h"
#include "support/table_server/hand_game.h"

#include <deque>
#include <functional>
#include <vector>

namespace corvana::test {

// Passes messages between game and player until stop says so or nothing is left to pass on;
// returns every message of the server handed to the player.
template <typename Player>
std::vector<GamePacket> RunGame(HandGame& game, Player& player,
                                const std::function<bool(const GamePacket&)>& stop) {
    std::vector<GamePacket> sent;
    const std::vector<GamePacket> opening = game.Start();
    std::deque<GamePacket> queue(opening.begin(), opening.end());
    while (!queue.empty()) {
        sent.push_back(queue.front());
        queue.pop_front();
        if (stop(sent.back()))
            break;
        for (const GamePacket& answer : player.OnServerPacket(sent.back()))
            for (const GamePacket& next : game.OnClientPacket(answer))
                queue.push_back(next);
    }
    return sent;
}

} // namespace corvana::test
