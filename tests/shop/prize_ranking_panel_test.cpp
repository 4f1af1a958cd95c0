// The prize ranking on the assembled client: the ranking button's clicks ask the server and
// open and close the panel, the server's records are painted, and the row texts.
#include "protocol/message_catalogue.h"
#include "protocol/packet_rings.h"
#include "shop/prize_ranking_panel.h"
#include "support/goods_entries.h"
#include "support/pointer.h"
#include "support/table_fixture.h"
#include "support/table_server/server_packets.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <tuple>
#include <vector>

namespace corvana {
namespace {

using test::ServerPacket;

// A ranking message of kind 4 with at most four plain records (a fifth would not fit).
GamePacket Ranking(std::vector<qint32> ids, bool changed = false) {
    ServerPacket packet(MSG_PRIZE_RANKING);
    packet.Set("kind", 4).Set("changed", changed ? 255 : 0).Set("n", static_cast<int>(ids.size()));
    int at = 19;
    for (const qint32 id : ids) {
        GamePacket bytes{};
        WriteI32Le(bytes, 0, id);
        for (int k = 0; k < 4; ++k)
            packet.SetByte(at + k, bytes[static_cast<size_t>(k)]);
        packet.SetByte(at + 4, 'w');  // name
        packet.SetByte(at + 24, 't'); // description
        packet.SetByte(at + 55, kNeverBigPrize);
        at += 56;
    }
    return packet;
}

class PrizeRankingPanel : public testing::Test {
protected:
    void ClickRanking() {
        test::ClickAt(table.form, test::CentreOf(table.form, table.form.bt_prizesort),
                      Qt::LeftButton);
    }

    // The newest id the client asked for, or nothing when it asked nothing.
    std::optional<qint32> Request() {
        NetState& net = table.state.net;
        if (HeldBytes(net.sendRing) < kPacketSize)
            return std::nullopt;
        const GamePacket sent = TakePacket(net.sendRing);
        EXPECT_EQ(MessageType(sent), MSG_PRIZE_RANKING_REQUEST);
        EXPECT_EQ(HeldBytes(net.sendRing), 0);
        return ReadI32Le(sent, 16);
    }

    bool PanelShown() const { return table.form.Pic_prizesort.isVisible(); }

    // Whether any pixel of the painted picture inside band differs from the empty panel's, and
    // is of colour when given.
    bool Painted(QRect band, std::optional<QColor> colour = std::nullopt) const {
        const QImage image = table.form.Pic_prizesort.Picture().toImage();
        for (int y = band.top(); y <= band.bottom() && y < image.height(); ++y) {
            for (int x = band.left(); x <= band.right() && x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel != empty.pixelColor(x, y) && (!colour || pixel.rgb() == colour->rgb()))
                    return true;
            }
        }
        return false;
    }

