// The animated-GIF control's remote loading against the stand-in web site over real loopback
// HTTP, local files and a silent peer: what arrives is checked, announced and loaded; whatever
// fails leaves the animation on show as it was.
#include "controls/kit/manual_timer_driver.h"
#include "controls/remote_read.h"
#include "controls/solid_gif.h"
#include "controls/uc_ani_gif.h"
#include "support/signal_waiter.h"
#include "support/table_server/web_site.h"

#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace corvana {
namespace {

using test::WaitUntil;
using testing_gif::Centre;
using testing_gif::kColours;
using testing_gif::SolidGif;

// The screen descriptor's width and height follow the signature, little-endian.
QByteArray GifHeader(const char* signature, quint16 width, quint16 height) {
    // For ("GIF89a", 20, 10) this gives the six signature bytes, then 0x14 0x00 0x0A 0x00: ten
    // bytes in all. The signature is read up to its first NUL.
    QByteArray header(signature);
    for (const quint16 value : {width, height}) {
        // Low byte first, then high byte, as the format's little-endian order requires.
        header.append(char(value & 0xFF));
        header.append(char(value >> 8));
    }
    return header;
}

// Serves files from siteDir_ on loopback HTTP and keeps local files in fileDir_. Time for the
// control's timers moves only through driver_, so a time limit is reached by hand. Each
// RemoteLoadComplete is recorded in announced_, and each RemoteLoadFailure is counted by
// failures_.
class RemoteGifTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(siteDir_.isValid() && fileDir_.isValid());
        ASSERT_TRUE(site_.Listen());
        player_.Move(0, 0, 20, 10);
        window_.show();
        // The slot writes cancel_ through the bool reference, so setting cancel_ before a read
        // makes the control drop what arrived after announcing it.
        QObject::connect(&player_, &ucAniGIF::RemoteLoadComplete,
                         [this](float width, float height, bool& Cancel) {
                             announced_.emplace_back(width, height);
                             Cancel = cancel_;
                         });
    }

    // Shows a two-frame animation (red, then green) to see whether a failed read keeps it.
    void ShowTwoFrames() {
        // Two frames of 100 ms; driver_ is never advanced here, so frame 1 (red) stays on show for
        // the checks that follow.
        ASSERT_TRUE(player_.LoadAnimatedGIF_Array(SolidGif(2)));
        ASSERT_EQ(Centre(player_), kColours[0]);
    }

    // Starts a read and runs events until it has been announced or has failed.
    void LoadRemote(const QString& path) {
        // Counting before the read starts means the wait ends only on an outcome that comes after
        // this call.
        const size_t before = Outcomes();
        player_.LoadAnimatedGIF_Remote(path);
        // A wait that times out is recorded together with the path, and the test goes on to its
        // own checks.
        EXPECT_TRUE(WaitUntil([&] { return Outcomes() > before; })) << path.toStdString();
        // Anything else the read might still report arrives now, and would be seen.
        WaitUntil([] { return false; }, 50);
    }

    // Sums announcements and failures; QSignalSpy counts as int, hence the cast.
    size_t Outcomes() const { return announced_.size() + size_t(failures_.count()); }

    // A single EXPECT checks both the open and that every byte was written.
    QString WriteLocal(const QString& name, const QByteArray& bytes) {
        const QString path = fileDir_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        return path;
    }

    QTemporaryDir siteDir_;
    QTemporaryDir fileDir_;
    // Members are built in declaration order, so each folder exists before the site serves it, and
    // clock_, driver_ and window_ come before player_, which the spy then watches from
    // construction.
    test::WebSite site_{siteDir_.path()};
    ManualClock clock_;
    ManualTimerDriver driver_{clock_};
    QWidget window_;
    ucAniGIF player_{&window_, &driver_};
    QSignalSpy failures_{&player_, &ucAniGIF::RemoteLoadFailure};
    std::vector<std::pair<float, float>> announced_;
    bool cancel_ = false;
};

