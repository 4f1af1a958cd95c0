// The sound settings on the real window and the silent sound device: each switch takes effect
// when clicked, confirm keeps the switches, cancel switches back what was switched an odd
// number of times (the music starting again at full volume), the table colour at both layout
// scales, the hover pictures and the toolbar's button.
#include "platform/wave_file.h"
#include "support/pointer.h"
#include "support/table_fixture.h"

#include <QTest>
#include <gtest/gtest.h>

namespace corvana {
namespace {

using test::CentreOf;
using test::ImageOf;
using test::ResourceImage;

// Index into the main form's toolbar buttons; this one opens and hides the sound settings window.
constexpr int kToolbarButton = 3;
// These indices address both the window's Command2 switches and the Options flags, which share the
// same order.
constexpr int kMusic = 0;
constexpr int kEffects = 1;
constexpr int kVoices = 2;
// In ExpectButtonsShow, indices below this one are treated as on/off switches, and this index as
// the colour button.
constexpr int kColour = VosSetForm::kTableColour;

// The four options as flags, in the window's order: music, effects, voices, blue table.
using Options = std::array<bool, 4>;
// Matches what the constructor sets up: all three sounds on, the usual table colour.
constexpr Options kStart{true, true, true, false};
// A point on the 221×285 window that lies on no button. Moving here clears every hover look, as
// the hover test shows.
constexpr QPoint kBareSurface{8, 277};

class SoundSettingsTest : public testing::Test, public test::TableFixture {
public:
    // Before the window exists, a 400-byte WAV is written into the data folder and named as the
    // melody. Then the device is opened, the melody is started looping, and it is set to full
    // volume. That gives MelodySounding and the volume checks a known starting point.
    explicit SoundSettingsTest(QSize screen = test::kLargeTableScreen) : TableFixture(screen) {
        // Start-up switches everything on, opens the device and starts the melody.
        const QString melody = dataDir.filePath(QStringLiteral("majiang.wav"));
        WaveData wave;
        wave.samples = QByteArray(400, '\x10');
        QFile file(melody);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(SerializeWave(wave)) > 0);
        // Closed before InitSound so the written bytes are on disk when the player opens the file.
        file.close();
        state.sounds.SoundFile[1] = melody;
        state.sounds.flag_music = state.sounds.SoundEffectsOn = state.sounds.VoiceOn = true;
        sound.InitSound();
        sound.PlayWave(melody, true);
        sound.SetWaveVolume(SoundPlayer::kFullVolumeSetting);
    }

    SoundSettings& Settings() { return app.soundSettings; }
    VosSetForm& Window() { return Settings().Window(); }

    void ClickToolbar() { QTest::mouseClick(&form.AnNiu[kToolbarButton], Qt::LeftButton); }
    // The pointer moves onto the button, then clicks it.
    void ClickButton(ImageControl& button) {
        VosSetForm& window = Window();
        test::MoveAt(window, CentreOf(window, button));
        test::ClickAt(window, CentreOf(window, button), Qt::LeftButton);
    }
    void ClickOption(int index) { ClickButton(Window().Command2[index]); }
    // On its way to a closing button the pointer crosses the bare surface.
    void ClickClosing(int index) {
        test::MoveAt(Window(), kBareSurface);
        ClickButton(Window().Command1[index]);
    }

    Options Flags() const {
        return {state.sounds.flag_music, state.sounds.SoundEffectsOn, state.sounds.VoiceOn,
                state.session.AltTableSkin};
    }
    // Sounding means the main buffer exists, plays the melody named in SoundFile[1], and is both
    // playing and looping. A stopped or swapped buffer counts as silent.
    bool MelodySounding() const {
        const SoundBuffer* melody = sound.mainBuffer();
        return melody && melody->source() == state.sounds.SoundFile[1] && melody->playing() &&
               melody->looping();
    }
    QImage TableSurface() const { return ImageOf(form.Pic1.Picture()); }
    // pic4 holds the blue table and pic3 the usual one. Pic1 should show whichever the flag names.
    QImage TableOf(bool blue) const { return ImageOf((blue ? form.pic4 : form.pic3).Picture()); }

