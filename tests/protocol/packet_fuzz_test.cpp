// Random packets of every catalogue type through every reader, to be run under the sanitizers:
// a read either returns a value or throws HandlerFault, and nothing touches memory outside
// the packet.
#include "platform/handler_fault.h"
#include "protocol/game_packet.h"
#include "protocol/message_catalogue.h"
#include "protocol/packet_text.h"
#include "protocol/send_msg.h"
#include "support/table_server/server_packets.h"

#include <gtest/gtest.h>
#include <random>

namespace corvana {
namespace {

using test::FieldKind;
using test::FieldSpec;

// With the fixed seeds below, every run draws the same packets, so a failure can be reproduced.
constexpr int kPacketsPerType = 2000;

// Every byte is random except the type byte, so each reader sees arbitrary contents under a real
// message type.
GamePacket RandomPacket(std::mt19937& random, quint8 type) {
    GamePacket packet;
    std::uniform_int_distribution<int> byte(0, 255);
    for (quint8& b : packet)
        b = static_cast<quint8>(byte(random));
    packet[kTypeByte] = type;
    return packet;
}

// Reads one field as the client would; returns something derived from it so the reads are
// not optimised away.
qint64 ReadField(const GamePacket& packet, FieldKind kind, int at, int size) {
    // last is the inclusive end index: at = 10 with size = 4 gives last = 13. The text readers
    // take this inclusive range.
    const int last = at + size - 1;
    switch (kind) {
    case FieldKind::U8:
        return ReadU8(packet, at);
    case FieldKind::U16Le:
        return ReadU16Le(packet, at);
    case FieldKind::U16Be:
        return ReadU16Be(packet, at);
    case FieldKind::I32Le:
        return ReadI32Le(packet, at);
    case FieldKind::I32Be:
        return ReadI32Be(packet, at);
    case FieldKind::U64Le:
        // Shifting right by one clears the top bit, so the cast to qint64 cannot go negative.
        return static_cast<qint64>(ReadU64Le(packet, at) >> 1);
    case FieldKind::SingleByteText:
        return ReadSingleByteText(packet, at, last).size();
    case FieldKind::GbkText:
        return ReadGbkText(packet, at, last).size();
    case FieldKind::DoubleByteText:
        return ReadDoubleByteText(packet, at, last).size();
    }
    // Reached only for a kind that the switch does not list.
    return 0;
}

TEST(PacketFuzz, EveryServerTypeThroughItsFieldReaders) {
    std::mt19937 random(20261212);
    quint64 sink = 0;
    for (const MessageInfo& info : MessageCatalogue()) {
        if (info.direction != Direction::ServerToClient)
            continue;
        for (int n = 0; n < kPacketsPerType; ++n) {
            const GamePacket packet = RandomPacket(random, info.type);
            // ServerMessageFields gives the kind, size and element count of each field in this
            // type's layout, and ElementAt gives the offset of element i.
            for (const FieldSpec& desc : test::ServerMessageFields(info.type)) {
                for (int i = 0; i < desc.count; ++i)
                    sink += static_cast<quint64>(
                        ReadField(packet, desc.kind, test::ElementAt(desc, i), desc.size));
            }
        }
    }
    // Every read's result is summed into sink. Checking that the sum is nonzero gives the results
    // a use, so the reads cannot be discarded, and shows that the reads returned data.
    EXPECT_NE(sink, 0u);
}

TEST(PacketFuzz, ReadsAtRandomPlacesStayInsideOrFault) {
    std::mt19937 random(7);
    // Positions from -300 to 600 with lengths up to 300 place many reads before the packet start
    // or past its end, and others fully inside it.
    std::uniform_int_distribution<int> position(-300, 600);
    std::uniform_int_distribution<int> length(1, 300);
    // Each kind is chosen by its integer value, from 0 up to DoubleByteText.
    std::uniform_int_distribution<int> kind(0, static_cast<int>(FieldKind::DoubleByteText));
    int inside = 0;
    int faults = 0;
    for (const MessageInfo& info : MessageCatalogue()) {
        for (int n = 0; n < kPacketsPerType; ++n) {
            const GamePacket packet = RandomPacket(random, info.type);
            const int at = position(random);
            const int size = length(random);
            try {
                ReadField(packet, static_cast<FieldKind>(kind(random)), at, size);
                ++inside;
            } catch (const HandlerFault&) {
                ++faults;
            }
        }
    }
    // Both counts must be positive, so the random spread has to produce in-range reads as well as
    // faults.
    EXPECT_GT(inside, 0);
    EXPECT_GT(faults, 0);
}

TEST(PacketFuzz, EveryClientTypeThroughTheSendRoutine) {
    std::mt19937 random(99);
    std::uniform_int_distribution<int> textLength(0, 160);
    // Code points stay below the surrogate range, which starts at 0xD800, so each QChar is a whole
    // character. The range reaches well into the CJK characters.
    std::uniform_int_distribution<int> codePoint(0x20, 0x9FFF);
    const auto randomText = [&] {
        QString text;
        for (int i = textLength(random); i > 0; --i)
            text += QChar(static_cast<char16_t>(codePoint(random)));
        return text;
    };
    NetState net;
    for (const MessageInfo& info : MessageCatalogue()) {
        if (info.direction != Direction::ClientToServer)
            continue;
        for (int n = 0; n < kPacketsPerType; ++n) {
            GamePacket packet = RandomPacket(random, info.type);
            // Both texts are random on each round: the one held in net.ChatMsg and the one passed
            // to SendMsg.
            net.ChatMsg = randomText();
            SendMsg(net, packet, randomText());
            // SendMsg may queue any number of whole packets. Draining them after each call keeps
            // the ring from filling across rounds, and each drained packet must keep the type it
            // was sent with.
            while (HeldBytes(net.sendRing) >= kPacketSize)
                EXPECT_EQ(MessageType(TakePacket(net.sendRing)), info.type);
        }
    }
}

} // namespace
} // namespace corvana
