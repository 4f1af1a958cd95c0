// The whisper started by a click on a player's head: the prefix in the chat box, the target's
// seat mask, the text kept behind an older whisper's prefix wherever that stood.
#include "chat/seated_table.h"
#include "chat/whisper.h"
#include "support/pointer.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

// The prefix for 东风, used for the case where a prefix stands between other text.
const QString kEast = WhisperPrefixOf(QStringLiteral("东风"));

struct RemoveCase {
    QString text;
    QString prefix;
    QString left;
};

TEST(RemoveWhisperPrefix, TakesOutTheFirstPlaceWhereThePrefixStands) {
    const QString x = WhisperPrefixOf(QStringLiteral("X"));
    // Pins the prefix format for the tests that build expected text from WhisperPrefixOf.
    ASSERT_EQ(x, QStringLiteral("你对X说 ："));
    // Only the first exact occurrence is removed, wherever it stands. Empty text, an empty prefix
    // or a partial match leaves the text as it was.
    for (const RemoveCase& c : {
             RemoveCase{"abc" + x + "hello", x, "abchello"}, // the prefix inside the text
             RemoveCase{x + "hello", x, "hello"},
             RemoveCase{"hello" + x, x, "hello"},
             RemoveCase{x, x, ""},
             RemoveCase{x + x + "a", x, x + "a"}, // only the first
             RemoveCase{"hello", x, "hello"},
             RemoveCase{"你对X说hello", x, "你对X说hello"},       // part of a prefix is no prefix
             RemoveCase{"你对x说 ：hello", x, "你对x说 ：hello"}, // compared exactly
             RemoveCase{"", x, ""},
             RemoveCase{"hello", "", "hello"},
             RemoveCase{"ab" + kEast + "cd", kEast, "abcd"},
         }) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(RemoveWhisperPrefix(c.text, c.prefix), c.left);
    }
}

// The seated table, the players' heads clicked with the mouse.
class WhisperStart : public testing::Test {
protected:
    WhisperStart() {
        // Seats players from CardRecords, and makes the table window active so that head clicks
        // and the chat box's focus behave as they do for a user.
        test::SeatPlayers(table, test::CardRecords());
        QApplication::setActiveWindow(&table.form);
    }

    void ClickHead(int seat) {
        QWidget& head = table.form.Tou[seat];
        // The assert checks that the head is the topmost child at its own centre, so the click
        // lands on the head and not on something above it.
        const QPoint at = test::CentreOf(table.form.Pic1, head);
        ASSERT_EQ(table.form.Pic1.childAt(at), &head);
        test::ClickAt(table.form.Pic1, at, Qt::LeftButton);
    }
    // Maps a seat mask bit to the seat shown on the table.
    int SeatOf(quint8 mask) { return DisplaySeat(table.state.seats, mask); }
    QString Prefix(int seat) { return WhisperPrefixOf(table.state.seating.Detail[seat].username); }

    test::TableFixture table{test::kLargeTableScreen};
    KitTextBox& chat = table.form.Chat;
    ChatState& state = table.state.chat;
};

TEST_F(WhisperStart, AClickOnAPlayerPutsThePrefixBeforeTheDraft) {
    chat.setText(QStringLiteral("hello"));
    // Each pass starts from whatever prefix the last click left, followed by "hello", with the
    // cursor at 0. The click must swap the prefix, store the bare draft in ChatDraft, move the
    // cursor to the end and give the chat box the focus.
    for (quint8 mask : {1, 4, 8}) {
        const int seat = SeatOf(mask);
        SCOPED_TRACE(seat);
        chat.setText(state.WhisperPrefix + QStringLiteral("hello"));
        chat.setCursorPosition(0);
        ClickHead(seat);
        EXPECT_EQ(chat.text(), Prefix(seat) + QStringLiteral("hello"));
        EXPECT_EQ(state.WhisperPrefix, Prefix(seat));
        EXPECT_EQ(state.ChatDraft, QStringLiteral("hello"));
        EXPECT_EQ(state.WhisperSeat, mask);
        EXPECT_EQ(chat.cursorPosition(), chat.text().size());
        EXPECT_EQ(QApplication::focusWidget(), &chat);
    }
}

TEST_F(WhisperStart, AnotherPlayersHeadReplacesThePrefixWhereverItStood) {
    const int east = SeatOf(1);
    const int north = SeatOf(8);
    ClickHead(east);
    // The old prefix is moved into the middle of the text, so the result shows it being taken out
    // where it stood: "abc" + east + "hello" becomes north's prefix + "abchello".
    chat.setText(QStringLiteral("abc") + Prefix(east) + QStringLiteral("hello"));
    ClickHead(north);
    EXPECT_EQ(chat.text(), Prefix(north) + QStringLiteral("abchello"));
    EXPECT_EQ(state.ChatDraft, QStringLiteral("abchello"));
    EXPECT_EQ(state.WhisperSeat, 8);
}

struct IdleCase {
    const char* name;
    void (*prepare)(test::TableFixture&);
    // The seat whose head is clicked.
    int seat;
};

class WhisperIdle : public WhisperStart, public testing::WithParamInterface<IdleCase> {};

TEST_P(WhisperIdle, TheClickChangesNothing) {
    GetParam().prepare(table);
    chat.setText(QStringLiteral("draft"));
    // Preset values that differ from anything a click would write, so an unchanged prefix, seat
    // and empty ChatDraft prove the click did nothing.
    state.WhisperPrefix = QStringLiteral("old");
    state.WhisperSeat = 4;
    ClickHead(GetParam().seat);
    EXPECT_EQ(chat.text(), QStringLiteral("draft"));
    EXPECT_EQ(state.WhisperPrefix, QStringLiteral("old"));
    EXPECT_EQ(state.WhisperSeat, 4);
    EXPECT_TRUE(state.ChatDraft.isEmpty());
}

// The click does nothing on the player's own head, before the session is ready, or on a seat
// cleared to an empty Detail.
INSTANTIATE_TEST_SUITE_P(
    Clicks, WhisperIdle,
    testing::Values(
        IdleCase{"OwnHead", [](test::TableFixture&) {}, 0},
        IdleCase{"BeforeTheSessionIsReady",
                 [](test::TableFixture& t) { t.state.session.SessionReady = false; }, 1},
        IdleCase{"EmptySeat", [](test::TableFixture& t) { t.state.seating.Detail[2] = {}; }, 2}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace corvana