// Twips are 15 per pixel, so the 20 x 10 animation is announced as 300 x 150. With stretch 4 the
// control, moved to 5 x 5, takes the animation's 20 x 10 once the frames load.
TEST_F(RemoteGifTest, ArrivingGifIsAnnouncedInContainerUnitsThenLoadedAndFitted) {
    player_.setContainerScale(ScaleMode::Twips);
    player_.setStretch(4);
    player_.Move(0, 0, 5, 5);
    site_.AddFile(QStringLiteral("anim.gif"), SolidGif(3));
    LoadRemote(site_.Url(QStringLiteral("anim.gif")).toString());
    EXPECT_EQ(failures_.count(), 0);
    ASSERT_EQ(announced_.size(), 1u);
    EXPECT_EQ(announced_[0], std::make_pair(300.0f, 150.0f)); // 20 by 10 pixels, 15 twips each
    EXPECT_EQ(player_.FrameCount(), 3);
    EXPECT_EQ(Centre(player_), kColours[0]);
    EXPECT_EQ(player_.size(), QSize(20, 10)); // autosize took the animation's size
}

TEST_F(RemoteGifTest, FailedReadsRaiseFailureAndKeepTheFramesShown) {
    const QByteArray gif = SolidGif(3);
    // The header alone with four bytes after it: 10 + 4 = 14 bytes, too short to be a GIF.
    site_.AddFile(QStringLiteral("short.gif"), GifHeader("GIF89a", 20, 10) + "abcd");
    // Differs from a valid three-frame GIF only in its six signature bytes.
    site_.AddFile(QStringLiteral("wrong.gif"), "GIF88a" + gif.mid(6));
    // The body is a valid GIF, but an error status alone must be enough to fail the read.
    site_.AddFailingFile(QStringLiteral("error.gif"), gif);
    QByteArray oversized = gif;
    // Pads with zero bytes to exactly kMaxBytes + 1, one byte past the cap.
    oversized.append(QByteArray(RemoteRead::kMaxBytes + 1 - gif.size(), '\0'));
    site_.AddFile(QStringLiteral("big.gif"), oversized);
    const struct {
        const char* name;
        QString path;
    } cases[] = {
        {"14 bytes", site_.Url(QStringLiteral("short.gif")).toString()},
        {"a signature of another version", site_.Url(QStringLiteral("wrong.gif")).toString()},
        {"an error status with a GIF as body", site_.Url(QStringLiteral("error.gif")).toString()},
        {"not found", site_.Url(QStringLiteral("missing.gif")).toString()},
        {"one byte above the cap", site_.Url(QStringLiteral("big.gif")).toString()},
        {"a missing file", fileDir_.filePath(QStringLiteral("missing.gif"))},
        {"a scheme that is not read", QStringLiteral("ftp://127.0.0.1/anim.gif")},
    };
    // Each case starts from a fresh two-frame animation and a cleared spy. announced_ is never
    // cleared here, so it staying empty shows that no case was ever announced.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShowTwoFrames();
        failures_.clear();
        LoadRemote(c.path);
        EXPECT_EQ(failures_.count(), 1);
        EXPECT_TRUE(announced_.empty());
        EXPECT_EQ(player_.FrameCount(), 2);
        EXPECT_EQ(Centre(player_), kColours[0]);
    }
}

// The arrival is still announced once, but because the handler cancels, the two frames stay loaded
// and frame 1 stays on show.
TEST_F(RemoteGifTest, CancelKeepsTheControlAsItWas) {
    ShowTwoFrames();
    cancel_ = true;
    site_.AddFile(QStringLiteral("anim.gif"), SolidGif(3));
    LoadRemote(site_.Url(QStringLiteral("anim.gif")).toString());
    EXPECT_EQ(announced_.size(), 1u);
    EXPECT_EQ(failures_.count(), 0);
    EXPECT_EQ(player_.FrameCount(), 2);
    EXPECT_EQ(Centre(player_), kColours[0]);
}

