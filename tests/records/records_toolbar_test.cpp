/*
 * Checks that the table form's toolbar buttons 5 and 6 each open one records window on a click and
 * close it on the next. Button 5 works the sheet and button 6 the records table.
 */
#include "records/forms/hero_form.h"
#include "records/forms/score_form.h"
#include "records/records_windows.h"
#include "records/settle_table.h"

#include <QTest>
#include <gtest/gtest.h>

namespace corvana::test {
namespace {

class RecordsToolbarTest : public testing::Test, protected SettleTable {
protected:
    // Sends a left click to the button's centre, in the button's own coordinates, so the click
    // lands inside it whatever its size.
    void Click(int button) {
        ImageControl& control = table.form.AnNiu[button];
        QTest::mouseClick(&control, Qt::LeftButton, {}, control.rect().center());
    }
};

TEST_F(RecordsToolbarTest, ToolbarButtonsToggleTheSheetAndTheRecordsTable) {
    Click(5);
    EXPECT_TRUE(records.Score().isVisible());
    EXPECT_FALSE(records.Hero().isVisible());
    Click(6);
    EXPECT_TRUE(records.Hero().isVisible());
    Click(5);
    EXPECT_FALSE(records.Score().isVisible());
    Click(6);
    EXPECT_FALSE(records.Hero().isVisible());
}

} // namespace
} // namespace corvana::test
