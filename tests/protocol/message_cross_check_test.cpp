/*
 * Checks every handled server message type against the test table server's own layout. Build
 * writes named values into a ServerPacket, the client's decoder reads the packet back, and a
 * matching Decoded* function renames the result under the same server names. A Fields map pairs
 * each name with an integer or a text, and list element i is keyed "name#i". The test compares the
 * written and decoded maps whole, so a field the decoder misses, reads at the wrong place or
 * renames fails it. Two sequence bytes are added to every case and read back through
 * DecodeSequenceBytes.
 */
#include "protocol/calling_messages.h"
#include "protocol/chat_message.h"
#include "protocol/deal_message.h"
#include "protocol/message_catalogue.h"
#include "protocol/play_message.h"
#include "protocol/player_info_message.h"
#include "protocol/seating_messages.h"
#include "protocol/session_messages.h"
#include "protocol/settle_message.h"
#include "support/qt_printers.h"
#include "support/table_server/server_packets.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <variant>

namespace corvana {
namespace {

using test::ServerPacket;

// Field values under the table server's field names; element i of a list is "name#i".
using Value = std::variant<qint64, QString>;
using Fields = std::map<std::string, Value>;

// For example, Element("card", 3) yields "card#3".
std::string Element(const char* name, int i) {
    return std::string(name) + "#" + std::to_string(i);
}

// Each key is split at '#': "card#5" sets element 5 of "card", and a key without '#' uses index 0.
// Text values go through the Set overload that takes no index, so only integer fields can be
// lists. std::map hands the keys over in sorted order.
GamePacket Build(quint8 type, const Fields& fields) {
    ServerPacket packet(type);
    for (const auto& [key, value] : fields) {
        const auto hash = key.find('#');
        const std::string name = key.substr(0, hash);
        const int index = hash == std::string::npos ? 0 : std::stoi(key.substr(hash + 1));
        if (const auto* text = std::get_if<QString>(&value))
            packet.Set(name, *text);
        else
            packet.Set(name, index, std::get<qint64>(value));
    }
    return packet;
}

// What the client's decoder makes of a message, under the server's names.
Fields DecodedDeal(const GamePacket& Msg) {
    // Each Decoded* function is the inverse of Build for one type: it maps the decoded struct's
    // members back to the names the server wrote. Checked members such as HandId and each card are
    // read through Get().
    const DealMessage deal = DecodeDealMessage(Msg);
    Fields f{{"handId", deal.HandId.Get()}};
    // The test compares whole maps, and the deal case writes 27 cards. So the case passes only if
    // kDealCardCount produces exactly card#0 to card#26.
    for (int i = 0; i < kDealCardCount; ++i)
        f[Element("card", i)] = deal.Cards[static_cast<size_t>(i)].Get();
    return f;
}

Fields DecodedCallTurn(const GamePacket& Msg) {
    const CallTurnMessage turn = DecodeCallTurnMessage(Msg);
    // The decoder's SeatMask is compared under the server's name "seat".
    return {{"seat", turn.SeatMask}, {"banker", turn.Banker}};
}

Fields DecodedCallResult(const GamePacket& Msg) {
    const CallResultMessage call = DecodeCallResultMessage(Msg);
    return {{"seat", call.SeatMask},
            {"choice", call.Choice},
            {"face", call.CalledFace},
            {"suit", call.CalledSuit}};
}

// The server's card list holds the 24 cards a play can have; the client reads suit and face.
constexpr int kServerPlayedCards = 24;

Fields DecodedPlay(const GamePacket& Msg) {
    const PlayMessage play = DecodePlayMessage(Msg);
    // Every decoded member used here must come back equal to the value written. An extra or
    // missing key on either side also fails the map comparison.
    Fields f{{"seat", play.SeatMask},
             {"token", play.TurnToken},
             {"next", play.NextMask},
             {"kind", play.Kind},
             {"count", play.Count},
             {"paiType", play.PaiType},
             {"trickPoints", play.TrickPoints},
             {"winner", play.TrickWinnerMask}};
    // Each card is repacked as suit in the low byte plus 256 times the face. For example, the
    // first card written is 0x0301, which means face 3 and suit 1. The next is 0x0301 + 0x0102 =
    // 0x0403, which means face 4 and suit 3.
    for (int c = 0; c < kServerPlayedCards; ++c)
        f[Element("card", c)] = play.Card(c).Suit + 256 * play.Card(c).Face;
    return f;
}

Fields DecodedSettle(const GamePacket& Msg) {
    // Total, Final and Subtotal are cast so that the variant holds its qint64 alternative and
    // compares equal to the written value. The three 64-bit values written for them have eight
    // distinct bytes each, so a misplaced or reordered byte shows up.
    const SettleMessage r = DecodeSettleMessage(Msg);
    Fields f{{"seat", r.SeatMask},
             {"roomBase", r.RoomBase},
             {"unit", r.CoinUnit},
             {"cardsLeft", r.CardsLeft},
             {"place", r.Place},
             {"won", r.Won},
             {"total", static_cast<qint64>(r.Total)},
             {"finalWon", r.FinalWon},
             {"final", static_cast<qint64>(r.Final)},
             {"level", r.Level},
             {"roar", r.Roar},
             {"partner", r.Partner},
             {"caller", r.Caller},
             {"cardPoints", r.CardPoints},
             {"finalPoints", r.FinalPoints},
             {"feePercent", r.FeePercent},
             {"capped", r.Capped},
             {"subtotal", static_cast<qint64>(r.Subtotal)},
             {"feeText", r.FeeText}};
    // The settle case writes 27 cards, so kSettleCardCount must be 27 for the maps to match.
    for (int j = 0; j < kSettleCardCount; ++j)
        f[Element("card", j)] = r.Cards[static_cast<size_t>(j)];
    return f;
}

Fields DecodedStartCountdown(const GamePacket& Msg) {
    return {{"start", DecodeStartCountdownMessage(Msg).Countdown}};
}

Fields DecodedTableStatus(const GamePacket& Msg) {
    const TableStatusMessage s = DecodeTableStatusMessage(Msg);
    // HandId is the only checked member here and is read through Get().
    return {{"stayMask", s.StayMask}, {"later", s.ShuffleLater}, {"noticeMask", s.NoticeMask},
            {"now", s.ShuffleNow},    {"kind", s.Kind},          {"handId", s.HandId.Get()}};
}

Fields DecodedLoginReply(const GamePacket& Msg) {
    const LoginReplyMessage reply = DecodeLoginReplyMessage(Msg);
    return {{"turnSeconds", reply.TurnSeconds}, {"result", reply.Result}, {"advert", reply.Advert}};
}

Fields DecodedChat(const GamePacket& Msg) {
    const ChatMessage chat = DecodeChatMessage(Msg);
    // Channel is a checked value and is read through Get().
    return {{"seat", chat.SenderMask},      {"kind", chat.Kind},         {"line", chat.PhraseLine},
            {"whisper", chat.WhisperMask},  {"emoticon", chat.Emoticon}, {"text", chat.Text},
            {"channel", chat.Channel.Get()}};
}

Fields DecodedPlayerInfo(const GamePacket& Msg) {
    const PlayerInfoMessage info = DecodePlayerInfoMessage(Msg);
    const PlayerDetail& d = info.Detail;
    // whole truncates each double toward zero. The values written for these fields are small whole
    // numbers, so they come back exact.
    const auto whole = [](double v) { return static_cast<qint64>(v); };
    // Coins is written as 9007199254740993, which is 2^53 + 1 and cannot be held exactly in a
    // double. So this case passes only if Coins keeps integer precision, and that is why it gets a
    // plain cast instead of whole.
    return {{"ownMask", info.OwnSeatMask},
            {"ignore", info.Ignore},
            {"ready", info.Ready},
            {"seatMask", info.PlayerSeatMask},
            {"username", d.username},
            {"faceId", d.FaceId},
            {"sex", d.Sex},
            {"levelName", d.LevelName},
            {"points", whole(d.Points)},
            {"memberLevel", whole(d.MemberLevel)},
            {"coins", static_cast<qint64>(d.Coins)},
            {"extraAmount", whole(d.ExtraAmount)},
            {"seatTitle", d.SeatTitle},
            {"extraValue1", whole(d.ExtraValue1)},
            {"extraValue2", whole(d.ExtraValue2)},
            {"roomValue", whole(d.RoomValue)},
            {"cardStat1", d.CardStat1},
            {"cardStat2", d.CardStat2},
            {"winCount", d.WinCount},
            {"loseCount", d.LoseCount},
            {"uid", d.uid},
            {"namePrefix", d.NamePrefix},
            {"vip", d.vip},
            {"extraText1", d.ExtraText1},
            {"extraText2", d.ExtraText2},
            {"seatValue", whole(d.SeatValue)}};
}

Fields DecodedPlayerLeft(const GamePacket& Msg) {
    const PlayerLeftMessage left = DecodePlayerLeftMessage(Msg);
    // UserId is turned into text with fromLatin1, so only byte-sized characters, such as the ASCII
    // name written by this case, can round-trip through it.
    return {{"name", QString::fromLatin1(left.UserId)}, {"quickClock", left.QuickClock}};
}

Fields DecodedNotice(const GamePacket& Msg) {
    return {{"text", DecodeNoticeMessage(Msg).Text}};
}

Fields DecodedReadyMark(const GamePacket& Msg) {
    const ReadyMarkMessage mark = DecodeReadyMarkMessage(Msg);
    return {{"ready", mark.Ready}, {"name", QString::fromLatin1(mark.UserId)}};
}

Fields DecodedReconnectReply(const GamePacket& Msg) {
    return {{"result", DecodeReconnectReplyMessage(Msg).Result}};
}

// Fills card#0 to card#(count-1) with first + i * step on a copy of fields and returns that copy.
// For the deal case, card#1 is 0x01000D01 + 0x01010101 = 0x02010E02.
Fields Cards(int count, qint64 first, qint64 step, Fields fields) {
    for (int i = 0; i < count; ++i)
        fields[Element("card", i)] = first + i * step;
    return fields;
}

// label names the test instance. written holds the server-side values, and decode turns a packet
// back into the same names.
struct CrossCase {
    const char* label;
    quint8 type;
    Fields written;
    Fields (*decode)(const GamePacket&);
};

class ServerMessageCrossCheck : public testing::TestWithParam<CrossCase> {};

// Every field the client decodes, written by the server's own layout with a value no other
// field has, comes back as written; the sequence bytes are checked on every type.
TEST_P(ServerMessageCrossCheck, TheClientReadsEveryFieldTheServerWrites) {
    // The parameter is copied because the sequence entries are added to it.
    const CrossCase& c = GetParam();
    Fields written = c.written;
    // 0xA5 and 0x5A are bitwise complements of each other, so reading the two sequence bytes
    // swapped or from one place shows up.
    written["seq0"] = 0xA5;
    written["seq1"] = 0x5A;
    const GamePacket packet = Build(c.type, written);
    // The decoder's map contains only fields it knows about, so the sequence bytes are merged in
    // before the comparison.
    Fields decoded = c.decode(packet);
    const auto sequence = DecodeSequenceBytes(packet);
    decoded["seq0"] = sequence[0];
    decoded["seq1"] = sequence[1];
    EXPECT_EQ(decoded, written);
}

// Several texts are padded to 70, 180 or 150 characters, so a decoder that stops early drops
// characters and fails the comparison. Played cards are written with a count of 24, matching
// kServerPlayedCards. The lambda names each instance by its label.
INSTANTIATE_TEST_SUITE_P(
    EveryHandledType, ServerMessageCrossCheck,
    testing::Values(
        CrossCase{"deal", MSG_DEAL, Cards(27, 0x01000D01, 0x01010101, {{"handId", 0x7F0A0B0C}}),
                  DecodedDeal},
        CrossCase{"callTurn", MSG_CALL_TURN, {{"seat", 4}, {"banker", 1}}, DecodedCallTurn},
        CrossCase{"callResult",
                  MSG_CALL_RESULT,
                  {{"seat", 8}, {"choice", 1}, {"face", 13}, {"suit", 2}},
                  DecodedCallResult},
        CrossCase{"played", MSG_PLAYED,
                  Cards(kServerPlayedCards, 0x0301, 0x0102,
                        {{"seat", 2},
                         {"token", 0x77},
                         {"next", 4},
                         {"kind", 9},
                         {"count", 24},
                         {"paiType", 17},
                         {"trickPoints", 0x1234},
                         {"winner", 8}}),
                  DecodedPlay},
        CrossCase{"settle", MSG_SETTLE,
                  Cards(27, -0x7EFDFCFF, 0x00010203,
                        {{"seat", 4},
                         {"roomBase", 0x12345678},
                         {"unit", 1},
                         {"cardsLeft", 27},
                         {"place", 3},
                         {"won", 1},
                         {"total", 0x0102030405060708},
                         {"finalWon", 2},
                         {"final", 0x1112131415161718},
                         {"level", 40},
                         {"roar", 5},
                         {"partner", 6},
                         {"caller", 7},
                         {"cardPoints", 0xABCD},
                         {"finalPoints", 0x0C8},
                         {"feePercent", 33},
                         {"capped", 2},
                         {"subtotal", 0x2122232425262728},
                         {"feeText", QStringLiteral("服务费x")}}),
                  DecodedSettle},
        CrossCase{"startCountdown", MSG_START_COUNTDOWN, {{"start", 2}}, DecodedStartCountdown},
        CrossCase{"tableStatus",
                  MSG_TABLE_STATUS,
                  {{"stayMask", 13},
                   {"later", 0x21},
                   {"noticeMask", 0x21},
                   {"now", 1},
                   {"kind", 2},
                   {"handId", 0x01020304}},
                  DecodedTableStatus},
        CrossCase{"loginReply",
                  MSG_LOGIN_REPLY,
                  {{"turnSeconds", 25},
                   {"result", 1},
                   {"advert", QStringLiteral("http://ads.example/%1").arg(QString(70, u'x'))}},
                  DecodedLoginReply},
        CrossCase{"chat",
                  MSG_CHAT,
                  {{"seat", 8},
                   {"kind", 2},
                   {"line", 11},
                   {"whisper", 4},
                   {"emoticon", 18},
                   {"text", QStringLiteral("北风说道: 稳住a%1").arg(QString(180, u'.'))},
                   {"channel", 0x7F000110}},
                  DecodedChat},
        CrossCase{"playerInfo",
                  MSG_PLAYER_INFO,
                  {{"ownMask", 2},
                   {"ignore", 0},
                   {"ready", 1},
                   {"username", QStringLiteral("小明ab")},
                   {"faceId", QStringLiteral("w7")},
                   {"sex", 1},
                   {"levelName", QStringLiteral("大师")},
                   {"points", 1234567},
                   {"memberLevel", 3},
                   {"coins", 9007199254740993LL},
                   {"extraAmount", 5},
                   {"seatTitle", QStringLiteral("无敌将军")},
                   {"extraValue1", 6},
                   {"extraValue2", 7},
                   {"roomValue", 0x030000},
                   {"cardStat1", -2},
                   {"cardStat2", 9},
                   {"winCount", 11},
                   {"loseCount", -1},
                   {"uid", QStringLiteral("xiaoming")},
                   {"namePrefix", QStringLiteral("铁杆")},
                   {"vip", 4},
                   {"extraText1", QStringLiteral("e1")},
                   {"extraText2", QStringLiteral("e2")},
                   {"seatMask", 8},
                   {"seatValue", 0x0108}},
                  DecodedPlayerInfo},
        CrossCase{"playerLeft",
                  MSG_PLAYER_LEFT,
                  {{"name", QStringLiteral("leaver9")}, {"quickClock", 1}},
                  DecodedPlayerLeft},
        CrossCase{"notice",
                  MSG_NOTICE,
                  {{"text", QStringLiteral("服务器将于今晚维护 %1").arg(QString(150, u'.'))}},
                  DecodedNotice},
        CrossCase{"readyMark",
                  MSG_READY_MARK,
                  {{"ready", 1}, {"name", QStringLiteral("ready_one")}},
                  DecodedReadyMark},
        CrossCase{"reconnectReply", MSG_RECONNECT_REPLY, {{"result", 1}}, DecodedReconnectReply}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
} // namespace corvana
