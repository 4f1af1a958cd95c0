#pragma once

#include "state/goods_state.h"
#include "state/tournament_state.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <vector>

namespace corvana {

// The hand in progress and the table's run of hands.
struct HandState {
    bool GameRunning = false; // from the deal to the settlement
    bool SettleHold = false;  // a settlement is being received; player-left messages wait
    bool HandDealt = false;
    bool OwnTurn = false;
    qint16 SeatedCount = 0;
    qint32 CurJuNum = 0;
    qint32 ownPKValue = -1; // the last card of the last own play packet, -1 for none
    qint16 ownPKCount = 0;  // the cards of that packet, 0 for none
    // The play to beat: its type (0: the next play leads), its cards as face x 256 + suit.
    qint32 LastPlayType = 0;
    qint16 LastPlayCount = 0;
    std::array<qint32, 27> LastPlayCards{};
};

// The turn clock and away mode.
struct ClockState {
    bool AwayMode = false;
    bool AwayRestore = false;
    qint16 TurnSeconds = 10;
    quint8 timeoutnum = 0; // turns in a row the clock played for the player
    qint16 TurnSecondsLeft = 0;
    bool TurnClock = false;     // a play clock runs
    bool OwnPlayClock = false;  // the running play clock is the own seat's
    bool NextHandClock = false; // the between-hands countdown runs
    // Monotonic milliseconds of the last step of the calling and the between-hands clock.
    qint64 CallClockMark = 0;
    qint64 NextHandMark = 0;
};

struct ChatState {
    bool ChatAllowed = true;
    bool ChatBlocked = false; // Enter in the chat box sends nothing while it is set
    bool ChatBlink = false;
    qint16 ChatBlinkSteps = 0;
    bool EmoticonShowing = false;
    // The Alt-then-C detector the table surface and the history list share: slot 0 is 1 after
    // Alt, slot 1 after C, both 0 again after any other key.
    std::array<qint16, 2> KeyComboState{};
    // A whisper started from a seat's head: the text before the chat line while it lasts
    // (empty: the next line is public), the target's seat mask, and the chat box's text at
    // the start without an older whisper's text before it.
    QString WhisperPrefix;
    quint8 WhisperSeat = 0;
    QString ChatDraft;
    // The emoticon picker: monotonic milliseconds of the last accepted emoticon click, 0 for
    // none since the table was joined.
    qint64 DBQ_click_time = 0;
};

// The purchase and the per-game stake, and where their files are.
struct ShopState {
    bool g_can_buy_flg = false;
    qint32 g_buy_smoke_num = 0;
    bool g_start_buy_flg = false;
    // The goods messages lowered the owned stake goods: the next settlement or start leaves the
    // stake alone.
    bool SkipStakeResend = false;
    QString UserStakeFile; // the saved stakes, one entry per user name
};

// A seat of a match table as the server announced it.
struct MatchSeat {
    QString username;
    qint32 match_score = 0;
    qint32 match_sort = 0;
};

// The room's tournament identity and what outlives the tournament reset.
struct MatchState {
    qint16 G_MatchType = 0;
    qint32 G_MatchID = 0;
    bool LeavingTable = false;
    // The room stake limits of the last configuration that had them; element 0 is never a row.
    std::vector<RoomChip> RoomChipTab{1};
    // The seats of the last match-table messages, in their order; each keeps its record until a
    // later message names that seat.
    std::array<MatchSeat, 4> MatchSeatInfo;

    qint16 RoomChipNum() const { return static_cast<qint16>(RoomChipTab.size() - 1); }
};

// The seat-shuffle display.
struct ShuffleState {
    bool ShuffleWanted = false;
    bool ShuffleDeferred = false;
    bool ShuffleShown = false;
    qint16 ShuffleStep = 0;
    std::array<QString, 4> ShuffleText;
};

} // namespace corvana