    // Each switch and the colour button in their normal look for the flags.
    void ExpectButtonsShow(const Options& flags) {
        VosSetForm& window = Window();
        for (int i = 0; i < kColour; ++i) {
            EXPECT_EQ(ImageOf(window.Command2[i].Picture()), ResourceImage(flags[i] ? 1123 : 1121))
                << "switch " << i;
            EXPECT_EQ(window.Command2[i].Tag(), flags[i] ? "0" : "2") << "switch " << i;
        }
        EXPECT_EQ(ImageOf(window.Command2[kColour].Picture()),
                  ResourceImage(flags[kColour] ? 1129 : 1131));
        EXPECT_EQ(window.Command2[kColour].Tag(), "2");
    }
};

// The window's right edge lines up with the table's right edge, and its bottom sits 113 pixels
// above the table's bottom. The small layout uses 89 instead.
TEST_F(SoundSettingsTest, OpensBesideTheTablesRightEdgeAboveItsBottomAndTheSecondClickHidesIt) {
    ClickToolbar();
    VosSetForm* window = Settings().WindowIfCreated();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window->size(), QSize(221, 285));
    const QRect main = form.frameGeometry();
    const QRect table = form.Pic1.geometry();
    EXPECT_EQ(window->pos(), QPoint(main.left() + table.right() + 1 - 221,
                                    main.top() + table.bottom() + 1 - 285 - 113));
    ExpectButtonsShow(kStart);
    // A freshly opened window has no switch marked as changed.
    EXPECT_TRUE(std::all_of(window->Changed.begin(), window->Changed.end(),
                            [](bool changed) { return !changed; }));

    ClickToolbar();
    EXPECT_EQ(Settings().WindowIfCreated(), window); // hidden, not destroyed
    EXPECT_FALSE(window->isVisible());
}

// A press, move and release that would drag the rules window leaves this one where it was.
TEST_F(SoundSettingsTest, TheWindowCannotBeDragged) {
    ClickToolbar();
    VosSetForm& window = Window();
    const QPoint before = window.pos();
    test::MouseAt(window, QEvent::MouseButtonPress, {20, 20}, Qt::LeftButton, Qt::LeftButton);
    test::MouseAt(window, QEvent::MouseMove, {60, 50}, Qt::NoButton, Qt::LeftButton);
    test::MouseAt(window, QEvent::MouseButtonRelease, {60, 50}, Qt::LeftButton);
    EXPECT_EQ(window.pos(), before);
}

struct SwitchCase {
    const char* label;
    std::vector<int> clicks;
    int closeWith;    // VosSetForm::kConfirm or kCancel
    Options switched; // the flags right after the clicks
    Options kept;     // the flags once the window is closed
};

class SwitchAndClose : public SoundSettingsTest, public testing::WithParamInterface<SwitchCase> {};

// Each click switches its flag, the melody and the table colour at once. Closing then either keeps
// the state or switches back every option clicked an odd number of times.
TEST_P(SwitchAndClose, EachClickTakesEffectAtOnceAndClosingKeepsOrSwitchesBack) {
    const SwitchCase& c = GetParam();
    ClickToolbar();
    VosSetForm& window = Window();
    for (int option : c.clicks)
        ClickOption(option);
    EXPECT_EQ(Flags(), c.switched);
    EXPECT_EQ(MelodySounding(), c.switched[kMusic]);
    EXPECT_EQ(TableSurface(), TableOf(c.switched[kColour]));
    // The pointer is still over the button last clicked.
    const int last = c.clicks.back();
    if (last != kColour) {
        // The pointer still rests on the last switch, so it shows its hover look. That is tag "1"
        // with 1124 when on, and tag "3" with 1122 when off.
        EXPECT_EQ(window.Command2[last].Tag(), c.switched[last] ? "1" : "3");
        EXPECT_EQ(ImageOf(window.Command2[last].Picture()),
                  ResourceImage(c.switched[last] ? 1124 : 1122));
    }
    // A quieter melody shows whether cancel starts it again at full volume.
    constexpr int kQuieter = 1000 - SoundPlayer::kFullVolumeSetting;
    sound.SetWaveVolume(1000);

    ClickClosing(c.closeWith);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(Flags(), c.kept);
    EXPECT_EQ(TableSurface(), TableOf(c.kept[kColour]));
    EXPECT_EQ(MelodySounding(), c.kept[kMusic]);
    // Switched back on, the melody starts again at full volume; else it is left alone.
    EXPECT_EQ(sound.mainBuffer()->volume(), c.kept[kMusic] != c.switched[kMusic] ? 0 : kQuieter);
    ExpectButtonsShow(c.kept);
    // The closer just used is back to its normal look, because the pointer crossed the bare
    // surface. That look is tag "0" and picture 1125 + 2i.
    for (int i : {VosSetForm::kConfirm, VosSetForm::kCancel}) {
        EXPECT_EQ(window.Command1[i].Tag(), "0");
        EXPECT_EQ(ImageOf(window.Command1[i].Picture()), ResourceImage(1125 + 2 * i));
    }
    // Closing either way clears every change mark.
    EXPECT_EQ(window.Changed, (std::array<bool, 4>{}));
}