    test::TableFixture table{test::kLargeTableScreen};
    // The panel's picture before any win.
    const QImage empty = EmptyPanel(table.form);

private:
    static QImage EmptyPanel(MainForm& form) {
        DrawPrizeSort(form.Pic_prizesort, PrizeRankingState{}, GoodsState{}, {});
        return form.Pic_prizesort.Picture().toImage();
    }
};

// The left and right ends of what is drawn in the colour near want within band, or nothing.
std::optional<std::pair<int, int>> DrawnSpan(const QImage& image, QRect band, QColor want) {
    std::optional<std::pair<int, int>> span;
    band &= image.rect();
    for (int y = band.top(); y <= band.bottom(); ++y) {
        for (int x = band.left(); x <= band.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            const int distance = std::abs(pixel.red() - want.red()) +
                                 std::abs(pixel.green() - want.green()) +
                                 std::abs(pixel.blue() - want.blue());
            if (distance > 90)
                continue;
            span = span ? std::pair{std::min(span->first, x), std::max(span->second, x)}
                        : std::pair{x, x};
        }
    }
    return span;
}

// Not a bare box: a framed board with its title, and a head centred on each of the six columns
// over the rows.
TEST_F(PrizeRankingPanel, OpensAsAFramedBoardWithItsTitleAndAHeadOverEachColumn) {
    ClickRanking();
    ASSERT_TRUE(PanelShown());
    const QImage image = table.form.Pic_prizesort.Picture().toImage();
    ASSERT_EQ(image.size(), QSize(717, 293));
    const QColor gold(226, 186, 102);
    for (const QPoint rim : {QPoint(1, 146), QPoint(715, 146), QPoint(358, 1), QPoint(358, 291)})
        EXPECT_TRUE(DrawnSpan(image, QRect(rim, QSize(1, 1)), gold)) << rim.x() << "," << rim.y();
    EXPECT_TRUE(DrawnSpan(image, QRect(20, 12, 120, 40), QColor(250, 220, 150))) << "the title";

    const QColor headColour(0, 254, 255);
    const double centres[] = {60, 180, 310, 415, 555, 675};
    for (const double centre : centres) {
        const QRect column(qRound(centre) - 50, 79, 100, 18);
        const auto head = DrawnSpan(image, column, headColour);
        ASSERT_TRUE(head) << "a head over the column at " << centre;
        // Strokes of a glyph are not even, so the ink's middle strays a little from the centre.
        EXPECT_NEAR((head->first + head->second) / 2.0, centre, 8.0) << centre;
    }
    EXPECT_FALSE(DrawnSpan(image, QRect(20, 99, 680, 180), headColour)) << "no row yet";
}

TEST_F(PrizeRankingPanel, ClicksAskOnlyWhenSomethingMayBeNewAndToggleThePanel) {
    ClickRanking();
    EXPECT_EQ(Request(), 0) << "the first opening asks for the whole ranking";
    EXPECT_TRUE(PanelShown());
    ClickRanking();
    EXPECT_EQ(Request(), std::nullopt);
    EXPECT_FALSE(PanelShown());
    ClickRanking();
    EXPECT_EQ(Request(), 0) << "still no win known";
    ClickRanking();

    table.Receive(Ranking({19, 18, 17, 16}));
    table.Receive(Ranking({15, 14, 13, 12}));
    table.Receive(Ranking({11}));
    ClickRanking();
    EXPECT_EQ(Request(), std::nullopt) << "nine wins cached, nothing marked changed";
    EXPECT_TRUE(PanelShown());
    ClickRanking();

    table.Receive(Ranking({}, true));
    ClickRanking();
    EXPECT_EQ(Request(), 19) << "marked changed: what is newer than the newest";
    ClickRanking();
    ClickRanking();
    EXPECT_EQ(Request(), std::nullopt) << "the mark is spent by the opening";
}

TEST_F(PrizeRankingPanel, RecordsArrivingWhileOpenArePaintedDownToTheFirstEmptySlot) {
    ClickRanking();
    (void)Request();
    const QRect row1(0, 99, 717, 16);
    const QRect row2(0, 119, 717, 16);
    EXPECT_FALSE(Painted(row1));
    table.Receive(Ranking({7}));
    EXPECT_TRUE(Painted(row1, QColor(255, 229, 0))) << "row 1 in the first rank colour";
    EXPECT_FALSE(Painted(row2));
    table.Receive(Ranking({8}));
    EXPECT_TRUE(Painted(row1, QColor(255, 229, 0))) << "the newer win moved to row 1";
    EXPECT_TRUE(Painted(row2, QColor(3, 255, 0))) << "the older one below it";

    ClickRanking();
    table.Receive(Ranking({9}));
    EXPECT_FALSE(Painted(QRect(0, 139, 717, 16))) << "a closed panel is not repainted";
}

TEST_F(PrizeRankingPanel, ALeaveOfTheTableEmptiesTheRanking) {
    table.Receive(Ranking({5, 4}, true));
    ClickRanking();
    EXPECT_EQ(Request(), 0);
    ClickRanking();
    initPrizeUI(table.form, table.state);
    EXPECT_EQ(table.state.prizeRanking.prizesorts[1].ID, 0);
    ClickRanking();
    EXPECT_EQ(Request(), 0) << "the first request of the run again";
}

struct TimeCase {
    qint32 time;
    const char* shown;
};

TEST(PrizeRankingTexts, TimesCountFromJanuaryTheFirstAtEight) {
    const TimeCase cases[] = {
        {0, "01-01 08:00"},
        {59, "01-01 08:00"},
        {16 * 3600 - 1, "01-01 23:59"},
        {16 * 3600, "01-02 00:00"},
        {31 * 86400 + 16 * 3600 + 300, "02-02 00:05"},
        {2147483647, "01-19 11:14"},
    };
    for (const TimeCase& c : cases)
        EXPECT_EQ(PrizeSortTimeText(c.time), QString::fromLatin1(c.shown)) << c.time;
}

TEST(PrizeRankingTexts, TheGoodsColumnNamesWhatTheCatalogueKnows) {
    const GoodsState goods = test::CatalogueOf({{3, "烟", "包"}, {9, "玉", "块"}});
    PrizeSort record;
    record.GoodsCount = 3;
    record.GoodsIds = {0, 9, 4, 3};
    record.GoodsAmounts = {0, 2, 7, 15};
    EXPECT_EQ(GetPrizeGoodsText(goods, record), QStringLiteral("玉2块 烟15包 "));
    EXPECT_EQ(GetPrizeGoodsText(GoodsState{}, record), QString());
}

// The search starts at the catalogue's empty entry 0, which id 0 finds: a catalogue goods with
// id 0 never shows, not even in the unused entry 0 of every record.
TEST(PrizeRankingTexts, GoodsIdZeroNeverShows) {
    const GoodsState goods = test::CatalogueOf({{0, "金条", "根"}, {9, "玉", "块"}});
    const struct {
        const char* name;
        std::vector<qint32> ids;
        std::vector<qint32> amounts;
        QString shown;
    } cases[] = {
        {"a win without goods", {0}, {0}, QString()},
        {"a win of goods 0", {0, 0}, {0, 5}, QString()},
        {"a win of goods 0 and 9", {0, 0, 9}, {0, 5, 2}, QStringLiteral("玉2块 ")},
    };
    for (const auto& c : cases) {
        PrizeSort record;
        record.GoodsCount = static_cast<quint8>(c.ids.size() - 1);
        record.GoodsIds = c.ids;
        record.GoodsAmounts = c.amounts;
        EXPECT_EQ(GetPrizeGoodsText(goods, record), c.shown) << c.name;
    }
}

} // namespace
} // namespace corvana
