#pragma once

#include "protocol/game_packet.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <random>

namespace corvana::test {

// The kinds of chat a message 19 carries in byte 9; a whisper is a typed line with a target.
enum class ChatKind { Typed, Whisper, Phrase, Emoticon };
inline constexpr int kChatKinds = 4;

// The computer seats' names, by server seat.
QString SeatName(int seat);

// The stock phrases of list 1 or 2 that the client shows: the phrase file the build puts
// beside the programs, so a seat's phrase reads the same in the ticker and in its bubble. Empty
// when there is no such file.
QStringList ShippedPhrases(int list);

// The chat message a computer seat sends: its mask in byte 6, the kind in byte 9, and what the
// kind needs (the whisper target at 11, the phrase list's line at 10, the emoticon at 12, the
// text from 16 as the table shows it). Typed lines and phrases lead with the speaker's name;
// a whisper carries the bare text, to targetMask. Lines, lists and emoticons are drawn from
// random; without a phrase file a phrase becomes a typed line.
GamePacket ComputerChat(int seat, ChatKind kind, quint8 targetMask, std::mt19937& random);

// Why a chat message of the client cannot be taken; empty when it can. The client writes its
// own seat mask, a kind of 0 to 3, text for a line or phrase and one NUL character for an
// emoticon (number 1 to 18), and its login name from byte 218 for phrases and emoticons.
QString ClientChatFault(const GamePacket& packet, quint8 clientMask, QByteArrayView clientName);

} // namespace corvana::test
