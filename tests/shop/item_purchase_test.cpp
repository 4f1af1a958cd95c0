// The purchase panel on the table window as the program assembles it: opening and closing, the
// count rule behind the box, plus and minus, buying at once between hands, ordering during a
// hand for the settlement, the refusal, the key filter and the hover pictures.
#include "protocol/message_catalogue.h"
#include "protocol/packet_rings.h"
#include "shop/goods_requests.h"
#include "shop/user_chip.h"
#include "support/pointer.h"
#include "support/table_fixture.h"

#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace corvana {
namespace {

// A purchase message the client queued: (kind, goods id, count).
struct Bought {
    // Decoded from a purchase packet by Sent: the kind from byte 16, and the id and count as
    // little-endian 32-bit values from bytes 17 and 21.
    quint8 kind;
    qint32 goodsId;
    qint32 count;
    bool operator==(const Bought&) const = default;
};

// Lets googletest print a Bought in a failed comparison instead of its raw bytes.
void PrintTo(const Bought& b, std::ostream* out) {
    *out << "kind " << int(b.kind) << " goods " << b.goodsId << " count " << b.count;
}

// The ticker line a refused purchase shows.
const QString kShortOfCoins = QStringLiteral("您的可用金额不足！");

// The ticker line for an order during a hand, where total is the whole pending order, so two
// orders of 4 and 3 give lines with 4 and 7.
QString OrderLine(int total) {
    return QStringLiteral("您提交购买%1根香烟的订单，游戏结束时交易生效！").arg(total);
}

class ItemPurchaseTest : public testing::Test {
protected:
    // Every test starts with cigarettes at 100 and 1000 coins available.
    ItemPurchaseTest() { Offer(100, 1000); }

    // Cigarettes at price, and the coins that leave available to spend over the room base.
    void Offer(qint32 price, double available) {
        // resize(1) followed by push_back puts cigarettes at GoodsInfo[1] on each call, replacing
        // what an earlier Offer added. The seat's coins are the available amount plus the room
        // base of 200, so available 350 means 550 coins. The tests use a price of 0 for cigarettes
        // not on offer.
        GoodsState& goods = table.state.goods;
        goods.GoodsInfo.resize(1);
        GoodsEntry cigarettes;
        cigarettes.PId = kCigarettes;
        cigarettes.PPrice = price;
        goods.GoodsInfo.push_back(cigarettes);
        table.state.table.roombase = 200;
        table.state.seating.Detail[0].Coins = static_cast<quint64>(available + 200);
    }

    void Click(QWidget& container, QWidget& button) {
        // Clicks the button's centre, given in its container's coordinates, on the container,
        // where a player's click would land.
        test::ClickAt(container, test::CentreOf(container, button), Qt::LeftButton);
    }
    void ClickPanel(QWidget& button) { Click(form.Pic_buy, button); }
    void Open() {
        // The buy button on the prize bar toggles the panel, so tests that open it again first
        // hide it.
        Click(form.Pic_prize, panel.Img_buy_bt);
        ASSERT_TRUE(form.Pic_buy.isVisible());
    }
    // The count as typed over the whole box, as a paste would put it.
    void Type(const QString& text) { panel.Txt_buy_num.setText(text); }
    QString Count() const { return panel.Txt_buy_num.text(); }

    std::vector<Bought> Sent() {
        // Drains every whole packet from the send ring and keeps only purchase messages, so a
        // later call sees only what was queued after this one.
        std::vector<Bought> sent;
        auto& ring = table.state.net.sendRing;
        while (HeldBytes(ring) >= kPacketSize) {
            const GamePacket packet = TakePacket(ring);
            if (packet[kTypeByte] == MSG_BUY_GOODS)
                sent.push_back({packet[16], ReadI32Le(packet, 17), ReadI32Le(packet, 21)});
        }
        return sent;
    }

    // The two lines of the system-message ticker.
    QStringList SystemLines() const {
        // Rows of both list boxes, first list first.
        QStringList lines;
        for (int list = 0; list < 2; ++list) {
            const KitListBox& box = form.Sysmsg[list];
            for (int row = 0; row < box.count(); ++row)
                lines << box.item(row)->text();
        }
        return lines;
    }

