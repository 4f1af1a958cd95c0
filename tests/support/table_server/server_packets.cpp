/*
 * Describes each server message type as a constant table of named fields: offset, encoding and
 * size, plus a count and stride for repeated entries. It then writes packets from those tables.
 * ServerPacket looks a name up first in its type's table, then in the header fields shared by
 * every type. It checks the field's kind and the index, and writes the value at the element's
 * offset. Any mistake throws std::invalid_argument through Refuse, and bytes that no table
 * describes are written with SetByte.
 */
#include "server_packets.h"

#include "protocol/goods_messages.h"
#include "protocol/message_catalogue.h"
#include "protocol/packet_text.h"

#include <array>
#include <stdexcept>
#include <string>

namespace corvana::test {
namespace {

using enum FieldKind;

// Searched only after the type's own table misses, so a type's own field of the same name wins.
constexpr std::array kCommon{
    FieldSpec{"seat", kSeatMaskByte, U8, 1},
    FieldSpec{"seq0", kSeqNumByte, U8, 1},
    FieldSpec{"seq1", kSeqNumByte + 1, U8, 1},
};

// Cards occupy bytes 16 to 123, four bytes each.
constexpr std::array kDeal{
    FieldSpec{"card", 16, I32Le, 4, 27},
    FieldSpec{"handId", kHandIdByte, I32Le, 4},
};

constexpr std::array kCallTurn{
    FieldSpec{"banker", 11, U8, 1},
};

constexpr std::array kCallResult{
    FieldSpec{"choice", 11, U8, 1},
    FieldSpec{"face", 14, U8, 1},
    FieldSpec{"suit", 15, U8, 1},
};

// Up to 24 cards from byte 20 end at byte 115, just before trickPoints at 116.
constexpr std::array kPlayed{
    FieldSpec{"token", 7, U8, 1},
    FieldSpec{"next", 11, U8, 1},
    FieldSpec{"kind", 15, U8, 1},
    FieldSpec{"count", 17, U8, 1},
    FieldSpec{"paiType", 18, U8, 1},
    FieldSpec{"card", 20, I32Le, 4, 24},
    FieldSpec{"trickPoints", 116, U16Le, 2},
    FieldSpec{"winner", 120, U8, 1},
};

// The byte orders are mixed: roomBase and the two point counts are big-endian, the amounts
// little-endian. The 27 cards run from 20 to 127, just before place at 128.
constexpr std::array kSettle{
    FieldSpec{"roomBase", 8, I32Be, 4},      FieldSpec{"unit", 15, U8, 1},
    FieldSpec{"cardsLeft", 16, U8, 1},       FieldSpec{"card", 20, I32Le, 4, 27},
    FieldSpec{"place", 128, U8, 1},          FieldSpec{"won", 129, U8, 1},
    FieldSpec{"total", 130, U64Le, 8},       FieldSpec{"finalWon", 138, U8, 1},
    FieldSpec{"final", 139, U64Le, 8},       FieldSpec{"level", 147, U8, 1},
    FieldSpec{"roar", 148, U8, 1},           FieldSpec{"partner", 149, U8, 1},
    FieldSpec{"caller", 150, U8, 1},         FieldSpec{"cardPoints", 151, U16Be, 2},
    FieldSpec{"finalPoints", 153, U16Be, 2}, FieldSpec{"feePercent", 163, U8, 1},
    FieldSpec{"capped", 164, U8, 1},         FieldSpec{"subtotal", 165, U64Le, 8},
    FieldSpec{"feeText", 175, GbkText, 20},
};

// Entries of the goods list interleave: the id, then the count, six bytes each.
constexpr std::array kGoodsList{
    FieldSpec{"n", 16, U8, 1},
    FieldSpec{"id", 17, U16Le, 2, kMaxGoodsListEntries, 6},
    FieldSpec{"count", 19, I32Le, 4, kMaxGoodsListEntries, 6},
};

constexpr std::array kGoodsUpdate{
    FieldSpec{"id", 16, U16Le, 2},
    FieldSpec{"count", 18, I32Le, 4},
};

// The base stake of the configuration message lies behind the address's zero byte, wherever
// that is; tests write it with SetByte.
constexpr std::array kMatchConfig{
    FieldSpec{"md5", 16, GbkText, 32},
    FieldSpec{"url", 48, GbkText, 208},
};

constexpr std::array kServerTime{
    FieldSpec{"time", 16, I32Le, 4},
};

// The run messages name the run and a start (seconds since 1970) at 16 and 20.
constexpr std::array kMatchSignUpResult{
    FieldSpec{"id", 16, I32Le, 4},   FieldSpec{"start", 20, I32Le, 4},
    FieldSpec{"result", 24, U8, 1},  FieldSpec{"count", 25, U16Le, 2},
    FieldSpec{"pool", 27, I32Le, 4}, FieldSpec{"text", 31, GbkText, 225},
};

// The sign-out result and the run state share their layout; byte 24 is the result or the state.
constexpr std::array kMatchRunText{
    FieldSpec{"id", 16, I32Le, 4},
    FieldSpec{"start", 20, I32Le, 4},
    FieldSpec{"state", 24, U8, 1},
    FieldSpec{"text", 25, GbkText, 231},
};

// Entries of the player's run list interleave: id, start and state, nine bytes each.
constexpr int kMyListEntries = 28;
// Entry k has its id at 17 + 9k, its start at 21 + 9k and its state at 25 + 9k.
constexpr std::array kMatchMyList{
    FieldSpec{"n", 16, U8, 1},
    FieldSpec{"id", 17, I32Le, 4, kMyListEntries, 9},
    FieldSpec{"start", 21, I32Le, 4, kMyListEntries, 9},
    FieldSpec{"state", 25, U8, 1, kMyListEntries, 9},
};

// The own rank and the final rank.
constexpr std::array kMatchRank{
    FieldSpec{"id", 16, I32Le, 4},
    FieldSpec{"start", 20, I32Le, 4},
    FieldSpec{"place", 24, I32Le, 4},
    FieldSpec{"score", 28, I32Le, 4},
};

// The two text fields overlap, from 18 and from 19. Setting either one zero-fills its whole range,
// which wipes the other.
constexpr std::array kServerNotice{
    FieldSpec{"red", 9, U8, 1},
    FieldSpec{"green", 10, U8, 1},
    FieldSpec{"blue", 11, U8, 1},
    FieldSpec{"mode", 16, U16Le, 2},
    FieldSpec{"text", 18, GbkText, 238},
    FieldSpec{"awardText", 19, GbkText, 237}, // the own-prize and wealth-odds modes
};

constexpr std::array kStartCountdown{
    FieldSpec{"start", 9, U8, 1},
};

constexpr std::array kTableStatus{
    // byte 11 and 6 mean different things by kind
    FieldSpec{"later", 11, U8, 1},   FieldSpec{"noticeMask", 11, U8, 1},
    FieldSpec{"stayMask", 6, U8, 1}, FieldSpec{"now", 13, U8, 1},
    FieldSpec{"kind", 15, U8, 1},    FieldSpec{"handId", kHandIdByte, I32Le, 4},
};

// The advert takes up to 100 single-byte characters from byte 16, ending at byte 115.
constexpr std::array kLoginReply{
    FieldSpec{"turnSeconds", 11, U8, 1},
    FieldSpec{"result", 15, U8, 1},
    FieldSpec{"advert", 16, SingleByteText, 100},
};

constexpr std::array kChat{
    FieldSpec{"kind", 9, U8, 1},         FieldSpec{"line", 10, U8, 1},
    FieldSpec{"whisper", 11, U8, 1},     FieldSpec{"emoticon", 12, U8, 1},
    FieldSpec{"text", 16, GbkText, 200}, FieldSpec{"name", 217, SingleByteText, 16},
    FieldSpec{"channel", 236, I32Be, 4},
};

constexpr std::array kPlayerInfo{
    FieldSpec{"ownMask", 6, U8, 1},
    FieldSpec{"ignore", 13, U8, 1},
    FieldSpec{"username", 16, GbkText, 32},
    FieldSpec{"faceId", 48, SingleByteText, 16},
    FieldSpec{"sex", 64, U8, 1},
    FieldSpec{"levelName", 72, DoubleByteText, 8},
    FieldSpec{"points", 80, U64Le, 8},
    FieldSpec{"memberLevel", 88, U64Le, 8},
    FieldSpec{"coins", 96, U64Le, 8},
    FieldSpec{"extraAmount", 104, U64Le, 8},
    FieldSpec{"seatTitle", 112, DoubleByteText, 16},
    FieldSpec{"extraValue1", 128, U64Le, 8},
    FieldSpec{"extraValue2", 136, U64Le, 8},
    FieldSpec{"roomValue", 144, U64Le, 8},
    FieldSpec{"cardStat1", 152, I32Le, 4},
    FieldSpec{"cardStat2", 156, I32Le, 4},
    FieldSpec{"winCount", 160, I32Le, 4},
    FieldSpec{"loseCount", 164, I32Le, 4},
    FieldSpec{"uid", 168, SingleByteText, 16},
    FieldSpec{"namePrefix", 184, DoubleByteText, 24},
    FieldSpec{"ready", 208, U8, 1},
    FieldSpec{"vip", 209, U8, 1},
    FieldSpec{"extraText1", 210, SingleByteText, 8},
    FieldSpec{"extraText2", 218, SingleByteText, 8},
    // the seat mask is the lowest byte of the 64-bit seat value
    FieldSpec{"seatMask", 226, U8, 1},
    FieldSpec{"seatValue", 226, U64Le, 8},
};

constexpr std::array kMyCoins{
    FieldSpec{"sign", 16, U8, 1},
    FieldSpec{"amount", 17, U64Le, 8},
    FieldSpec{"text", 25, GbkText, 231},
};

constexpr std::array kPlayerCoins{
    FieldSpec{"sign", 16, U8, 1},
    FieldSpec{"amount", 17, U64Le, 8},
    FieldSpec{"uid", 25, GbkText, 17},
};

constexpr std::array kMarquee{
    FieldSpec{"text", 16, GbkText, 240},
};

// The records behind byte 18 differ in length; tests write them with SetByte or the stand-in's
// record writer.
constexpr std::array kPrizeRanking{
    FieldSpec{"kind", 16, U8, 1},
    FieldSpec{"changed", 17, U8, 1},
    FieldSpec{"n", 18, U8, 1},
};

constexpr std::array kPlayerLeft{
    FieldSpec{"shifted", 8, U8, 1},
    FieldSpec{"quickClock", 11, U8, 1},
    FieldSpec{"name", 16, SingleByteText, 16},
};

constexpr std::array kNotice{
    FieldSpec{"text", 16, GbkText, 200},
};

constexpr std::array kReadyMark{
    FieldSpec{"ready", 15, U8, 1},
    FieldSpec{"name", 16, SingleByteText, 16},
};

constexpr std::array kReconnectReply{
    FieldSpec{"result", 15, U8, 1},
};

// Six entries of 36 bytes: entry k has its name at 28 + 36k and its score at 60 + 36k.
constexpr std::array kMatchRankPage{
    FieldSpec{"cid", 16, I32Le, 4},
    FieldSpec{"start", 20, I32Le, 4},
    FieldSpec{"first", 24, U16Le, 2},
    FieldSpec{"count", 26, U16Le, 2},
    FieldSpec{"name", 28, GbkText, 32, 6, 36},
    FieldSpec{"score", 60, I32Le, 4, 6, 36},
};

// Eighteen entries of 14 bytes each, the first starting at byte 17.
constexpr std::array kMatchList{
    FieldSpec{"n", 16, U8, 1},
    FieldSpec{"cid", 17, I32Le, 4, 18, 14},
    FieldSpec{"start", 21, I32Le, 4, 18, 14},
    FieldSpec{"duration", 25, I32Le, 4, 18, 14},
    FieldSpec{"poolBase", 29, U16Le, 2, 18, 14},
};

constexpr std::array kMatchNextRun{
    FieldSpec{"cid", 16, I32Le, 4},
    FieldSpec{"start", 20, I32Le, 4},
    FieldSpec{"duration", 24, I32Le, 4},
};

constexpr std::array kMatchSignUpCount{
    FieldSpec{"cid", 16, I32Le, 4},
    FieldSpec{"start", 20, I32Le, 4},
    FieldSpec{"count", 24, U16Le, 2},
    FieldSpec{"pool", 26, I32Le, 4},
};

constexpr std::array kMatchPool{
    FieldSpec{"cid", 16, I32Le, 4},
    FieldSpec{"start", 20, I32Le, 4},
    FieldSpec{"pool", 24, I32Le, 4},
};

constexpr std::array kMatchChampion{
    FieldSpec{"cid", 16, I32Le, 4},
    FieldSpec{"start", 20, I32Le, 4},
    FieldSpec{"nike", 24, GbkText, 32},
    FieldSpec{"prize", 56, GbkText, 200},
};

// The table number, a field the client ignores and the seat count, then four seat records of
// 28 bytes: the name, the score at 20 and the place at 24.
constexpr std::array kMatchTable{
    FieldSpec{"table", 16, I32Le, 4},        FieldSpec{"unused", 20, I32Le, 4},
    FieldSpec{"count", 24, I32Le, 4},        FieldSpec{"name", 28, SingleByteText, 16, 4, 28},
    FieldSpec{"score", 48, I32Le, 4, 4, 28}, FieldSpec{"place", 52, I32Le, 4, 4, 28},
};

constexpr std::array kMatchRemind{
    FieldSpec{"seconds", 16, I32Le, 4},
};

// Returns a one-element span pointing into the constant table, or an empty span; the first entry
// with the name wins.
std::span<const FieldSpec> Find(std::span<const FieldSpec> fields, std::string_view name) {
    for (const FieldSpec& desc : fields) {
        if (name == desc.name)
            return {&desc, 1};
    }
    return {};
}

// The number of bytes the GBK encoding gives the whole text, counted character by character. It is
// compared below with where the GBK writer stopped.
int GbkLength(const QString& text) {
    int length = 0;
    for (const QChar character : text)
        length += static_cast<int>(GbkBytesOfChar(character).size());
    return length;
}

// The type is printed as its number, for example "message type 7 field advert: text does not fit".
[[noreturn]] void Refuse(quint8 type, std::string_view field, const char* why) {
    throw std::invalid_argument("message type " + std::to_string(type) + " field " +
                                std::string(field) + ": " + why);
}

} // namespace

// A type that is not listed gets an empty span, so only the shared header fields are found for it.
std::span<const FieldSpec> ServerMessageFields(quint8 type) {
    switch (type) {
    case MSG_DEAL:
        return kDeal;
    case MSG_CALL_TURN:
        return kCallTurn;
    case MSG_CALL_RESULT:
        return kCallResult;
    case MSG_PLAYED:
        return kPlayed;
    case MSG_SETTLE:
        return kSettle;
    case MSG_START_COUNTDOWN:
        return kStartCountdown;
    case MSG_TABLE_STATUS:
        return kTableStatus;
    case MSG_LOGIN_REPLY:
        return kLoginReply;
    case MSG_CHAT:
        return kChat;
    case MSG_PLAYER_INFO:
        return kPlayerInfo;
    case MSG_PLAYER_LEFT:
        return kPlayerLeft;
    case MSG_NOTICE:
        return kNotice;
    case MSG_READY_MARK:
        return kReadyMark;
    case MSG_RECONNECT_REPLY:
        return kReconnectReply;
    case MSG_GOODS_LIST:
        return kGoodsList;
    case MSG_GOODS_UPDATE:
        return kGoodsUpdate;
    case MSG_MATCH_CONFIG:
        return kMatchConfig;
    case MSG_SERVER_TIME:
        return kServerTime;
    case MSG_SERVER_NOTICE:
        return kServerNotice;
    case MSG_MATCH_SIGNUP_RESULT:
        return kMatchSignUpResult;
    case MSG_MATCH_SIGNOUT_RESULT:
    case MSG_MATCH_STATE:
        return kMatchRunText;
    case MSG_MATCH_MY_LIST:
        return kMatchMyList;
    case MSG_MATCH_MY_RANK:
    case MSG_MATCH_FINAL_RANK:
        return kMatchRank;
    case MSG_MATCH_RANK_PAGE:
        return kMatchRankPage;
    case MSG_MATCH_LIST:
        return kMatchList;
    case MSG_MATCH_NEXT_RUN:
        return kMatchNextRun;
    case MSG_MATCH_SIGNUP_COUNT:
        return kMatchSignUpCount;
    case MSG_MATCH_POOL:
        return kMatchPool;
    case MSG_MATCH_CHAMPION:
        return kMatchChampion;
    case MSG_MATCH_REMIND:
        return kMatchRemind;
    case MSG_MATCH_TABLE:
        return kMatchTable;
    case MSG_MY_COINS:
        return kMyCoins;
    case MSG_PLAYER_COINS:
        return kPlayerCoins;
    case MSG_MARQUEE:
        return kMarquee;
    case MSG_PRIZE_RANKING:
        return kPrizeRanking;
    default:
        return {};
    }
}

// FindField(MSG_LOGIN_REPLY, "seat") misses kLoginReply and finds the shared seat at
// kSeatMaskByte; it returns nullptr when both lookups miss.
const FieldSpec* FindField(quint8 type, std::string_view field) {
    auto found = Find(ServerMessageFields(type), field);
    if (found.empty())
        found = Find(kCommon, field);
    return found.empty() ? nullptr : &found.front();
}

// Uses at(), the bounds-checked access, for each position. When a position is given twice, the
// later value wins.
GamePacket PacketWithBytes(std::initializer_list<std::pair<int, quint8>> bytes) {
    GamePacket packet{};
    for (const auto& [at, value] : bytes)
        packet.at(static_cast<size_t>(at)) = value;
    return packet;
}

bool IsTextField(FieldKind kind) {
    return kind == SingleByteText || kind == GbkText || kind == DoubleByteText;
}

// The type byte is written once here; every other byte starts at zero.
ServerPacket::ServerPacket(quint8 type) : type_(type) {
    packet_[kTypeByte] = type;
}

// The casts cut a value to the field's width: Set("result", 300) on a U8 field writes 44.
ServerPacket& ServerPacket::Set(std::string_view field, int index, qint64 value) {
    const FieldSpec* desc = FindField(type_, field);
    if (!desc || IsTextField(desc->kind))
        Refuse(type_, field, "no such number field");
    // A field with a count of 1 accepts only index 0.
    if (index < 0 || index >= desc->count)
        Refuse(type_, field, "index outside the field");
    // With a stride, entries interleave: goods "count" at index 2 starts at 19 + 2 * 6 = 31.
    const int at = ElementAt(*desc, index);
    switch (desc->kind) {
    case U8:
        WriteU8(packet_, at, static_cast<quint8>(value));
        break;
    case U16Le:
        WriteU16Le(packet_, at, static_cast<quint16>(value));
        break;
    case U16Be:
        WriteU16Be(packet_, at, static_cast<quint16>(value));
        break;
    case I32Le:
        WriteI32Le(packet_, at, static_cast<qint32>(value));
        break;
    case I32Be:
        WriteI32Be(packet_, at, static_cast<qint32>(value));
        break;
    case U64Le:
        WriteU64Le(packet_, at, static_cast<quint64>(value));
        break;
    // Text kinds were refused above, so no number field reaches this case.
    default:
        break;
    }
    return *this;
}

ServerPacket& ServerPacket::Set(std::string_view field, int index, const QString& text) {
    const FieldSpec* desc = FindField(type_, field);
    if (!desc || !IsTextField(desc->kind))
        Refuse(type_, field, "no such text field");
    if (index < 0 || index >= desc->count)
        Refuse(type_, field, "index outside the field");
    const int at = ElementAt(*desc, index);
    // The field's final byte: for "advert", 16 + 100 - 1 = 115.
    const int last = at + desc->size - 1;
    // The whole field is zeroed first, so a shorter text is padded with zeros and leaves nothing
    // of an earlier value.
    std::fill(packet_.begin() + at, packet_.begin() + last + 1, quint8{0});
    bool fits = true;
    // For the two fixed-width encodings, an empty result counts as a text that did not fit.
    if (desc->kind == SingleByteText)
        fits = WriteSingleByteText(packet_, at, text, last).has_value();
    else if (desc->kind == DoubleByteText)
        fits = WriteDoubleByteText(packet_, at, text, last).has_value();
    else
        fits = WriteGbkText(packet_, at, text, last) == at + GbkLength(text);
    if (!fits)
        Refuse(type_, field, "text does not fit");
    return *this;
}

// No lookup or range check is made, so this can overwrite any byte, including those that named
// fields use.
ServerPacket& ServerPacket::SetByte(int at, quint8 value) {
    WriteU8(packet_, at, value);
    return *this;
}

} // namespace corvana::test
