// The rules and sound settings windows on the real table: both are frameless with a rounded
// rim, and the corners outside the rim show the window's panel, never black.
#include "support/table_fixture.h"

#include <QTest>
#include <gtest/gtest.h>

namespace corvana {
namespace {

constexpr int kSoundButton = 3;
constexpr int kRulesButton = 7;

class WindowCorners : public testing::Test, public test::TableFixture {
public:
    WindowCorners() : TableFixture(test::kLargeTableScreen) {}
};

TEST_F(WindowCorners, TheRulesAndSoundWindowsShowTheirPanelInTheCorners) {
    QTest::mouseClick(&form.AnNiu[kSoundButton], Qt::LeftButton);
    QTest::mouseClick(&form.AnNiu[kRulesButton], Qt::LeftButton);
    ASSERT_NE(app.rules.WindowIfCreated(), nullptr);
    for (QWidget* window : {static_cast<QWidget*>(&app.soundSettings.Window()),
                            static_cast<QWidget*>(app.rules.WindowIfCreated())}) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        ASSERT_TRUE(window->isVisible());
        const QImage shot = window->grab().toImage();
        const int right = shot.width() - 1;
        const int bottom = shot.height() - 1;
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
            EXPECT_NE(shot.pixelColor(corner).name(), QStringLiteral("#000000"))
                << "corner " << corner.x() << ", " << corner.y();
    }
}

} // namespace
} // namespace corvana
