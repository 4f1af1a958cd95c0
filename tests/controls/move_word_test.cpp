/*
 * Tests moveWord, a 528-pixel strip that scrolls queued messages from right to left. Add trims and
 * queues a text and returns a rising id, or 0 when the text is blank or the ring is full. A
 * priority message goes after the one on show, and each message ends with EndShow one tick after
 * it leaves. The fixture drives the step timer through a ManualTimerDriver and records each
 * EndShow id with its time.
 */
#include "controls/kit/manual_timer_driver.h"
#include "controls/move_word.h"

#include <QFontMetricsF>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace corvana {
namespace {

class MarqueeTest : public testing::Test {
protected:
    MarqueeTest() {
        marquee_.Move(0, 0, 528, 25);
        // EndShow carries, as a double, the id that Add returned for the message.
        QObject::connect(&marquee_, &moveWord::EndShow, [this](double id) {
            ended_.push_back(id);
            endedAt_.push_back(clock_.NowMs());
        });
    }

    // Runs ticks until `count` messages have ended in all (at most `limitMs`).
    void RunUntilEnded(size_t count, qint64 limitMs = 10'000'000) {
        // The limit is counted from now, so it bounds only this call.
        const qint64 until = clock_.NowMs() + limitMs;
        // Each 100 ms advance is one tick at the step interval that the end times assume.
        while (ended_.size() < count && clock_.NowMs() < until)
            driver_.Advance(100);
    }

    // Leftmost column with a painted pixel, if any.
    std::optional<int> LeftmostInk() const {
        // Surface is the image the strip paints into; fully transparent pixels mean no text.
        const QImage& surface = marquee_.Surface();
        for (int x = 0; x < surface.width(); ++x)
            for (int y = 0; y < surface.height(); ++y)
                if (qAlpha(surface.pixel(x, y)) != 0)
                    return x;
        return std::nullopt;
    }