    test::TableFixture table{test::kLargeTableScreen};
    MainForm& form = table.form;
    PurchasePanel& panel = table.app.purchasePanel;
    ShopState& shop = table.state.shop;
};

// Opening places the panel at 0.3 of the form's width and 350 down, with count 1, a total of 1 ×
// 100 and the 1000 available.
TEST_F(ItemPurchaseTest, OpeningShowsACountOfOneWithItsTotalsAndTheSecondClickCloses) {
    EXPECT_TRUE(form.Pic_buy.isHidden());
    Open();
    EXPECT_DOUBLE_EQ(form.Pic_buy.Geometry().left, form.width() * 0.3);
    EXPECT_EQ(form.Pic_buy.Geometry().top, 350);
    EXPECT_EQ(Count(), "1");
    EXPECT_EQ(panel.Lb_buy_all.Caption(), QStringLiteral("合计：100"));
    EXPECT_EQ(panel.Lb_buy_my.Caption(), QStringLiteral("可用金额：1000金"));
    Click(form.Pic_prize, panel.Img_buy_bt);
    EXPECT_TRUE(form.Pic_buy.isHidden());
}

// With price 0, neither the buy button nor the stake box opens the panel. The stake box still
// resets the count to 1, also when the panel is already open.
TEST_F(ItemPurchaseTest, CigarettesNotOfferedOpenNothing) {
    Offer(0, 1000);
    Click(form.Pic_prize, panel.Img_buy_bt);
    EXPECT_TRUE(form.Pic_buy.isHidden());
    table.app.purchase.OpenFromStakeBox();
    EXPECT_TRUE(form.Pic_buy.isHidden());
    EXPECT_EQ(Count(), "1") << "the stake box resets the count all the same";
    Offer(100, 1000);
    table.app.purchase.OpenFromStakeBox();
    EXPECT_TRUE(form.Pic_buy.isVisible());
    Type("7");
    table.app.purchase.OpenFromStakeBox();
    EXPECT_TRUE(form.Pic_buy.isVisible()) << "an open panel stays open";
    EXPECT_EQ(Count(), "1");
}

// The stake box reaching the owned count opens this panel in the assembled client.
TEST_F(ItemPurchaseTest, AStakeAsHighAsTheOwnedCountOpensThePanel) {
    // With five owned, a stake of 3 opens nothing and a stake of 5 opens the panel.
    table.state.goods.MyGoods = {{kCigarettes, 5}};
    form.Txt_chip.setText(QStringLiteral("3"));
    EXPECT_TRUE(form.Pic_buy.isHidden());
    form.Txt_chip.setText(QStringLiteral("5"));
    EXPECT_TRUE(form.Pic_buy.isVisible());
    EXPECT_EQ(Count(), "1");
}

// Plus and minus, and counts typed, from an opened panel (count 1); each step's count after it.
TEST_F(ItemPurchaseTest, PlusMinusAndTypedCountsStayWithinWhatCanBeBought) {
    struct Case {
        const char* what;
        double available;
        bool inHand;
        qint32 pending;
        std::vector<std::pair<QString, QString>> steps; // "+", "-" or a typed text; the count
    };
    // Plus stops at the coins available over the price, truncated (350 gives 3), at most 1000,
    // less any pending order during a hand (10 − 3 = 7, 10 − 10 = 0). In the trace, plus goes up
    // to the next hundred and minus goes down by a hundred, both held to that largest count and,
    // where it allows, to at least 1. Minus does nothing below a hundred, typed counts come down,
    // and text with no leading digits reads as 1.
    const Case cases[] = {
        {"cap of ten", 1000, false, 0, {{"+", "10"}, {"-", "10"}, {"+", "10"}}},
        {"fraction of the cap truncated", 350, false, 0, {{"+", "3"}, {"9", "4"}}},
        {"largest count two", 250, false, 0, {{"9", "2"}, {"+", "2"}}},
        {"hundreds",
         100000,
         false,
         0,
         {{"+", "100"}, {"+", "200"}, {"150", "150"}, {"+", "200"}, {"-", "100"}, {"-", "1"}}},
        {"below a hundred stays",
         100000,
         false,
         0,
         {{"250", "250"}, {"-", "150"}, {"-", "50"}, {"-", "50"}}},
        {"at most a thousand", 1e9, false, 0, {{"999", "999"}, {"+", "1000"}, {"5000", "1000"}}},
        {"letters become the number", 1000, false, 0, {{"7abc", "7"}, {"abc", "1"}, {"", "1"}}},
        {"pending order counts", 1000, true, 3, {{"+", "7"}, {"9", "7"}, {"2", "2"}}},
        {"full order leaves nothing", 1000, true, 10, {{"5", "0"}, {"+", "0"}, {"-", "0"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Offer(100, c.available);
        // The panel opens with no hand running; the case's hand flag and pending order are set
        // only afterwards, for the steps.
        shop.g_start_buy_flg = false;
        form.Pic_buy.hide();
        Open();
        shop.g_start_buy_flg = c.inHand;
        shop.g_buy_smoke_num = c.pending;
        for (const auto& [step, count] : c.steps) {
            if (step == "+")
                ClickPanel(panel.Img_buy_add_bt);
            else if (step == "-")
                ClickPanel(panel.Img_buy_reduce_bt);
            else
                Type(step);
            EXPECT_EQ(Count(), count) << "after " << step.toStdString();
            // The total follows each count at the price of 100.
            EXPECT_EQ(panel.Lb_buy_all.Caption(),
                      QStringLiteral("合计：") + QString::number(count.toInt() * 100));
        }
    }
}

TEST_F(ItemPurchaseTest, BuyingBetweenHandsSendsThePurchaseAtOnce) {
    struct Case {
        double available;
        QString typed;
        qint32 sent;
        QString availableLine;
    };
    const Case cases[] = {
        {1000, "10", 10, QStringLiteral("可用金额：1000金")}, // nothing would be left
        {1500, "10", 10, QStringLiteral("可用金额：500金")},
        {350, "3", 3, QStringLiteral("可用金额：50金")},
        {100, "1", 1, QStringLiteral("可用金额：100金")},
    };
    // Each purchase goes out at once as one kind-2 message with the typed count. The available
    // line then drops by its cost where something is left: 1500 − 10 × 100 = 500 and 350 − 3 × 100
    // = 50. The panel stays open and g_can_buy_flg stays false.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.available);
        Offer(100, c.available);
        form.Pic_buy.hide();
        Open();
        Type(c.typed);
        ClickPanel(panel.Img_buy_buy_bt);
        EXPECT_EQ(Sent(), (std::vector<Bought>{{2, kCigarettes, c.sent}}));
        EXPECT_EQ(panel.Lb_buy_my.Caption(), c.availableLine);
        EXPECT_TRUE(form.Pic_buy.isVisible());
        EXPECT_FALSE(shop.g_can_buy_flg);
    }
}

TEST_F(ItemPurchaseTest, OrdersDuringAHandAddUpAndTheSettlementSendsThemAsOne) {
    // During a hand, each order adds to g_buy_smoke_num, sets g_can_buy_flg and writes a ticker
    // line with the new total, and nothing is sent. The settlement sends the 4 + 3 = 7 as one
    // message and clears both.
    Open();
    shop.g_start_buy_flg = true;
    Type("4");
    ClickPanel(panel.Img_buy_buy_bt);
    EXPECT_EQ(shop.g_buy_smoke_num, 4);
    EXPECT_TRUE(shop.g_can_buy_flg);
    Type("3");
    ClickPanel(panel.Img_buy_buy_bt);
    EXPECT_EQ(shop.g_buy_smoke_num, 7);
    EXPECT_EQ(SystemLines().filter(QStringLiteral("订单")),
              (QStringList{OrderLine(4), OrderLine(7)}));
    EXPECT_TRUE(Sent().empty()) << "an order waits for the settlement";

    SendSettlementOrders(form, table.state);
    EXPECT_EQ(Sent(), (std::vector<Bought>{{2, kCigarettes, 7}}));
    EXPECT_EQ(shop.g_buy_smoke_num, 0);
    EXPECT_FALSE(shop.g_can_buy_flg);
}

TEST_F(ItemPurchaseTest, AFullOrderTakesNoMore) {
    Open();
    shop.g_start_buy_flg = true;
    Type("10");
    ClickPanel(panel.Img_buy_buy_bt);
    EXPECT_EQ(shop.g_buy_smoke_num, 10);
    const QStringList before = SystemLines();
    // With 10 pending, the largest count is 0, so the typed 5 reads 0; buying then adds nothing
    // and writes no line.
    Type("5");
    EXPECT_EQ(Count(), "0");
    ClickPanel(panel.Img_buy_buy_bt);
    EXPECT_EQ(shop.g_buy_smoke_num, 10);
    EXPECT_EQ(SystemLines(), before);
}

TEST_F(ItemPurchaseTest, TooFewCoinsRefuseThePurchase) {
    struct Case {
        const char* what;
        quint64 coins;
        QString availableLine;
    };
    // Coins of 250 leave 50 over the base of 200, under the price. Coins of 150 are below the
    // base, and the line shows them as they are rather than a negative amount.
    const Case cases[] = {
        {"less than the price over the room base", 250, QStringLiteral("可用金额：50金")},
        {"coins below the room base", 150, QStringLiteral("可用金额：150金")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Offer(100, 1000);
        form.Pic_buy.hide();
        Open();
        // The coins change after opening, and the available line is expected to show the new
        // amount once the count has been typed.
        table.state.seating.Detail[0].Coins = c.coins;
        Type("1");
        Type("2");
        EXPECT_EQ(panel.Lb_buy_my.Caption(), c.availableLine);
        form.Sysmsg[0].clear();
        form.Sysmsg[1].clear();
        // Between hands and during one, the purchase is refused the same way: one refusal line
        // each, nothing sent and no order kept.
        for (bool inHand : {false, true}) {
            shop.g_start_buy_flg = inHand;
            ClickPanel(panel.Img_buy_buy_bt);
        }
        EXPECT_EQ(SystemLines(), (QStringList{kShortOfCoins, kShortOfCoins}));
        EXPECT_TRUE(Sent().empty());
        EXPECT_EQ(shop.g_buy_smoke_num, 0);
        EXPECT_FALSE(shop.g_can_buy_flg);
        EXPECT_EQ(Count(), "1") << "the largest count is 1";
    }
}

TEST_F(ItemPurchaseTest, TheCountBoxTakesDigitsAndBackspaceOnly) {
    // A large amount keeps 125 under the largest count. Only the digits of "a2-.x5 " reach the
    // box, after the 1 the panel opened with, and Return changes nothing.
    Offer(100, 100000);
    Open();
    KitTextBox& box = panel.Txt_buy_num;
    box.setFocus();
    box.end(false);
    QTest::keyClicks(&box, QStringLiteral("a2-.x5 "));
    EXPECT_EQ(Count(), "125");
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(Count(), "12");
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(Count(), "12");
}

// Each button's hover picture, and the resets the panel, the bar, the table surface and the
// leave's prize layout make.
TEST_F(ItemPurchaseTest, ButtonsShowTheirHoverLooksUntilThePointerLeaves) {
    Open();
    struct Look {
        ImageControl* button;
        QWidget* container;
        int normal;
        int hover;
    };
    const Look looks[] = {
        {&panel.Img_buy_bt, &form.Pic_prize, 644, 645},
        {&panel.Img_buy_add_bt, &form.Pic_buy, 1105, 1106},
        {&panel.Img_buy_reduce_bt, &form.Pic_buy, 1103, 1104},
        {&panel.Img_buy_buy_bt, &form.Pic_buy, 656, 657},
        {&panel.Img_buy_close_bt, &form.Pic_buy, 1107, 1108},
    };
    const auto hoverAll = [&] {
        for (const Look& look : looks) {
            test::MoveAt(*look.container, test::CentreOf(*look.container, *look.button));
            EXPECT_EQ(look.button->Tag(), "1") << look.normal;
            EXPECT_EQ(test::ImageOf(look.button->Picture()), test::ResourceImage(look.hover))
                << look.normal;
        }
    };
    const auto expectNormal = [&](const Look& look) {
        EXPECT_EQ(look.button->Tag(), "0") << look.normal;
        EXPECT_EQ(test::ImageOf(look.button->Picture()), test::ResourceImage(look.normal))
            << look.normal;
    };

    hoverAll();
    // A bare point of the panel resets its four buttons, a point of the prize bar resets the buy
    // button there, and the table surface resets the close button. The leave resets all five,
    // hides the panel and empties both totals.
    test::MoveAt(form.Pic_buy, QPoint(5, 5));
    for (const Look& look : looks)
        if (look.container == &form.Pic_buy)
            expectNormal(look);
    test::MoveAt(form.Pic_prize, QPoint(520, 30));
    expectNormal(looks[0]);

    hoverAll();
    test::MoveAt(form.Pic1, QPoint(300, 250));
    expectNormal(looks[4]);

    hoverAll();
    table.app.resets.RunAtLeave();
    for (const Look& look : looks)
        expectNormal(look);
    EXPECT_TRUE(form.Pic_buy.isHidden());
    EXPECT_EQ(panel.Lb_buy_all.Caption(), QString());
    EXPECT_EQ(panel.Lb_buy_my.Caption(), QString());
}

// A leave with a stake in the box and no cigarettes owned: emptying the box opens the panel, which
// shows its count and totals whichever of the prize layout and the panel's own reset runs first.
TEST_F(ItemPurchaseTest, APanelTheLeaveOpensShowsItsTotals) {
    ItemPurchase& purchase = table.app.purchase;
    const struct {
        const char* name;
        std::function<void()> leave;
    } cases[] = {
        {"prize layout first",
         [&] {
             initPrizeUI(form, table.state);
             purchase.LayPurchasePanel();
         }},
        {"panel reset first",
         [&] {
             purchase.LayPurchasePanel();
             initPrizeUI(form, table.state);
         }},
        {"the session resets", [&] { table.app.resets.RunAtLeave(); }},
    };
    for (const auto& c : cases) {
        // Each case starts with a stake of 3 in the box and the panel hidden. Whichever order the
        // leave takes, the panel ends open with count 1, a total of 100 and 1000 available.
        SCOPED_TRACE(c.name);
        form.Txt_chip.setText(QStringLiteral("3"));
        form.Pic_buy.hide();
        c.leave();
        EXPECT_TRUE(form.Pic_buy.isVisible());
        EXPECT_EQ(Count(), "1");
        EXPECT_EQ(panel.Lb_buy_all.Caption(), QStringLiteral("合计：100"));
        EXPECT_EQ(panel.Lb_buy_my.Caption(), QStringLiteral("可用金额：1000金"));
    }
}

TEST_F(ItemPurchaseTest, CloseHidesThePanelWhichKeepsItsCountTillTheNextOpening) {
    // The close click resets the close button's hover look. The typed 6 survives the hiding, and
    // only the next opening puts the count back to 1.
    Open();
    Type("6");
    test::MoveAt(form.Pic_buy, test::CentreOf(form.Pic_buy, panel.Img_buy_close_bt));
    ClickPanel(panel.Img_buy_close_bt);
    EXPECT_TRUE(form.Pic_buy.isHidden());
    EXPECT_EQ(panel.Img_buy_close_bt.Tag(), "0");
    EXPECT_EQ(test::ImageOf(panel.Img_buy_close_bt.Picture()), test::ResourceImage(1107));
    EXPECT_EQ(Count(), "6");
    Open();
    EXPECT_EQ(Count(), "1");
}

} // namespace
} // namespace corvana