constexpr int kConfirm = VosSetForm::kConfirm;
constexpr int kCancel = VosSetForm::kCancel;

// In EffectsTwiceVoicesOnceCancelled, effects was switched twice and is already back on. Voices
// was switched once, so cancel turns it back on, and the kept flags equal kStart.
INSTANTIATE_TEST_SUITE_P(
    Cases, SwitchAndClose,
    testing::Values(
        SwitchCase{"MusicOffCancelled", {kMusic}, kCancel, {0, 1, 1, 0}, kStart},
        SwitchCase{"MusicOffConfirmed", {kMusic}, kConfirm, {0, 1, 1, 0}, {0, 1, 1, 0}},
        SwitchCase{"MusicOffAndOnCancelled", {kMusic, kMusic}, kCancel, kStart, kStart},
        SwitchCase{
            "EffectsAndVoicesOffCancelled", {kEffects, kVoices}, kCancel, {1, 0, 0, 0}, kStart},
        SwitchCase{"EffectsAndVoicesOffConfirmed",
                   {kEffects, kVoices},
                   kConfirm,
                   {1, 0, 0, 0},
                   {1, 0, 0, 0}},
        SwitchCase{"EffectsTwiceVoicesOnceCancelled",
                   {kEffects, kVoices, kEffects},
                   kCancel,
                   {1, 1, 0, 0},
                   kStart},
        SwitchCase{"BlueCancelled", {kColour}, kCancel, {1, 1, 1, 1}, kStart},
        SwitchCase{"BlueConfirmed", {kColour}, kConfirm, {1, 1, 1, 1}, {1, 1, 1, 1}},
        SwitchCase{"BlueAndBackCancelled", {kColour, kColour}, kCancel, kStart, kStart},
        SwitchCase{"EverythingCancelled",
                   {kMusic, kEffects, kVoices, kColour},
                   kCancel,
                   {0, 0, 0, 1},
                   kStart}),
    [](const testing::TestParamInfo<SwitchCase>& info) { return info.param.label; });

// The confirmed state becomes the new starting point. Cancel with nothing clicked since then
// changes nothing, so music stays off and the table stays blue.
TEST_F(SoundSettingsTest, ASecondOpeningStartsFromWhatTheFirstConfirmed) {
    ClickToolbar();
    ClickOption(kMusic);
    ClickOption(kColour);
    ClickClosing(kConfirm);
    ClickToolbar();
    ExpectButtonsShow({false, true, true, true});
    ClickClosing(kCancel); // nothing switched since the last closing
    EXPECT_EQ(Flags(), (Options{false, true, true, true}));
    EXPECT_FALSE(MelodySounding());
}

// Hiding the window from the table side does not clear its change marks. The next cancel still
// switches the colour back.
TEST_F(SoundSettingsTest, HiddenByTheTableTheSwitchesStayMarkedUntilTheNextCancel) {
    ClickToolbar();
    ClickOption(kColour);
    ctx.sideWindows.Hide(SideWindowId::VosSet);
    EXPECT_FALSE(Window().isVisible());
    ClickToolbar();
    ClickClosing(kCancel);
    EXPECT_FALSE(state.session.AltTableSkin);
    EXPECT_EQ(TableSurface(), TableOf(false));
}

