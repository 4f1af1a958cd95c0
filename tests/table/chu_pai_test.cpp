/*
 * Checks that the ChuPai notice opens as a visible 178x63 window centred on its owner's frame,
 * with its title set, and that only its top-right label closes it.
 */
#include "table/chu_pai.h"

#include <QTest>
#include <gtest/gtest.h>

namespace corvana {
namespace {

class ChuPaiTest : public testing::Test {
protected:
    ChuPaiTest() {
        owner_.setGeometry(100, 50, 1024, 768);
        owner_.show();
    }

    QWidget owner_;
    ChuPai notice_{&owner_};
};

TEST_F(ChuPaiTest, ShowsCentredOnItsOwner) {
    notice_.ShowCentredOnOwner();
    EXPECT_TRUE(notice_.isVisible());
    EXPECT_EQ(notice_.size(), QSize(178, 63));
    const QRect main = owner_.frameGeometry();
    // Centring uses the frame geometry, so the window title bar and border count toward the
    // owner's size.
    EXPECT_EQ(notice_.pos(), QPoint(main.left() + (main.width() - 178) / 2,
                                    main.top() + (main.height() - 63) / 2));
    EXPECT_EQ(notice_.windowTitle(), QStringLiteral("出牌非法"));
}

TEST_F(ChuPaiTest, TheTopRightCornerClosesItAndNothingElseDoes) {
    notice_.ShowCentredOnOwner();
    // Label1 spans x 136 to 176 and y 0 to 16. The click at (40,40) on the body misses it, while
    // (20,8) inside the label hides the notice.
    EXPECT_EQ(notice_.Label1.geometry(), QRect(136, 0, 41, 17));
    QTest::mouseClick(&notice_, Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_TRUE(notice_.isVisible());
    QTest::mouseClick(&notice_.Label1, Qt::LeftButton, {}, QPoint(20, 8));
    EXPECT_FALSE(notice_.isVisible());
}

} // namespace
} // namespace corvana
