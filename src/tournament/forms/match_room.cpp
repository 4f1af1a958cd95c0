/*
 * Lays the table window out for ordinary rooms and handles the match-table message. The message
 * handler copies up to four seat records into the match state, puts the table number on the match
 * bar and clears every seat's mask and the seated count.
 */
#include "tournament/forms/match_room.h"

#include "platform/handler_fault.h"
#include "protocol/match_table_message.h"

namespace corvana {
namespace {

// Index, within the match bar's labels, of the one that carries the table number.
constexpr int kTableNumberLabel = 2;

} // namespace

void ShowMainFormByMatchType(MainForm& form, qint16 G_MatchType) {
    // Types above 1 leave the window exactly as it is.
    if (G_MatchType > 1)
        return;
    form.Pic_prize.show();
    form.pic_matchinfo.hide();
    for (int seat = 0; seat < kSeatCount; ++seat) {
        form.lbl_score[seat].hide();
        form.lbl_sort[seat].hide();
        form.Cash[seat].show();
        form.Level[seat].show();
    }
    form.lbl_matchtime.setCaption({});
    form.lbl_matchtime.hide();
}

void MsgDecode_47(MainForm& form, ClientState& state, const GamePacket& Msg) {
    const MatchTableMessage message = DecodeMatchTableMessage(Msg);
    const qint32 tableNumber = message.tableNumber.Get();
    message.unused.Get();
    const qint32 count = message.count.Get();
    for (qint32 i = 0; i < count; ++i) {
        // The check runs before each copy, so with a count of five the first four records are
        // stored and then the throw skips the table number and the seat reset.
        if (i >= MatchTableMessage::kSeatRecords)
            throw HandlerFault("more than four match seats");
        const MatchSeatRecord& record = message.seats[static_cast<size_t>(i)];
        state.match.MatchSeatInfo[static_cast<size_t>(i)] = {
            record.username, record.match_score.Get(), record.match_sort.Get()};
    }
    form.lbl_matchinfo[kTableNumberLabel].setCaption(QString::number(tableNumber));
    state.hand.SeatedCount = 0;
    for (SeatRecord& seat : state.seats)
        seat.SeatMask = 0;
}

} // namespace corvana
