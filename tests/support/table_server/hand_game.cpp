/*
 * Plays a four-seat hand as a table server would: one seat is the client, whose packets are
 * checked, and the other three move by themselves. Start shuffles, deals 27 cards a seat, draws a
 * banker and returns the deal with every computer move up to the client's first turn.
 * OnClientPacket checks each client packet; a packet that breaks a rule is only recorded as a
 * violation, while a valid call or play is applied and computer seats then move until the client's
 * turn or the hand's end. Every step appends its packets to one out vector passed down through
 * Call, Play, Pass and OpenTrick, and Settle closes the hand with one record per seat in finishing
 * order.
 */
#include "hand_game.h"

#include "protocol/message_catalogue.h"
#include "rules/hint.h"
#include "support/table_server/seat_chat.h"
#include "support/table_server/server_packets.h"
#include "support/table_server/settlement_records.h"

#include <algorithm>
#include <bit>
#include <map>
#include <stdexcept>

namespace corvana::test {
namespace {

// 1: ready for the next hand; 0: leaving the table.
constexpr int kSeatStatusByte = 15;

// Start slices seat s's hand from deck positions 27*s to 27*s+26 of the shuffled deck.
constexpr int kCardsPerSeat = 27;
// Call choices as read from byte 11 of a client call; the action values below are byte 15 of a
// client play.
constexpr int kChoicePass = 0;
constexpr int kChoiceCall = 1;
constexpr int kChoiceRoar = 2;
constexpr int kActionPass = 1;
constexpr int kActionPlay = 2;
constexpr int kChatKindByte = 9;
// A computer seat chats after 3 to 10 computer moves without chat.
constexpr int kFirstChatMoves = 3;
// With the 3 above, movesToChat_ becomes 3 + (r % 8), that is 3 to 10.
constexpr unsigned kChatMovesSpread = 8;

// Seats go on the wire as one-bit masks: seat 2 is 1 << 2 = 4.
quint8 Mask(int seat) {
    return static_cast<quint8>(1 << seat);
}

// Stable, so cards of equal face keep their hand order; plays leave highest face first, the order
// CheckPlay demands of the client too.
void SortHighestFirst(std::vector<CardCode>& cards) {
    std::stable_sort(cards.begin(), cards.end(),
                     [](CardCode a, CardCode b) { return CardFace(a) > CardFace(b); });
}

// Pairs each card with its position in the hand; FindHint answers with these positions in
// CardsToRaise.
std::vector<CardSlot> Entries(const std::vector<CardCode>& hand) {
    std::vector<CardSlot> entries;
    for (size_t i = 0; i < hand.size(); ++i)
        entries.push_back({hand[i], static_cast<std::int16_t>(i)});
    return entries;
}

// A lead that is always legal: every card of the lowest face held (a single, a pair or an
// equal-face bomb), or that face's first card when the group forms nothing.
std::vector<CardCode> ComputerLead(const std::vector<CardCode>& hand) {
    // min_element needs a non-empty hand; the lead only goes to the banker at the start or to a
    // seat NextActive or Play found still holding cards.
    const int lowest = CardFace(*std::min_element(
        hand.begin(), hand.end(), [](auto a, auto b) { return CardFace(a) < CardFace(b); }));
    std::vector<CardCode> group;
    std::copy_if(hand.begin(), hand.end(), std::back_inserter(group),
                 [&](CardCode code) { return CardFace(code) == lowest; });
    // When the equal-face group forms no type, its first card alone is played, since a single is
    // always legal.
    if (GetPaiType(group) == pai::kNone)
        group.resize(1);
    return group;
}

} // namespace

// Fives count 5, tens and kings 10, every other face 0; Play adds these into trickPoints_.
int CardPoints(CardCode code) {
    switch (CardFace(code)) {
    case kFaceFive:
        return 5;
    case kFaceTen:
    case kFaceKing:
        return 10;
    default:
        return 0;
    }
}

// human_ is the index of the mask's only set bit, so mask 4 gives seat 2. Chat draws come from a
// second generator seeded with ~seed, so chatting never shifts the deal or banker drawn from
// random_.
HandGame::HandGame(quint8 humanMask, quint32 seed, HandChat chat)
    : humanMask_(humanMask), human_(std::countr_zero(static_cast<unsigned>(humanMask))),
      random_(seed), chat_(std::move(chat)), chatRandom_(~seed) {
    // A mask with no bit or several bits, or with a bit above 3 (mask 16 gives seat 4), is
    // rejected.
    if (std::popcount(static_cast<unsigned>(humanMask)) != 1 || human_ > 3)
        throw std::invalid_argument("the human seat needs a mask 1, 2, 4 or 8");
}

std::vector<GamePacket> HandGame::Start() {
    // Past the first hand, a new deal needs the client's valid ready message, which Ready marks by
    // phase Ready.
    if (phase_ != Phase::Idle && phase_ != Phase::Ready)
        throw std::logic_error("a hand is dealt only at the start or once the client is ready");
    ClearHand();
    ++handsDealt_;
    std::vector<CardCode> deck = DoubleDeck();
    std::shuffle(deck.begin(), deck.end(), random_);
    for (int seat = 0; seat < 4; ++seat)
        hands_[seat].assign(deck.begin() + seat * kCardsPerSeat,
                            deck.begin() + (seat + 1) * kCardsPerSeat);
    // The banker is drawn after the shuffle from the same generator, so one seed fixes both deal
    // and banker.
    banker_ = static_cast<int>(random_() % 4);

    std::vector<GamePacket> out;
    ServerPacket deal(MSG_DEAL);
    // handId is masked to 31 bits, so it stays a non-negative signed 32-bit value.
    deal.Set("seat", humanMask_).Set("handId", static_cast<qint64>(random_() & 0x7FFFFFFF));
    for (int i = 0; i < kCardsPerSeat; ++i)
        deal.Set("card", i, hands_[human_][i]);
    out.push_back(deal);
    phase_ = Phase::Calling;
    // Calling opens at the banker; Advance then lets computer seats call until the client's turn.
    OpenCallTurn(out);
    Advance(out);
    return out;
}

// Everything one hand leaves behind; the turn token keeps counting across hands.
void HandGame::ClearHand() {
    banker_ = 0;
    caller_ = -1;
    partner_ = -1;
    roar_ = -1;
    callsMade_ = 0;
    turn_ = -1;
    lastType_ = pai::kNone;
    lastCards_.clear();
    lastPlayer_ = -1;
    passes_ = 0;
    trickPoints_ = 0;
    pointsWon_ = {};
    finishOrder_.clear();
    chatsThisHand_ = 0;
    // Chat pacing restarts each hand at 3 to 10 moves, and a random kind starts the rotation
    // SeatChat follows.
    movesToChat_ = kFirstChatMoves + static_cast<int>(chatRandom_() % kChatMovesSpread);
    nextChatKind_ = static_cast<int>(chatRandom_() % kChatKinds);
}

void HandGame::OpenCallTurn(std::vector<GamePacket>& out) {
    // Calls go round from the banker: with banker 3, the second call (callsMade_ 1) falls to seat
    // 0.
    turn_ = (banker_ + callsMade_) % 4;
    out.push_back(ServerPacket(MSG_CALL_TURN)
                      .Set("seat", Mask(turn_))
                      .Set("banker", turn_ == banker_ ? 1 : 0));
}

void HandGame::Advance(std::vector<GamePacket>& out) {
    // Each ComputerMove hands turn_ on; the loop stops at the client's turn or once Settle has
    // ended the hand.
    while (phase_ != Phase::Over && turn_ != human_)
        ComputerMove(out);
}

void HandGame::ComputerMove(std::vector<GamePacket>& out) {
    const int seat = turn_;
    SeatChat(seat, out);
    if (phase_ == Phase::Calling) {
        // Only the banker calls, naming his last card; the other computer seats pass, so a
        // computer seat never roars.
        if (seat == banker_)
            Call(seat, kChoiceCall, hands_[seat].back(), out);
        else
            Call(seat, kChoicePass, 0, out);
        return;
    }
    if (lastType_ == pai::kNone) {
        std::vector<CardCode> lead = ComputerLead(hands_[seat]);
        SortHighestFirst(lead);
        const PaiType type = GetPaiType(lead);
        Play(seat, std::move(lead), type, out);
        return;
    }
    // Following a play: FindHint picks cards that beat the last play, or none.
    const Hint hint = FindHint(Entries(hands_[seat]), lastType_, lastCards_);
    std::vector<CardCode> cards;
    for (int position : hint.CardsToRaise)
        cards.push_back(hands_[seat][position]);
    SortHighestFirst(cards);
    const PaiType type = GetPaiType(cards);
    // A computer seat keeps its bombs for the end of the hand rather than spend them on a
    // plain play.
    constexpr int kBombFreelyBelow = 10;
    // A three of a kind or higher answering a lower type counts as spending a bomb, by the
    // ordering of PaiType values.
    const bool spendsBomb = type >= pai::kThreeOfAKind && lastType_ < pai::kThreeOfAKind;
    // With a bomb to spend and 10 or more cards left the seat passes, e.g. with 12 cards it keeps
    // the bomb, with 9 it plays it.
    if (cards.empty() ||
        (spendsBomb && static_cast<int>(hands_[seat].size()) >= kBombFreelyBelow)) {
        Pass(seat, out);
        return;
    }
    Play(seat, std::move(cards), type, out);
}

void HandGame::Call(int seat, int choice, CardCode card, std::vector<GamePacket>& out) {
    ServerPacket result(MSG_CALL_RESULT);
    result.Set("seat", Mask(seat)).Set("choice", choice);
    if (choice == kChoiceCall) {
        // The called card goes out by face and suit; the seat holding its other copy becomes the
        // partner.
        result.Set("face", CardFace(card)).Set("suit", CardSuit(card));
        caller_ = seat;
        partner_ = HolderOf(card, seat);
    } else if (choice == kChoiceRoar && roar_ < 0) {
        roar_ = seat;
    }
    out.push_back(result);
    // Four calls, one per seat, end the calling round; play opens with the banker leading.
    if (++callsMade_ < 4) {
        OpenCallTurn(out);
        return;
    }
    phase_ = Phase::Playing;
    OpenTrick(banker_, out);
}

// Opens a trick with a closing message that carries nothing, so the leader's clock starts.
void HandGame::OpenTrick(int leader, std::vector<GamePacket>& out) {
    lastType_ = pai::kNone;
    lastCards_.clear();
    lastPlayer_ = -1;
    passes_ = 0;
    turn_ = leader;
    out.push_back(PlayedPacket(leader, leader, played_kind::kClosedWinnerNext, {}, 0, 0));
}

void HandGame::Play(int seat, std::vector<CardCode> cards, PaiType type,
                    std::vector<GamePacket>& out) {
    for (CardCode code : cards) {
        auto& hand = hands_[seat];
        // The cards are in the hand: CheckPlay found the client's by id, and a computer's come
        // from its own hand.
        hand.erase(std::find(hand.begin(), hand.end(), code));
        trickPoints_ += CardPoints(code);
    }
    // A seat that has just emptied its hand takes its place in the finishing order.
    if (!HasCards(seat))
        finishOrder_.push_back(seat);
    lastType_ = type;
    lastCards_ = cards;
    lastPlayer_ = seat;
    passes_ = 0;

    // The trick closes at once when at most one seat still holds cards or no other holder can beat
    // the play; the actor takes the points and leads next if he still has cards, else the next
    // holder leads.
    if (ActiveSeats() <= 1 || !AnyoneBeats(seat)) {
        const int next = HasCards(seat) ? seat : NextActive(seat);
        out.push_back(
            PlayedPacket(seat, next, played_kind::kClosedActorWins, cards, type, trickPoints_));
        pointsWon_[seat] += trickPoints_;
        trickPoints_ = 0;
        if (ActiveSeats() <= 1)
            Settle(out);
        else
            OpenTrick(next, out);
        return;
    }
    // Otherwise the trick goes on with the next seat holding cards.
    turn_ = NextActive(seat);
    out.push_back(PlayedPacket(seat, turn_, played_kind::kGoesOn, cards, type, trickPoints_));
}

void HandGame::Pass(int seat, std::vector<GamePacket>& out) {
    ++passes_;
    // A trick closes when every other holder has passed: with three holders and the last player
    // gone out all three must pass, with him still in only two.
    const int others = ActiveSeats() - (HasCards(lastPlayer_) ? 1 : 0);
    if (passes_ < others) {
        turn_ = NextActive(seat);
        out.push_back(PlayedPacket(seat, turn_, played_kind::kGoesOn, {}, 0, trickPoints_));
        return;
    }
    const int winner = lastPlayer_;
    const bool winnerLeads = HasCards(winner);
    // A winner who has gone out cannot lead, so the next holder leads and the packet names the
    // winner separately.
    const int leader = winnerLeads ? winner : NextActive(winner);
    out.push_back(PlayedPacket(
        seat, leader, winnerLeads ? played_kind::kClosedWinnerNext : played_kind::kClosedWinnerOut,
        {}, 0, trickPoints_, winner));
    pointsWon_[winner] += trickPoints_;
    trickPoints_ = 0;
    lastType_ = pai::kNone;
    lastCards_.clear();
    lastPlayer_ = -1;
    passes_ = 0;
    turn_ = leader;
}

// The seat holding the other copy of the called card; the caller when he holds both.
int HandGame::HolderOf(CardCode card, int caller) const {
    for (int seat = 0; seat < 4; ++seat) {
        for (CardCode held : hands_[seat]) {
            // The called card itself is skipped by its code; a card of equal face and suit under
            // another code is the other copy.
            if (held != card && CardFace(held) == CardFace(card) &&
                CardSuit(held) == CardSuit(card))
                return seat;
        }
    }
    return caller;
}

void HandGame::Settle(std::vector<GamePacket>& out) {
    phase_ = Phase::Over;
    turn_ = -1;
    // Seats still holding cards follow those gone out, in seat order, so finishOrder_ lists all
    // four seats that copy_n below reads.
    for (int seat = 0; seat < 4; ++seat) {
        if (HasCards(seat))
            finishOrder_.push_back(seat);
    }
    HandResult result;
    std::copy_n(finishOrder_.begin(), 4, result.finishOrder.begin());
    for (int seat = 0; seat < 4; ++seat) {
        result.cardPoints[seat] = static_cast<quint16>(pointsWon_[seat]);
        result.cardsLeft[seat] = hands_[seat];
    }
    result.caller = caller_;
    result.partner = partner_;
    result.roar = roar_;
    // Records are indexed by seat and sent in finishing order.
    const auto records = SettlementRecords(ScoreHand(result));
    for (int seat : finishOrder_)
        out.push_back(records[seat]);
}

GamePacket HandGame::PlayedPacket(int actor, int next, int kind, const std::vector<CardCode>& cards,
                                  PaiType type, int points, int winner) {
    ServerPacket played(MSG_PLAYED);
    played.Set("seat", Mask(actor))
        .Set("next", Mask(next))
        .Set("kind", kind)
        .Set("count", static_cast<qint64>(cards.size()))
        .Set("paiType", type)
        .Set("trickPoints", points);
    if (next == human_) {
        // The token runs 1 to 255 and wraps to 1, never 0: 255 % 255 + 1 = 1. It moves on only
        // when the client gets the turn, and the client's play must echo it in byte 7.
        token_ = static_cast<quint8>(token_ % 255 + 1);
        played.Set("token", token_);
    }
    if (winner >= 0)
        played.Set("winner", Mask(winner));
    for (size_t i = 0; i < cards.size(); ++i)
        played.Set("card", static_cast<int>(i), cards[i]);
    return played;
}

std::vector<GamePacket> HandGame::OnClientPacket(const GamePacket& packet) {
    std::vector<GamePacket> out;
    const quint8 type = MessageType(packet);
    if (type == MSG_SEAT_STATUS) {
        SeatStatus(packet);
        return out;
    }
    if (type == MSG_CHAT) {
        ClientChat(packet, out);
        return out;
    }
    if (type != MSG_CALL && type != MSG_PLAY)
        return out;
    // Calls and plays count only on the client's turn and with its own seat mask.
    if (turn_ != human_ || packet[kSeatMaskByte] != humanMask_) {
        Refuse(QStringLiteral("type %1 out of turn").arg(type));
        return out;
    }
    if (type == MSG_CALL) {
        int choice = 0;
        CardCode card = 0;
        if (phase_ != Phase::Calling) {
            Refuse(QStringLiteral("a call while the cards are played"));
        } else if (CheckCall(packet, &choice, &card)) {
            Call(human_, choice, card, out);
            Advance(out);
        }
        return out;
    }
    if (phase_ != Phase::Playing) {
        Refuse(QStringLiteral("a play during the calling round"));
        return out;
    }
    if (packet[7] != token_) {
        Refuse(QStringLiteral("turn token %1, expected %2").arg(packet[7]).arg(token_));
        return out;
    }
    std::vector<CardCode> cards;
    PaiType playType = pai::kNone;
    // A valid pass comes back with no cards, a valid play with its cards and type.
    if (!CheckPlay(packet, &cards, &playType))
        return out;
    if (cards.empty())
        Pass(human_, out);
    else
        Play(human_, std::move(cards), playType, out);
    Advance(out);
    return out;
}

// Byte 15 = 0 from the client's own seat is its leave; anything else must be a ready message.
void HandGame::SeatStatus(const GamePacket& packet) {
    // A leave from the client's seat is only noted; the hand goes on.
    if (packet[kSeatStatusByte] == 0 && packet[kSeatMaskByte] == humanMask_) {
        left_ = true;
        return;
    }
    Ready(packet);
}

void HandGame::Ready(const GamePacket& packet) {
    if (phase_ == Phase::Ready) {
        Refuse(QStringLiteral("a second ready message for the same hand"));
        return;
    }
    // Before the first deal the client is ready as soon as the player presses the start button.
    if (phase_ != Phase::Over && phase_ != Phase::Idle) {
        Refuse(QStringLiteral("a ready message before the hand is over"));
        return;
    }
    if (packet[kSeatMaskByte] != humanMask_) {
        Refuse(QStringLiteral("a ready message for seat mask %1").arg(packet[kSeatMaskByte]));
        return;
    }
    if (packet[kSeatStatusByte] != 1) {
        Refuse(QStringLiteral("a seat status %1, not ready").arg(packet[kSeatStatusByte]));
        return;
    }
    // Every byte before the sequence number, except type, seat mask and status, must be zero.
    for (int at = 0; at < kSeqNumByte; ++at) {
        if (at != kTypeByte && at != kSeatMaskByte && at != kSeatStatusByte && packet[at] != 0) {
            Refuse(QStringLiteral("a ready message with byte %1 set").arg(at));
            return;
        }
    }
    phase_ = Phase::Ready;
}

bool HandGame::CheckCall(const GamePacket& packet, int* choice, CardCode* card) {
    *choice = packet[11];
    *card = ReadI32Be(packet, 12);
    const bool banker = human_ == banker_;
    // The banker may call a card he holds or roar; the other seats may pass or roar; any other
    // pairing is refused.
    if (*choice == kChoiceCall && banker) {
        const auto& hand = hands_[human_];
        if (std::find(hand.begin(), hand.end(), *card) != hand.end())
            return true;
        Refuse(QStringLiteral("called card %1 is not in the hand").arg(*card, 0, 16));
        return false;
    }
    if (*choice == kChoiceRoar || (*choice == kChoicePass && !banker)) {
        // A pass or roar must leave the card bytes 12 to 15 all zero.
        if (std::all_of(packet.begin() + 12, packet.begin() + 16, [](quint8 b) { return !b; }))
            return true;
        Refuse(QStringLiteral("call choice %1 carries a card").arg(*choice));
        return false;
    }
    Refuse(QStringLiteral("call choice %1 is not the %2's")
               .arg(*choice)
               .arg(banker ? QStringLiteral("banker") : QStringLiteral("other seats")));
    return false;
}

bool HandGame::CheckPlay(const GamePacket& packet, std::vector<CardCode>* cards, PaiType* type) {
    const int action = packet[15];
    const int count = packet[17];
    if (packet[16] != 0 || packet[19] != 0) {
        Refuse(QStringLiteral("bytes 16 and 19 must be 0"));
        return false;
    }
    // True when every byte from at up to the sequence number is zero; it rejects bytes beyond the
    // cards a packet declares.
    const auto zeroFrom = [&](int at) {
        return std::all_of(packet.begin() + at, packet.begin() + kSeqNumByte,
                           [](quint8 b) { return b == 0; });
    };
    if (action == kActionPass) {
        if (count != 0 || packet[18] != 0 || !zeroFrom(20)) {
            Refuse(QStringLiteral("a pass that carries cards"));
            return false;
        }
        if (lastType_ == pai::kNone) {
            Refuse(QStringLiteral("a pass while leading"));
            return false;
        }
        return true;
    }
    // A play of count cards keeps its ids from byte 20 on: 3 cards fill bytes 20 to 22, and byte
    // 23 onward must be zero.
    if (action != kActionPlay || count < 1 || count > kMaxCombinationCards ||
        !zeroFrom(20 + count)) {
        Refuse(QStringLiteral("action %1 with %2 cards").arg(action).arg(count));
        return false;
    }
    // Ids map to the hand's codes; each found id is erased, so an id sent twice is refused the
    // second time.
    std::map<int, CardCode> byId;
    for (CardCode code : hands_[human_])
        byId[CardId(code)] = code;
    for (int k = 0; k < count; ++k) {
        const auto found = byId.find(packet[20 + k]);
        if (found == byId.end()) {
            Refuse(QStringLiteral("card id %1 is not in the hand").arg(packet[20 + k]));
            return false;
        }
        cards->push_back(found->second);
        byId.erase(found);
    }
    if (!std::is_sorted(cards->begin(), cards->end(),
                        [](CardCode a, CardCode b) { return CardFace(a) > CardFace(b); })) {
        Refuse(QStringLiteral("cards not sent highest face first"));
        return false;
    }
    *type = GetPaiType(*cards);
    // Byte 18 must name the type the server computes itself, and cards forming no type are
    // refused.
    if (*type == pai::kNone || *type != packet[18]) {
        Refuse(QStringLiteral("type %1 sent for cards of type %2").arg(packet[18]).arg(*type));
        return false;
    }
    // A lead may be any valid type; a follow must beat the last play.
    if (lastType_ != pai::kNone && !CanBeat(*cards, *type, lastCards_, lastType_)) {
        Refuse(QStringLiteral("type %1 does not beat type %2").arg(*type).arg(lastType_));
        return false;
    }
    return true;
}

// A refused packet has no effect and gets no answer; only its reason is kept in violations_.
void HandGame::Refuse(const QString& why) {
    violations_.append(why);
}

void HandGame::ClientChat(const GamePacket& packet, std::vector<GamePacket>& out) {
    const QString fault = ClientChatFault(packet, humanMask_, chat_.clientName);
    if (!fault.isEmpty()) {
        Refuse(fault);
        return;
    }
    // The accepted chat's kind byte is kept in clientChats_.
    clientChats_.push_back(packet[kChatKindByte]);
    // The table hears it, the speaker too: the client shows its own line when it comes back.
    out.push_back(packet);
}

void HandGame::SeatChat(int seat, std::vector<GamePacket>& out) {
    // Chats only when enabled and under the hand's limit, when the countdown reaches 0: from 3,
    // the third computer move chats.
    if (!chat_.seatsChat || chatsThisHand_ >= kMostChatsPerHand || --movesToChat_ > 0)
        return;
    out.push_back(
        ComputerChat(seat, static_cast<ChatKind>(nextChatKind_), humanMask_, chatRandom_));
    ++chatsThisHand_;
    // Kinds rotate in order, wrapping after kChatKinds.
    nextChatKind_ = (nextChatKind_ + 1) % kChatKinds;
    movesToChat_ = kFirstChatMoves + static_cast<int>(chatRandom_() % kChatMovesSpread);
}

int HandGame::ActiveSeats() const {
    return static_cast<int>(std::count_if(hands_.begin(), hands_.end(),
                                          [](const auto& hand) { return !hand.empty(); }));
}

int HandGame::NextActive(int seat) const {
    for (int step = 1; step <= 4; ++step) {
        const int candidate = (seat + step) % 4;
        if (HasCards(candidate))
            return candidate;
    }
    // When no seat holds cards, the seat itself is returned.
    return seat;
}

bool HandGame::AnyoneBeats(int actor) const {
    for (int seat = 0; seat < 4; ++seat) {
        // True when another holder has an answer; Play closes a trick nobody can beat without
        // waiting for passes.
        if (seat != actor && HasCards(seat) &&
            !FindHint(Entries(hands_[seat]), lastType_, lastCards_).CardsToRaise.empty())
            return true;
    }
    return false;
}

} // namespace corvana::test