// The window is unloaded and then destroyed. The new one must show the blue table, which is the
// state in effect, as its current colour.
TEST_F(SoundSettingsTest, AWindowCreatedAgainWhileTheTableIsBlueNamesTheBlueTable) {
    ClickToolbar();
    ClickOption(kColour);
    ClickClosing(kConfirm);
    ctx.sideWindows.Unload(SideWindowId::VosSet);
    // Runs the pending deleteLater, so WindowIfCreated sees the window gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(Settings().WindowIfCreated(), nullptr);

    ClickToolbar();
    ExpectButtonsShow({true, true, true, true});
    // Unloading settled the marks: cancel keeps the blue table.
    ClickClosing(kCancel);
    EXPECT_TRUE(state.session.AltTableSkin);
}

// With effects confirmed off, the pointer passes over every button. Each one it crossed keeps its
// hover look: music on shows "1" with 1124, and effects off shows "3" with 1122. The colour button
// has no hover look. Both closers show tag "1" with 1126 + 2i.
TEST_F(SoundSettingsTest, HoverPicturesFollowThePointerAndTheSurfaceResetsThem) {
    ClickToolbar();
    ClickOption(kEffects);
    ClickClosing(kConfirm);
    ClickToolbar();
    VosSetForm& window = Window();
    const auto moveOver = [&window](QWidget& control) {
        test::MoveAt(window, CentreOf(window, control));
    };
    moveOver(window.Command2[kMusic]);
    moveOver(window.Command2[kEffects]);
    moveOver(window.Command2[kColour]);
    moveOver(window.Command1[kConfirm]);
    moveOver(window.Command1[kCancel]);
    EXPECT_EQ(window.Command2[kMusic].Tag(), "1");
    EXPECT_EQ(ImageOf(window.Command2[kMusic].Picture()), ResourceImage(1124));
    EXPECT_EQ(window.Command2[kEffects].Tag(), "3");
    EXPECT_EQ(ImageOf(window.Command2[kEffects].Picture()), ResourceImage(1122));
    EXPECT_EQ(window.Command2[kColour].Tag(), "2"); // no hover picture
    EXPECT_EQ(ImageOf(window.Command2[kColour].Picture()), ResourceImage(1131));
    for (int i : {kConfirm, kCancel}) {
        EXPECT_EQ(window.Command1[i].Tag(), "1");
        EXPECT_EQ(ImageOf(window.Command1[i].Picture()), ResourceImage(1126 + 2 * i));
    }

    // Reaching the bare surface resets all of them together to their normal looks.
    test::MoveAt(window, kBareSurface);
    ExpectButtonsShow({true, false, true, false});
    for (int i : {kConfirm, kCancel}) {
        EXPECT_EQ(window.Command1[i].Tag(), "0");
        EXPECT_EQ(ImageOf(window.Command1[i].Picture()), ResourceImage(1125 + 2 * i));
    }
}

class SmallLayoutSoundSettings : public SoundSettingsTest {
public:
    // Same tests on the small table screen.
    SmallLayoutSoundSettings() : SoundSettingsTest(test::kSmallTableScreen) {}
};

// The window keeps its size here, while the gap above the table's bottom shrinks from 113 to 89. A
// colour click only marks the change: the flag, the surface and the button pictures stay as they
// were. The following cancel leaves them so as well.
TEST_F(SmallLayoutSoundSettings, TheColourButtonOnlyMarksItsClickAndCancelPaintsNothing) {
    ClickToolbar();
    VosSetForm& window = Window();
    const QRect main = form.frameGeometry();
    const QRect table = form.Pic1.geometry();
    // 1700 twips times 0.78125 is 88.5 pixels.
    EXPECT_EQ(window.pos(), QPoint(main.left() + table.right() + 1 - 221,
                                   main.top() + table.bottom() + 1 - 285 - 89));
    const QImage surface = TableSurface();
    ClickOption(kColour);
    EXPECT_TRUE(window.Changed[kColour]);
    EXPECT_FALSE(state.session.AltTableSkin);
    EXPECT_EQ(TableSurface(), surface);
    ExpectButtonsShow(kStart);
    ClickClosing(kCancel);
    EXPECT_FALSE(state.session.AltTableSkin);
    EXPECT_EQ(TableSurface(), surface);
}

} // namespace
} // namespace corvana
