// The goods picture pump of the assembled client against the stand-in web site on loopback:
// the order of the downloads, what ends a job, which bodies may become
// a picture file, and the stop when the player leaves the table. The pump's timer runs on the
// hand-moved clock; the downloads in real time.
#include "shop/goods_picture.h"
#include "support/socks_proxy/microsocks.h"
#include "support/table_fixture.h"
#include "support/table_server/goods_pictures.h"
#include "support/table_server/web_site.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <gtest/gtest.h>

namespace corvana {
namespace {

using test::ImageOf;
using test::WaitUntil;

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class GoodsPicPumpTest : public testing::Test, public test::TableFixture {
public:
    GoodsPicPumpTest() : TableFixture(test::kLargeTableScreen) {
        EXPECT_TRUE(site.Listen());
        picDir = dataDir.filePath(QStringLiteral("res"));
        QDir().mkpath(picDir);
        state.goods.GoodsPicDir = picDir + u'/';
        state.goods.GoodsResUrl = site.Url(QStringLiteral("res/")).toString();
    }

    // A catalogue entry for the picture sid; the site serves body for it unless body is empty.
    // Entries without their file in the picture folder are queued, as the catalogue does.
    void AddGoods(const QString& sid, const QByteArray& body, const QString& base = {}) {
        GoodsEntry entry;
        entry.PId = 500 + static_cast<qint32>(state.goods.GoodsInfo.size());
        entry.na = sid;
        entry.Sid = sid;
        entry.Ext = QStringLiteral(".gif");
        state.goods.GoodsInfo.push_back(entry);
        if (!body.isEmpty())
            site.AddFile(QStringLiteral("res/") + sid + entry.Ext, body);
        state.goods.GoodsPicQueue.push_back(
            {.PId = entry.PId,
             .Url = (base.isEmpty() ? state.goods.GoodsResUrl : base) + sid + entry.Ext,
             .Sid = sid,
             .Ext = entry.Ext,
             .Status = 0,
             .Index = state.goods.GoodsNum()});
        state.goods.GoodsPicCount = static_cast<qint16>(state.goods.GoodsPicQueue.size());
        // One stack of each goods, so its picture shows in the window's cells in order.
        state.goods.MyGoodsStacks.push_back(
            {.Id = entry.PId, .Count = 1, .CatIndex = state.goods.GoodsNum()});
    }

    void Tick() { driver.Advance(GoodsPicPump::kTickMs); }
    // Real time for the site and the download, without a tick.
    static bool Await(const std::function<bool()>& pred) { return WaitUntil(pred); }
    static void RunEvents() {
        WaitUntil([] { return false; }, 150);
    }
    // Ticks, each followed by the real time a started download needs, until the pump is off.
    void RunPumpToEnd() {
        for (int ticks = 0; PumpOn() && ticks < 100; ++ticks) {
            Tick();
            Await([&] { return state.goods.GoodsPicState != -1; });
        }
    }

    bool PumpOn() { return app.goods.Window().Timer1.Enabled(); }
    QString PicPath(const QString& sid) const {
        return picDir + u'/' + sid + QStringLiteral(".gif");
    }
    const GoodsEntry& Entry(int e) const { return state.goods.GoodsInfo[static_cast<size_t>(e)]; }

    QTemporaryDir siteDir;
    test::WebSite site{siteDir.path()};
    QString picDir;
};

TEST_F(GoodsPicPumpTest, PicturesComeOneAfterAnotherAndShowOneTickAfterTheyAreStored) {
    const QStringList sids{QStringLiteral("rose"), QStringLiteral("coin"), QStringLiteral("cup")};
    for (int i = 0; i < 3; ++i)
        AddGoods(sids[i], test::GoodsPictureGif(i));
    app.goods.Form_Load();
    app.goods.ShowGoodsPage(1);
    FrmGoods& window = app.goods.Window();
    Tick();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(sids[i].toStdString());
        EXPECT_EQ(state.goods.CurGoodsPic.Sid, sids[i]);
        EXPECT_EQ(state.goods.GoodsPicState, -1);
        ASSERT_TRUE(Await([&] { return state.goods.GoodsPicState > 0; }));
        EXPECT_EQ(state.goods.GoodsPicState, Entry(i + 1).PId);
        EXPECT_EQ(site.Requests(), i + 1) << "one download at a time";
        EXPECT_EQ(ReadFile(PicPath(sids[i])), test::GoodsPictureGif(i));
        EXPECT_FALSE(Entry(i + 1).HasPic);
        EXPECT_TRUE(window.iPic1[i + 1].Picture().isNull());
        app.goods.iPic1_Click(3);
        // This tick shows the picture, redraws with cell 1 selected, and starts the next job.
        Tick();
        EXPECT_TRUE(Entry(i + 1).HasPic);
        EXPECT_EQ(ImageOf(window.iPic1[i + 1].Picture()),
                  ImageOf(QPixmap::fromImage(ReadGoodsPicture(test::GoodsPictureGif(i)))));
        EXPECT_EQ(window.LblNum[0].Tag(), QStringLiteral("1"));
    }
    Tick();
    Tick();
    EXPECT_FALSE(PumpOn());
    EXPECT_EQ(state.goods.GoodsPicCount, 0);
    EXPECT_EQ(site.Requests(), 3);
}

// The site's answer ends the job: a refusal or a body that is no picture leaves the goods
// without one, is never asked again, and the next job follows.
TEST_F(GoodsPicPumpTest, AnAnswerWithoutAPictureEndsItsJobAndThePumpGoesOn) {
    const QByteArray oldPicture = test::GoodsPictureGif(3);
    const struct {
        const char* name;
        const char* sid;
        QByteArray body; // empty: the site has no such file
        int requests;    // for this job
    } cases[] = {
        {"missing on the site (404)", "gone", {}, 1},
        {"a page instead of a picture", "page", "<html><body>sorry</body></html>", 1},
        {"a cut-off picture", "cut", test::GoodsPictureGif(2).left(20), 1},
        {"no picture name", "", test::GoodsPictureGif(0), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        state.goods.GoodsInfo.resize(1);
        state.goods.GoodsPicQueue.clear();
        state.goods.MyGoodsStacks.clear();
        const int before = site.Requests();
        const QString sid = QString::fromLatin1(c.sid);
        if (!sid.isEmpty()) {
            QFile old(PicPath(sid));
            ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write(oldPicture) > 0);
        }
        AddGoods(sid, c.body);
        AddGoods(QStringLiteral("after"), test::GoodsPictureGif(1));
        app.goods.Form_Load();
        RunPumpToEnd();
        EXPECT_FALSE(PumpOn());
        EXPECT_EQ(site.Requests() - before, c.requests + 1);
        EXPECT_FALSE(Entry(1).HasPic);
        if (!sid.isEmpty()) {
            EXPECT_EQ(state.goods.GoodsPicQueue[0].Status, -1);
            EXPECT_EQ(ReadFile(PicPath(sid)), oldPicture) << "the old file stays";
        }
        EXPECT_TRUE(Entry(2).HasPic) << "the next job was fetched";
        ASSERT_TRUE(QFile::remove(PicPath(QStringLiteral("after"))));
    }
}

// Another site's picture never lands in the picture folder, whatever the goods' own site says.
TEST_F(GoodsPicPumpTest, ARedirectToAnotherSiteIsNotFollowed) {
    QTemporaryDir otherDir;
    test::WebSite other{otherDir.path()};
    other.AddFile(QStringLiteral("res/far.gif"), test::GoodsPictureGif(0));
    ASSERT_TRUE(other.Listen());
    site.AddRedirect(QStringLiteral("res/far.gif"), other.Url(QStringLiteral("res/far.gif")));
    AddGoods(QStringLiteral("far"), {});
    AddGoods(QStringLiteral("near"), test::GoodsPictureGif(2));
    app.goods.Form_Load();
    RunPumpToEnd();
    EXPECT_EQ(other.Requests(), 0);
    EXPECT_FALSE(QFile::exists(PicPath(QStringLiteral("far"))));
    EXPECT_FALSE(Entry(1).HasPic);
    EXPECT_TRUE(Entry(2).HasPic) << "the next job was fetched";
}

TEST_F(GoodsPicPumpTest, WithNothingMissingThePumpStopsOnItsFirstTick) {
    app.goods.Form_Load();
    EXPECT_TRUE(PumpOn());
    Tick();
    EXPECT_FALSE(PumpOn());
    RunEvents();
    EXPECT_EQ(site.Requests(), 0);
}

// A picture that cannot be fetched at all, from a site that refuses the connection or one that
// never answers, ends its job without a picture and the next picture comes.
TEST_F(GoodsPicPumpTest, ADownloadThatFailsOnTheWayLetsTheNextOneRun) {
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    const QString refused =
        QStringLiteral("http://127.0.0.1:%1/res/").arg(test::FreeLoopbackPort());
    const QString mute = QStringLiteral("http://127.0.0.1:%1/res/").arg(silent.serverPort());
    for (const QString& base : {refused, mute}) {
        state.goods = {};
        state.goods.GoodsPicDir = picDir + u'/';
        state.goods.GoodsResUrl = site.Url(QStringLiteral("res/")).toString();
        QFile::remove(PicPath(QStringLiteral("near")));
        AddGoods(QStringLiteral("far"), {}, base);
        AddGoods(QStringLiteral("near"), test::GoodsPictureGif(2));
        app.goods.Form_Load();
        Tick();
        EXPECT_EQ(state.goods.CurGoodsPic.Sid, QStringLiteral("far"));
        RunEvents();
        if (base == mute)
            driver.Advance(GoodsPicPump::kTimeoutMs); // its time runs out
        RunPumpToEnd();
        EXPECT_EQ(state.goods.GoodsPicQueue[0].Status, -1) << qPrintable(base);
        EXPECT_FALSE(Entry(1).HasPic);
        EXPECT_TRUE(Entry(2).HasPic) << qPrintable(base);
        EXPECT_FALSE(PumpOn());
    }
}

TEST_F(GoodsPicPumpTest, LeavingTheTableStopsThePumpAndEmptiesTheQueue) {
    AddGoods(QStringLiteral("rose"), test::GoodsPictureGif(0));
    AddGoods(QStringLiteral("coin"), test::GoodsPictureGif(1));
    app.goods.Form_Load();
    Tick();
    ASSERT_EQ(state.goods.GoodsPicState, -1);
    state.match.LeavingTable = true;
    Tick();
    EXPECT_FALSE(PumpOn());
    EXPECT_EQ(state.goods.GoodsPicCount, 0);
    EXPECT_TRUE(state.goods.GoodsPicQueue.empty());
    EXPECT_EQ(state.goods.GoodsPicState, 0);
    RunEvents();
    state.match.LeavingTable = false;
    for (int i = 0; i < 3; ++i)
        Tick();
    RunEvents();
    EXPECT_FALSE(QFile::exists(PicPath(QStringLiteral("rose"))));
    EXPECT_FALSE(QFile::exists(PicPath(QStringLiteral("coin"))));
    EXPECT_LE(site.Requests(), 1);
}

} // namespace
} // namespace corvana
