/*
 * Checks the picture sequencer: the fixture puts three image controls on a window, hands them and
 * a timer to SetControl, then reads back which picture each Render leaves visible and which code
 * it returns. The cases cover play without looping, play with looping, a deleted picture, and a
 * sequencer that never got controls.
 */
#include "controls/animation.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace corvana {
namespace {

class SequencerTest : public testing::Test {
protected:
    SequencerTest() {
        // The pictures are shown here so the first test can prove that SetControl hides them
        // again.
        for (auto& picture : pictures_) {
            picture = new ImageControl(&window_);
            picture->show();
        }
        // The geometry test reads these numbers back as a top of 10 and a left of 20, at a size of
        // 100 x 100.
        sequence_.SetControl(&timer_, pictures_, 10, 20);
    }

    // Which picture (1..3) is visible, 0 for none, -1 for several.
    int Visible() const {
        int shown = 0;
        for (int i = 0; i < 3; ++i)
            if (!pictures_[i]->isHidden())
                shown = shown == 0 ? i + 1 : -1;
        return shown;
    }

    QWidget window_;
    VbTimer timer_;
    std::array<ImageControl*, 3> pictures_{};
    Animation sequence_;
};

TEST_F(SequencerTest, SetControlPlacesAndHidesThePictures) {
    EXPECT_EQ(Visible(), 0);
    EXPECT_EQ(pictures_[2]->geometry(), QRect(20, 10, 100, 100));
    EXPECT_TRUE(pictures_[0]->Stretch());
}

TEST_F(SequencerTest, WithoutLoopTheFourthRenderFinishes) {
    sequence_.Play(true, 500);
    EXPECT_TRUE(timer_.Enabled());
    EXPECT_EQ(timer_.Interval(), 500);
    std::vector<int> codes, shown;
    for (int i = 0; i < 4; ++i) {
        codes.push_back(sequence_.Render());
        shown.push_back(Visible());
    }
    // The fourth Render returns 2 without moving on, so the last picture stays visible.
    EXPECT_EQ(codes, (std::vector<int>{1, 1, 1, 2}));
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 3}));
    // Stopping hides every picture and disables the timer that Play(true, 500) enabled.
    sequence_.Play(false);
    EXPECT_EQ(Visible(), 0);
    EXPECT_FALSE(timer_.Enabled());
}

TEST_F(SequencerTest, WithLoopThePicturesRepeat) {
    sequence_.Play(true, 1000, true);
    std::vector<int> codes, shown;
    for (int i = 0; i < 5; ++i) {
        codes.push_back(sequence_.Render());
        shown.push_back(Visible());
    }
    // With looping on, every Render returns 1 and the fourth one wraps back to picture 1.
    EXPECT_EQ(codes, (std::vector<int>{1, 1, 1, 1, 1}));
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 1, 2}));
}

TEST_F(SequencerTest, AGoneControlIsAnError) {
    delete pictures_[1];
    // Render returns 0 once a control it was given has been destroyed.
    EXPECT_EQ(sequence_.Render(), 0);
}

TEST(SequencerWithoutControls, RendersOn) {
    Animation sequence;
    // A sequencer that never got controls still returns 1.
    EXPECT_EQ(sequence.Render(), 1);
}

} // namespace
} // namespace corvana
