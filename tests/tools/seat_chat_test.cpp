// The table server's chat: what its computer seats say, and how it takes the client's chat.
#include "protocol/chat_packets.h"
#include "protocol/message_catalogue.h"
#include "protocol/net_state.h"
#include "protocol/packet_text.h"
#include "protocol/send_msg.h"
#include "support/table_server/hand_game.h"
#include "support/table_server/seat_chat.h"
#include "tools/run_game.h"
#include "tools/simple_player.h"

#include <bit>
#include <gtest/gtest.h>
#include <set>

namespace corvana::test {
namespace {

// Seat mask of the seat that the simple player and the client's own chat take. CheckSeatChat
// accepts only the other masks, 1, 4 and 8, as computer senders.
constexpr quint8 kHuman = 2;
const QByteArray kClientName = "bob";

// One hand between game and a simple player; every message of the server, in order.
std::vector<GamePacket> PlayHand(HandGame& game) {
    SimplePlayer player(kHuman);
    return RunGame(game, player, [](const GamePacket&) { return false; });
}

bool IsChat(const GamePacket& packet) {
    return MessageType(packet) == MSG_CHAT;
}

// The kind of a seat's chat as the client tells them apart.
ChatKind KindOf(const GamePacket& chat) {
    if (chat[9] == 3)
        return ChatKind::Emoticon;
    if (chat[9] == 1 || chat[9] == 2)
        return ChatKind::Phrase;
    return chat[11] != 0 ? ChatKind::Whisper : ChatKind::Typed;
}

void CheckSeatChat(const GamePacket& chat) {
    const int sender = chat[kSeatMaskByte];
    ASSERT_TRUE(sender == 1 || sender == 4 || sender == 8) << "from a computer seat: " << sender;
    // The mask has one bit set, and its position gives the seat number: mask 4 has two trailing
    // zeros, so the speaker is SeatName(2).
    const QString speaker = SeatName(std::countr_zero(unsigned(sender)));
    const QString text = ReadGbkText(chat, 16, 215);
    EXPECT_EQ(ReadI32Be(chat, 236), 0) << "a channel the client takes";
    switch (KindOf(chat)) {
    case ChatKind::Typed:
        EXPECT_TRUE(text.startsWith(speaker + QStringLiteral("说道： "))) << text.toStdString();
        break;
    case ChatKind::Whisper:
        EXPECT_EQ(chat[11], kHuman);
        EXPECT_FALSE(text.isEmpty());
        EXPECT_FALSE(text.startsWith(speaker)) << "a whisper carries the bare text";
        break;
    case ChatKind::Phrase: {
        // Byte 9 picks the list and byte 10 is a 1-based line in it, so byte 10 = 1 expects
        // lines[0] after the speaker's prefix.
        const QStringList lines = ShippedPhrases(chat[9]);
        ASSERT_GE(chat[10], 1);
        ASSERT_LE(chat[10], lines.size()) << "a line of the shipped phrase list";
        EXPECT_EQ(text, speaker + QStringLiteral("说道: ") + lines[chat[10] - 1])
            << "the line the client shows in the bubble";
        break;
    }
    case ChatKind::Emoticon:
        // Emoticon numbers run from 1 to 18, the same range the server takes from the client in
        // the last test, where 0 and 19 are refused.
        EXPECT_GE(chat[12], 1);
        EXPECT_LE(chat[12], 18);
        EXPECT_TRUE(text.isEmpty());
        break;
    }
}

// Six seeds, one hand each. Every hand has between one and kMostChatsPerHand chats, none directly
// after another, and no violations. The four kinds need only appear across all seeds together.
TEST(SeatChat, TheComputerSeatsSayEveryKindAFewTimesAHandWithoutFlooding) {
    std::set<ChatKind> kinds;
    for (quint32 seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        HandGame game(kHuman, seed, {.seatsChat = true, .clientName = kClientName});
        const std::vector<GamePacket> sent = PlayHand(game);
        EXPECT_EQ(game.Violations(), QStringList());
        const auto chats = std::count_if(sent.begin(), sent.end(), IsChat);
        EXPECT_GE(chats, 1);
        EXPECT_LE(chats, HandGame::kMostChatsPerHand);
        for (size_t i = 0; i < sent.size(); ++i) {
            if (!IsChat(sent[i]))
                continue;
            CheckSeatChat(sent[i]);
            kinds.insert(KindOf(sent[i]));
            if (i + 1 < sent.size()) {
                EXPECT_FALSE(IsChat(sent[i + 1])) << "two chats in a row at " << i;
            }
        }
    }
    EXPECT_EQ(kinds,
              (std::set{ChatKind::Typed, ChatKind::Whisper, ChatKind::Phrase, ChatKind::Emoticon}));
}

// Seed 9 alone makes the seats use every kind in a single hand.
TEST(SeatChat, OneSeededHandCarriesEveryKind) {
    HandGame game(kHuman, 9, {.seatsChat = true, .clientName = kClientName});
    std::set<ChatKind> kinds;
    for (const GamePacket& packet : PlayHand(game))
        if (IsChat(packet))
            kinds.insert(KindOf(packet));
    EXPECT_EQ(kinds.size(), static_cast<size_t>(kChatKinds));
}

// Both games share seed 3. Stripping the chat packets from the chatty hand must leave exactly the
// quiet hand's packets, so turning chat on changes nothing else the server sends.
TEST(SeatChat, TheCardsDoNotDependOnTheChat) {
    HandGame quiet(kHuman, 3);
    HandGame chatty(kHuman, 3, {.seatsChat = true, .clientName = kClientName});
    std::vector<GamePacket> withChat = PlayHand(chatty);
    std::erase_if(withChat, IsChat);
    EXPECT_EQ(PlayHand(quiet), withChat);
}

// A chat message of the client as its own send routine queues it.
GamePacket ClientEmoticon(quint8 mask, quint8 number, const QString& text, QStringView name,
                          quint8 whisper = 0) {
    NetState net;
    GamePacket packet = BuildEmoticonPacket(mask, number, whisper);
    net.ChatMsg = text;
    SendMsg(net, packet, name);
    return packet;
}

// One NUL character as chat text. The accepted emoticons carry it, and a real text such as "x"
// gets the emoticon refused.
const QString kNul(QChar(u'\0'));

TEST(SeatChat, TheServerSendsTheClientsGoodChatBackAndRefusesABrokenOne) {
    struct Case {
        const char* what;
        GamePacket packet;
        bool taken;
    };
    GamePacket typed = NewClientPacket(MSG_CHAT, kHuman);
    {
        NetState net;
        net.ChatMsg = QStringLiteral("bob说道： 你好");
        SendMsg(net, typed, u"bob");
    }
    GamePacket unknownKind = ClientEmoticon(kHuman, 4, kNul, u"bob");
    // Byte 9 is set to 7, outside the kinds 0 to 3 the tests use, after SendMsg has filled in the
    // rest of the packet.
    unknownKind[9] = 7;
    const Case cases[] = {
        {"an emoticon", ClientEmoticon(kHuman, 18, kNul, u"bob"), true},
        {"an emoticon whispered", ClientEmoticon(kHuman, 1, kNul, u"bob", 8), true},
        {"a typed line", typed, true},
        {"another seat's mask", ClientEmoticon(4, 5, kNul, u"bob"), false},
        {"emoticon 0", ClientEmoticon(kHuman, 0, kNul, u"bob"), false},
        {"emoticon 19", ClientEmoticon(kHuman, 19, kNul, u"bob"), false},
        {"an emoticon with text", ClientEmoticon(kHuman, 5, QStringLiteral("x"), u"bob"), false},
        {"an emoticon without a name", ClientEmoticon(kHuman, 5, kNul, u""), false},
        {"an emoticon under another name", ClientEmoticon(kHuman, 5, kNul, u"bobby"), false},
        {"an emoticon whispered to the own seat", ClientEmoticon(kHuman, 5, kNul, u"bob", kHuman),
         false},
        {"kind 7", unknownKind, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh game for each case, with no seat chat, so out holds nothing but the server's
        // answer to this one packet and Violations counts only its refusal.
        HandGame game(kHuman, 1, {.clientName = kClientName});
        const std::vector<GamePacket> out = game.OnClientPacket(c.packet);
        EXPECT_EQ(out, c.taken ? std::vector<GamePacket>{c.packet} : std::vector<GamePacket>{})
            << "a taken chat goes back to the table unchanged, a broken one nowhere";
        EXPECT_EQ(game.Violations().size(), c.taken ? 0 : 1);
        // ClientChats keeps the kind byte of each chat taken, so a refused chat leaves it empty.
        EXPECT_EQ(game.ClientChats(), c.taken ? std::vector<int>{c.packet[9]} : std::vector<int>{});
    }
}

} // namespace
} // namespace corvana::test
