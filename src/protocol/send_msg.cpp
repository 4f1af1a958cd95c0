/*
 * Finishes and queues outgoing game packets. Chat packets get their text and sometimes the
 * sender's name, and play packets get the current turn token. Queue then hands the result to the
 * send ring and marks a send as pending.
 */
#include "send_msg.h"

#include "protocol/message_catalogue.h"
#include "protocol/packet_text.h"

namespace corvana {
namespace {

constexpr int kChatSubTypeByte = 9;
constexpr int kChatTextByte = 16;
constexpr int kChatNameByte = 218;
constexpr int kMaxChatChars = 100;
constexpr int kTurnTokenByte = 7;

bool ChatCarriesName(quint8 subType) {
    return subType >= 1 && subType <= 3;
}

// Returns false when there is nothing to send.
bool EncodeChat(NetState& net, GamePacket& packet, QStringView ownUserName) {
    if (net.ChatMsg.isEmpty())
        return false;
    if (net.ChatMsg.size() > kMaxChatChars)
        net.ChatMsg.truncate(kMaxChatChars);
    // 100 characters of at most two bytes end at byte 215, before the name field.
    int end = WriteGbkText(packet, kChatTextByte, net.ChatMsg, kPacketSize - 1);
    // Subtypes 1 to 3 add the name at byte 218. end then comes from that write, so the zero fill
    // starts after the name rather than after the text.
    if (ChatCarriesName(packet[kChatSubTypeByte]))
        end = WriteGbkText(packet, kChatNameByte, ownUserName, kPacketSize - 1);
    std::fill(packet.begin() + end, packet.end(), quint8{0});
    net.ChatMsg.clear();
    return true;
}

void Queue(NetState& net, const GamePacket& packet) {
    // When the ring refuses the packet, the pending flag and the tick count stay as they were.
    if (!QueuePacket(net.sendRing, packet))
        return;
    net.SendPending = true;
    net.SendTicks = 0;
}

} // namespace

void SendMsg(NetState& net, GamePacket& packet, QStringView ownUserName) {
    const quint8 type = packet[kTypeByte];
    if (type == MSG_CHAT && !EncodeChat(net, packet, ownUserName))
        return;
    if (type == MSG_PLAY)
        packet[kTurnTokenByte] = net.TurnToken;
    Queue(net, packet);
}

void SendMatchCmd(NetState& net, const GamePacket& packet) {
    Queue(net, packet);
}

} // namespace corvana
