/*
 * Tests SpeakBoxFader, which works out a window's alpha tick by tick for one showing. Start sets
 * the top alpha, the fade-in and fade-out steps and the hold. Each Tick returns a step that
 * carries an alpha only when the window should change, plus a flag that is set on the tick where
 * the showing ends. The counter rises by the fade-in step until it passes the top plus the hold.
 * From then on, the top itself falls by the fade-out step each tick until it drops below zero.
 */
#include "chat/speak_box_fader.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace corvana {
namespace {

// The steps of the first ticks of a showing, tick 1 first.
std::vector<SpeakBoxFadeStep> TickFor(SpeakBoxFader& fader, int ticks) {
    std::vector<SpeakBoxFadeStep> steps;
    for (int i = 0; i < ticks; ++i)
        steps.push_back(fader.Tick());
    return steps;
}

std::optional<int> AlphaOf(const SpeakBoxFadeStep& step) {
    // This turns the quint8 alpha into an int so that it compares directly with the expected
    // values.
    return step.alpha ? std::optional<int>(*step.alpha) : std::nullopt;
}

// A stock phrase's showing: 210, 8, 4, 2000.
class PhraseShowing : public testing::Test {
protected:
    PhraseShowing() {
        fader.Start(210, 8, 4, 2000);
        // 329 ticks cover the whole showing, up to and including the tick that parks.
        steps = TickFor(fader, 329);
    }
    // Ticks are counted from 1, as in the case tables.
    const SpeakBoxFadeStep& At(int tick) const { return steps[static_cast<size_t>(tick - 1)]; }

    SpeakBoxFader fader;
    std::vector<SpeakBoxFadeStep> steps;
};

struct TickCase {
    int tick;
    std::optional<int> alpha;
};

TEST_F(PhraseShowing, FadesInHoldsAndFadesOut) {
    // The counter rises by 8, so tick 26 gives 208. At tick 27 the counter is 216, past the top of
    // 210, and the alpha stops changing. At tick 277 the counter is 2216, past 210 + 2000, so the
    // top starts falling by 4: 206, 202 and so on, down to 2 at tick 328.
    const TickCase cases[] = {{1, 8},     {2, 16},    {26, 208}, {27, {}}, {150, {}}, {276, {}},
                              {277, 206}, {278, 202}, {327, 6},  {328, 2}, {329, {}}};
    for (const TickCase& c : cases) {
        EXPECT_EQ(AlphaOf(At(c.tick)), c.alpha) << "tick " << c.tick;
    }
}

TEST_F(PhraseShowing, HoldsWithoutChangeWhileTheCounterRunsFrom216To2208) {
    for (int tick = 27; tick <= 276; ++tick)
        EXPECT_FALSE(At(tick).alpha.has_value()) << "tick " << tick;
}

TEST_F(PhraseShowing, OnlyTheLastTickParks) {
    for (int tick = 1; tick < 329; ++tick)
        ASSERT_FALSE(At(tick).parked) << "tick " << tick;
    EXPECT_TRUE(At(329).parked);
    // At tick 329 the top falls to 2 − 4 = −2, below zero, so that tick parks and sets no alpha.
    EXPECT_EQ(fader.MaxAlpha(), -2);
}

TEST(SpeakBoxFader, BeforeItsFirstShowingATickChangesNothing) {
    SpeakBoxFader fader;
    for (const SpeakBoxFadeStep& step : TickFor(fader, 5)) {
        EXPECT_FALSE(step.alpha.has_value());
        EXPECT_FALSE(step.parked);
    }
}

// Restarting during the fade-out resets both the counter and the top, so the first tick gives 8
// again.
TEST(SpeakBoxFader, ANewShowingMidFadeStartsAgainFromTheFirstStep) {
    SpeakBoxFader fader;
    fader.Start(210, 8, 4, 2000);
    TickFor(fader, 290); // fading out
    fader.Start(210, 8, 4, 2000);
    const SpeakBoxFadeStep step = fader.Tick();
    EXPECT_EQ(step.alpha, std::optional<quint8>(8));
    EXPECT_EQ(fader.Counter(), 8);
    EXPECT_EQ(fader.MaxAlpha(), 210);
}

struct ShowingCase {
    const char* name;
    qint16 maxAlpha, fadeIn, fadeOut, hold;
    std::vector<std::optional<int>> alphas; // tick by tick
    bool parksOnLast;
};

// Alphas outside 0 to 255 leave the window as it was; when both alphas fall in one tick the
// later one counts, unless it is out of range.
TEST(SpeakBoxFader, OnlyAlphasFrom0To255AreApplied) {
    // In the first case, 128 then 256, which is out of range. In the second, 200, then 400 while
    // holding, then 400 − 100 = 300 while fading, all but the first out of range; the next tick
    // gives 200. With hold −100, tick 1's counter of 10 already passes 50 − 100. That makes it
    // both a fade-in to 10 and a fade-out to 50 − 5 = 45 in the same tick. A fade-out step of 100
    // gives 50 − 100 = −50 instead, so 10 stands and the tick parks.
    const ShowingCase cases[] = {
        {"counter past 255 while below the top", 300, 128, 4, 2000, {128, {}}, false},
        {"top past 255 while fading out", 400, 200, 100, 0, {200, {}, {}, 200}, false},
        {"both in one tick, the later wins", 50, 10, 5, -100, {45}, false},
        {"both in one tick, the later out of range", 50, 10, 100, -100, {10}, true},
    };
    for (const ShowingCase& c : cases) {
        SpeakBoxFader fader;
        fader.Start(c.maxAlpha, c.fadeIn, c.fadeOut, c.hold);
        const std::vector<SpeakBoxFadeStep> steps = TickFor(fader, int(c.alphas.size()));
        for (size_t i = 0; i < steps.size(); ++i)
            EXPECT_EQ(AlphaOf(steps[i]), c.alphas[i]) << c.name << ", tick " << i + 1;
        EXPECT_EQ(steps.back().parked, c.parksOnLast) << c.name;
    }
}

// Only 0 through 255 become an alpha. Anything outside that range gives no value.
TEST(WindowAlpha, TakesExactly0To255) {
    EXPECT_EQ(WindowAlpha(-1), std::nullopt);
    EXPECT_EQ(WindowAlpha(0), std::optional<quint8>(0));
    EXPECT_EQ(WindowAlpha(255), std::optional<quint8>(255));
    EXPECT_EQ(WindowAlpha(256), std::nullopt);
}

} // namespace
} // namespace corvana
