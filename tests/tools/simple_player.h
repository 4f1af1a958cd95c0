#pragma once

#include "protocol/calling_messages.h"
#include "protocol/game_packet.h"
#include "protocol/message_catalogue.h"
#include "protocol/play_message.h"
#include "protocol/seating_messages.h"
#include "rules/hint.h"

#include <algorithm>
#include <vector>

namespace corvana::test {

// Plays one seat from the server's messages alone: is ready for the first hand as soon as the
// login reply is in (a player who presses the start button at once), calls with its first card
// as banker, leads its first card, follows with the hint search but passes every third time it
// follows, and is ready for the next hand as soon as the fourth settlement message is in.
class SimplePlayer {
public:
    explicit SimplePlayer(quint8 mask) : mask_(mask) {}

    std::vector<GamePacket> OnServerPacket(const GamePacket& packet) {
        switch (MessageType(packet)) {
        case MSG_LOGIN_REPLY:
            return {BuildReadyPacket(mask_)};
        case MSG_DEAL:
            *this = SimplePlayer(mask_);
            for (int i = 0; i < 27; ++i)
                hand_.push_back(ReadI32Le(packet, 16 + 4 * i));
            return {};
        case MSG_SETTLE:
            return ++settlements_ == 4 ? std::vector{BuildReadyPacket(mask_)}
                                       : std::vector<GamePacket>{};
        case MSG_CALL_TURN:
            return packet[kSeatMaskByte] == mask_ ? std::vector{Call(packet[11] == 1)}
                                                  : std::vector<GamePacket>{};
        case MSG_PLAYED:
            return Played(packet);
        default:
            return {};
        }
    }

private:
    GamePacket Call(bool banker) {
        GamePacket call{};
        call[kTypeByte] = MSG_CALL;
        call[kSeatMaskByte] = mask_;
        if (banker) {
            call[11] = 1;
            WriteI32Be(call, 12, hand_.front());
        }
        return call;
    }

    std::vector<GamePacket> Played(const GamePacket& packet) {
        const int kind = packet[15];
        const int count = packet[17];
        if (count > 0) {
            lastCards_.clear();
            for (int c = 0; c < count; ++c)
                lastCards_.push_back(ReadI32Le(packet, 20 + 4 * c));
            lastType_ = packet[18];
        }
        if (kind == 1 || kind == 9 || kind == 10) {
            lastType_ = 0;
            lastCards_.clear();
        }
        if (packet[11] != mask_ || kind >= 10)
            return {};
        std::vector<CardCode> cards;
        if (lastType_ == 0) {
            cards.push_back(hand_.front());
        } else {
            std::vector<CardSlot> entries;
            for (size_t i = 0; i < hand_.size(); ++i)
                entries.push_back({hand_[i], static_cast<std::int16_t>(i)});
            // passes now and then although it could beat, as people do
            if (++follows_ % 3 != 0) {
                for (int position : FindHint(entries, lastType_, lastCards_).CardsToRaise)
                    cards.push_back(hand_[position]);
            }
        }
        std::stable_sort(cards.begin(), cards.end(),
                         [](CardCode a, CardCode b) { return CardFace(a) > CardFace(b); });
        GamePacket play{};
        play[kTypeByte] = MSG_PLAY;
        play[kSeatMaskByte] = mask_;
        play[7] = packet[7];
        play[15] = cards.empty() ? 1 : 2;
        play[17] = static_cast<quint8>(cards.size());
        play[18] = static_cast<quint8>(cards.empty() ? 0 : GetPaiType(cards));
        for (size_t k = 0; k < cards.size(); ++k) {
            play[20 + k] = static_cast<quint8>(CardId(cards[k]));
            hand_.erase(std::find(hand_.begin(), hand_.end(), cards[k]));
        }
        return {play};
    }

    std::vector<CardCode> hand_;
    PaiType lastType_ = 0;
    std::vector<CardCode> lastCards_;
    int follows_ = 0;
    int settlements_ = 0;
    quint8 mask_;
};

} // namespace corvana::test