    ManualClock clock_;
    ManualTimerDriver driver_{clock_};
    QWidget table_;
    moveWord marquee_{&table_, &driver_};
    std::vector<double> ended_;
    std::vector<qint64> endedAt_;
};

TEST_F(MarqueeTest, BlankTextIsRefusedAndOthersAreTrimmed) {
    // Each of these is blank after trimming: spaces, ideographic spaces, NULs, zero-width
    // characters and control characters.
    const QString blanks[] = {
        "",
        "   ",
        QString(3, QChar(0x3000)),           // ideographic spaces
        QString(4, QChar(0)),                // a server text of NULs
        QString::fromUtf16(u"\u200B\uFEFF"), // zero-width characters
        "\t\x01\x1F",
    };
    for (const QString& blank : blanks)
        EXPECT_EQ(marquee_.Add(blank), 0) << blank.toStdString();
    // Refused texts never start the step timer.
    EXPECT_FALSE(marquee_.StepTimer().Enabled());
    // The surrounding spaces are trimmed before the text appears on the first tick.
    EXPECT_EQ(marquee_.Add("  比赛开始  "), 1);
    driver_.Advance(100);
    EXPECT_EQ(marquee_.ShownText(), "比赛开始");
}

TEST_F(MarqueeTest, IdsCountUpWhateverThePriority) {
    EXPECT_EQ(marquee_.Add("a"), 1);
    // The trailing 1 marks a priority message, which takes the next id like any other.
    EXPECT_EQ(marquee_.Add("b", moveWord::kLightCyan, moveWord::kLightCyan, 1), 2);
    EXPECT_EQ(marquee_.Add("c"), 3);
}

TEST_F(MarqueeTest, PriorityMessageFollowsTheOneOnShow) {
    marquee_.Add("A");
    marquee_.Add("B");
    marquee_.Add("C");
    // By 300 ms the first message is loaded and scrolling.
    driver_.Advance(300);
    ASSERT_EQ(marquee_.ShownText(), "A");
    const double p = marquee_.Add("P", moveWord::kLightCyan, moveWord::kLightCyan, 1);
    RunUntilEnded(4);
    // P ends right after A, ahead of B and C, which were queued before it.
    EXPECT_EQ(ended_, (std::vector<double>{1, p, 2, 3}));
}

TEST_F(MarqueeTest, PriorityMessageOnAnEmptyQueueIsShownNext) {
    marquee_.Add("P", moveWord::kLightCyan, moveWord::kLightCyan, 1);
    marquee_.Add("Q");
    RunUntilEnded(2);
    // With nothing on show, the priority message is simply shown first and ends first.
    EXPECT_EQ(ended_, (std::vector<double>{1, 2}));
}

TEST_F(MarqueeTest, PriorityMessageAddedWhileTheFirstWaitsGoesInFrontOfIt) {
    const double a = marquee_.Add("A");
    const double p = marquee_.Add("P", moveWord::kLightCyan, moveWord::kLightCyan, 1);
    // Before the first tick nothing is on show, so P goes ahead of A.
    driver_.Advance(100);
    EXPECT_EQ(marquee_.ShownText(), "P");
    RunUntilEnded(2);
    EXPECT_EQ(ended_, (std::vector<double>{p, a}));
    // The same once the queue has run empty and a new message waits for its tick.
    const double b = marquee_.Add("B");
    const double q = marquee_.Add("Q", moveWord::kLightCyan, moveWord::kLightCyan, 1);
    RunUntilEnded(4);
    EXPECT_EQ(ended_, (std::vector<double>{p, a, q, b}));
}

TEST_F(MarqueeTest, MessageAddedBetweenTwoMessagesWaitsForTheNextTick) {
    marquee_.Add("A");
    marquee_.Add("B");
    marquee_.Add("C");
    RunUntilEnded(1);
    // A has ended and B is not loaded yet: P must not take B's slot.
    const double p = marquee_.Add("P", moveWord::kLightCyan, moveWord::kLightCyan, 1);
    driver_.Advance(100);
    // B loads on the next tick, and P follows it.
    EXPECT_EQ(marquee_.ShownText(), "B");
    RunUntilEnded(4);
    EXPECT_EQ(ended_, (std::vector<double>{1, 2, p, 3}));
}

TEST_F(MarqueeTest, FullQueueRefusesNewMessagesAndKeepsTheWaitingOnes) {
    // A 6-pixel strip makes each message leave after very few ticks.
    marquee_.Move(0, 0, 6, 25);
    for (int i = 1; i <= moveWord::kRingSize; ++i)
        ASSERT_EQ(marquee_.Add(QString::number(i)), i);
    // Once the ring is full, even a priority message is refused; refused messages take no id, so
    // the next accepted one is 201.
    EXPECT_EQ(marquee_.Add("one too many"), 0);
    EXPECT_EQ(marquee_.Add("urgent", moveWord::kLightCyan, moveWord::kLightCyan, 1), 0);
    RunUntilEnded(1);
    EXPECT_EQ(marquee_.Add("room again"), 201); // waits for the next tick, still counted
    // Only one slot has been freed, so this Add is refused again.
    EXPECT_EQ(marquee_.Add("no room"), 0);
    RunUntilEnded(201);
    ASSERT_EQ(ended_.size(), 201u);
    for (size_t i = 0; i < ended_.size(); ++i)
        EXPECT_EQ(ended_[i], double(i + 1));
}

TEST_F(MarqueeTest, ScrollsSixPixelsAStepAndEndsOneTickAfterLeaving) {
    const QString text = "第一场比赛";
    marquee_.Add(text);
    driver_.Advance(100); // loads and paints at the right edge
    // The width is measured with two spaces appended, the value StepTotal is checked against.
    const double textWidth = QFontMetricsF(marquee_.font()).horizontalAdvance(text + "  ");
    const int total = marquee_.StepTotal();
    EXPECT_EQ(total, MarqueeStepTotal(textWidth, 528, 6));
    // The first tick paints at the right edge, so no ink lies inside the strip yet.
    EXPECT_FALSE(LeftmostInk().has_value());
    for (int step = 1; step <= 5; ++step) {
        driver_.Advance(100);
        ASSERT_TRUE(LeftmostInk().has_value()) << step;
        // After step s the text starts near 528 - 6s; the window of one pixel to the left and four
        // to the right allows for blank space before the first glyph's ink.
        EXPECT_GE(*LeftmostInk(), 528 - 6 * step - 1);
        EXPECT_LE(*LeftmostInk(), 528 - 6 * step + 4);
    }
    RunUntilEnded(1);
    // Ticks: one to load, `total` more painting steps, one to end.
    EXPECT_EQ(endedAt_, (std::vector<qint64>{100 * (total + 2)}));
    EXPECT_FALSE(LeftmostInk().has_value()); // scrolled out, the strip stays empty
    driver_.Advance(5000);
    EXPECT_EQ(ended_.size(), 1u);
    // After the last message ends, the step timer stays enabled and idles.
    EXPECT_TRUE(marquee_.StepTimer().Enabled());
}

TEST_F(MarqueeTest, SpeedAppliesWhenTheFirstMessageStartsTheTimer) {
    marquee_.setSpeed(200);
    marquee_.Add("x");
    // The first Add starts the timer at the speed set then; a later setSpeed does not change the
    // running interval.
    EXPECT_EQ(marquee_.StepTimer().Interval(), 200);
    marquee_.setSpeed(50);
    marquee_.Add("y");
    EXPECT_EQ(marquee_.StepTimer().Interval(), 200);
}

TEST(MarqueeStepTotal, CountsStepsOverTextAndStrip) {
    // All three cases fit rounding text plus strip width, dividing by the step and adding one: 100
    // + 528 = 628 and 628 / 6 gives 104, so 105; 527.5 rounds to 528, which / 6 = 88, so 89; 6 / 6
    // = 1, so 2.
    EXPECT_EQ(MarqueeStepTotal(100, 528, 6), 105);
    EXPECT_EQ(MarqueeStepTotal(0.5, 527, 6), 89); // 527.5 rounds to 528
    EXPECT_EQ(MarqueeStepTotal(0, 6, 6), 2);
}

TEST(MarqueeFont, SizeIsClampedToEightToTwentyFour) {
    QWidget table;
    moveWord marquee(&table);
    // Pairs of given and expected size: anything above 24 becomes 24, anything below 8 becomes 8,
    // and values in range stay.
    const std::pair<int, int> cases[] = {{30, 24}, {25, 24}, {24, 24}, {9, 9}, {8, 8}, {5, 8}};
    for (const auto& [given, expected] : cases) {
        marquee.setFontSize(given);
        EXPECT_EQ(marquee.font().pointSize(), expected) << given;
    }
}

} // namespace
} // namespace corvana
