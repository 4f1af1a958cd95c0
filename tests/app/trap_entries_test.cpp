// The entries from the event loop that reach outside input away from the message routes: the
// records windows reading the hand history, and the lobby's messages. A fault met in any of
// them is trapped: the lobby gets the screen back once and the client goes on.
#include "records/forms/hero_form.h"
#include "records/forms/score_form.h"
#include "support/lobby/lobby_pair.h"
#include "support/table_fixture.h"
#include "support/table_server/server_packets.h"

#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace corvana::test {
namespace {

const QString kLobbyTitle = QStringLiteral("trap entries test lobby");

// Public: the entry cases below drive the client through it.
class TrapEntries : public testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(lobbies.Open(kLobbyTitle));
        table.lobby.SetLobbyTitle(kLobbyTitle);
        table.lobby.StartReceiving(table.app.trap);
        ASSERT_TRUE(lobbies.lobby.WaitForLine(QStringLiteral("listen")));
    }

    int Restores() { return lobbies.Logged(QStringLiteral("restore")); }

    // Hand 1 stored and listed in the records table, both windows open; then one list of the
    // score sheet is no longer loaded, so whatever fills or empties the sheet meets it.
    void StoreAHandAndBreakTheSheet() {
        records.Score().SetLines(0, {QStringLiteral("first hand")});
        records.SaveHandRecord(1, {});
        records.Hero().Num.addItem(QStringLiteral("1"));
        records.ShowScore();
        records.ToggleHero();
        delete &records.Score().State[3];
    }

    // The lobby's message arrives over the link's own connection, from the event queue.
    void LobbySends(quint32 msg) {
        ASSERT_TRUE(lobbies.lobby.Command(QStringLiteral("send 0x%1").arg(msg, 0, 16)));
    }

    LobbyPair lobbies;
    TableFixture table{kLargeTableScreen, lobbies.dir.path()};
    RecordsWindows& records = table.app.records;
};

struct EntryCase {
    const char* name;
    std::function<void(TrapEntries&)> enter;
};

class TrapEntriesCase : public TrapEntries, public testing::WithParamInterface<EntryCase> {
protected:
    // Runs the entry until its fault has been trapped (a lobby message is handled later).
    void Enter() {
        GetParam().enter(*this);
        ASSERT_TRUE(WaitUntil([&] { return Restores() >= 1; }));
    }
};

void DoubleClickTheStoredHand(TrapEntries& test) {
    QListWidget& list = test.table.app.records.Hero().Num;
    const QPoint row = list.visualItemRect(list.item(0)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, row);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, row);
}

void CloseTheScoreSheet(TrapEntries& test) {
    ImageControl& close = test.table.app.records.Score().Image1[1];
    QTest::mouseClick(&close, Qt::LeftButton, {}, close.rect().center());
}

// The lobby asks the idle client to leave; the leave empties the records windows.
void LobbyAsksToLeave(TrapEntries& test) {
    test.LobbySends(WM_LOBBY_IDLE);
}

TEST_P(TrapEntriesCase, AFaultRestoresTheLobbyOnceAndTheClientGoesOn) {
    StoreAHandAndBreakTheSheet();
    Enter();
    EXPECT_EQ(Restores(), 1);

    table.Receive(ServerPacket(MSG_LOGIN_REPLY).Set("result", 1).Set("turnSeconds", 11));
    EXPECT_EQ(table.state.clock.TurnSeconds, 11);
    // The lobby's next question is still received and answered.
    const int idleAnswers = lobbies.lobby.Count(QStringLiteral("post 0x400"));
    LobbySends(WM_LOBBY_BUSY);
    EXPECT_TRUE(lobbies.lobby.WaitForLine(QStringLiteral("post 0x400"), idleAnswers + 1));
    EXPECT_EQ(Restores(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, TrapEntriesCase,
    testing::Values(EntryCase{"StoredHandDoubleClicked", DoubleClickTheStoredHand},
                    EntryCase{"ScoreSheetClosed", CloseTheScoreSheet},
                    EntryCase{"LobbyMessage", LobbyAsksToLeave}),
    [](const testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace corvana::test