// "GIF87A" with a capital A is accepted. The size 640 x 3 is announced, then the control is left
// empty: no frames, no image, LoopsRemaining -1.
TEST_F(RemoteGifTest, SignatureInCapitalsWithoutFramesIsAnnouncedThenEmptiesTheControl) {
    ShowTwoFrames();
    // A global colour table is announced, and the file ends before it.
    const QByteArray fifteen = GifHeader("GIF87A", 640, 3) + QByteArray("\x80\0\0;\0", 5);
    // The explicit length of 5 keeps the embedded zero bytes; 10 header bytes plus 5 make 15.
    ASSERT_EQ(fifteen.size(), 15);
    site_.AddFile(QStringLiteral("bare.gif"), fifteen);
    LoadRemote(site_.Url(QStringLiteral("bare.gif")).toString());
    ASSERT_EQ(announced_.size(), 1u);
    EXPECT_EQ(announced_[0], std::make_pair(640.0f, 3.0f));
    EXPECT_EQ(failures_.count(), 0);
    EXPECT_EQ(player_.FrameCount(), 0);
    EXPECT_TRUE(player_.ShownImage().isNull());
    EXPECT_EQ(player_.LoopsRemaining(), -1);
}

// Reads the same file once by its plain path and once as a file URL built with
// QUrl::fromLocalFile.
TEST_F(RemoteGifTest, LocalFilesAreReadByPathAndByFileAddress) {
    const QString path = WriteLocal(QStringLiteral("anim.gif"), SolidGif(3));
    for (const QString& address : {path, QUrl::fromLocalFile(path).toString()}) {
        SCOPED_TRACE(address.toStdString());
        ShowTwoFrames();
        // Cleared each pass so the count of 1 belongs to this address; failures_ is not cleared,
        // so it staying at 0 covers both passes.
        announced_.clear();
        LoadRemote(address);
        EXPECT_EQ(failures_.count(), 0);
        EXPECT_EQ(announced_.size(), 1u);
        EXPECT_EQ(player_.FrameCount(), 3);
    }
}

// WaitUntil with a condition that is never true only runs events for 100 ms, giving a read time to
// report if one had started.
TEST_F(RemoteGifTest, AnEmptyPathDoesNothing) {
    ShowTwoFrames();
    player_.LoadAnimatedGIF_Remote({});
    WaitUntil([] { return false; }, 100);
    EXPECT_EQ(Outcomes(), 0u);
    EXPECT_EQ(player_.FrameCount(), 2);
}

// Adds a loopback server that queues connections and never reads from or answers them, so a read
// against it can end only by its time limit.
class SilentPeerTest : public RemoteGifTest {
protected:
    void SetUp() override {
        RemoteGifTest::SetUp();
        // Port 0 lets the system pick a free port, which serverPort gives back.
        ASSERT_TRUE(silent_.listen(QHostAddress::LocalHost, 0));
    }

    // Starts a read from the peer that accepts and never answers, and waits until it is there.
    void StartSilentRead() {
        player_.LoadAnimatedGIF_Remote(
            QStringLiteral("http://127.0.0.1:%1/anim.gif").arg(silent_.serverPort()));
        // Waiting for the connection makes sure the read is under way before the tests move the
        // clock.
        ASSERT_TRUE(WaitUntil([&] { return silent_.hasPendingConnections(); }));
    }

    QTcpServer silent_;
};

// The failure comes at exactly kTimeoutMs: one millisecond short gives none, the next millisecond
// gives one, and the shown frames stay.
TEST_F(SilentPeerTest, AReadWithoutAnswerFailsAtTheTimeLimit) {
    ShowTwoFrames();
    StartSilentRead();
    driver_.Advance(RemoteRead::kTimeoutMs - 1);
    EXPECT_EQ(failures_.count(), 0);
    driver_.Advance(1);
    EXPECT_EQ(failures_.count(), 1);
    EXPECT_EQ(player_.FrameCount(), 2);
}

// Starting a second read while the silent one waits lets the second load its three frames, and
// going past the time limit afterwards raises no failure for the dropped read.
TEST_F(SilentPeerTest, ANewReadDropsTheOneRunning) {
    StartSilentRead();
    site_.AddFile(QStringLiteral("anim.gif"), SolidGif(3));
    LoadRemote(site_.Url(QStringLiteral("anim.gif")).toString());
    EXPECT_EQ(player_.FrameCount(), 3);
    driver_.Advance(RemoteRead::kTimeoutMs);
    EXPECT_EQ(failures_.count(), 0);
}

} // namespace
} // namespace corvana
