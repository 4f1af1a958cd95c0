// The site's goods catalogue read at start-up: what refuses the start with a box, what stops it
// as a fault, the numbers, prices, pictures present and pictures queued for download.
#include "controls/gif/gif_frame_encoder.h"
#include "platform/handler_fault.h"
#include "shop/goods_catalogue.h"
#include "shop/goods_requests.h"
#include "state/goods_lookup.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace corvana {
namespace {

// Site number used both for the folder name site3 and for which price attribute counts, price3.
constexpr qint16 kSite = 3;
const QByteArray kDownload = R"(<download res=" http://pics.example/goods/ "/>)";

// A goods element with every attribute, this site's price among them.
QByteArray Item(int k, const QByteArray& id, const QByteArray& sid,
                const QByteArray& price = "price3=\"10\"", const QByteArray& exchange = "0") {
    // For example, Item(1, "3", "a") gives <i1 id="3" na="n3" des="d" un="个" sid1="a" qlt="1"
    // exchange="0" price3="10"/>. The sid doubles as the picture name.
    return "<i" + QByteArray::number(k) + " id=\"" + id + "\" na=\"n" + id +
           "\" des=\"d\" un=\"个\" sid1=\"" + sid + "\" qlt=\"1\" exchange=\"" + exchange + "\" " +
           price + "/>";
}

QByteArray Items(const QByteArray& n, const QByteArray& children) {
    // The count n is passed as text, so tests can give "-1" or "2abc".
    return "<item n=\"" + n + "\">" + children + "</item>";
}

QByteArray Catalogue(const QByteArray& body) {
    // The declaration names UTF-8, which matches the bytes these helpers build.
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><root>" + body + "</root>";
}

// Each test gets a fresh temporary folder. SetUp points the goods paths at site 3 there.
class GoodsCatalogueTest : public testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT in SetUp ends the test before its body runs.
        ASSERT_TRUE(dir.isValid());
        InitGoodsPic(goods, dir.path(), kSite);
    }

    void Write(const QByteArray& content, qint16 site = kSite) {
        ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("site%1").arg(site))));
        QFile file(dir.filePath(QStringLiteral("site%1/iteminfo.xml").arg(site)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    bool Read(const QByteArray& content) {
        Write(content);
        // Returns false for a refused catalogue; a malformed one throws HandlerFault instead.
        return GetAllGoods(goods, kSite);
    }

    void WritePicture(const QString& name, QSize size) {
        QImage frame(size, QImage::Format_Indexed8);
        frame.setColorTable({qRgb(200, 10, 10), qRgb(0, 0, 0)});
        frame.fill(0);
        QFile file(goods.GoodsPicDir + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(EncodeFrameGIF(frame, -1));
    }

    QTemporaryDir dir;
    GoodsState goods;
};

TEST_F(GoodsCatalogueTest, PathsLieInTheGameFolderAndThePictureFolderIsCreated) {
    InitGoodsPic(goods, dir.path(), 12);
    // The XML lies under siteN of the given folder. The picture folder is res/ with a trailing
    // slash, so names can be appended directly.
    EXPECT_EQ(goods.GoodsXmlPath, dir.path() + QStringLiteral("/site12/iteminfo.xml"));
    EXPECT_EQ(goods.GoodsPicDir, dir.path() + QStringLiteral("/res/"));
    EXPECT_TRUE(QDir(goods.GoodsPicDir).exists());
}

TEST_F(GoodsCatalogueTest, InitEmptiesTheDownloadQueue) {
    // Sets every queue field to a non-initial value so that each reset can be seen.
    goods.GoodsPicQueue.resize(2);
    goods.GoodsPicCount = 2;
    goods.CurGoodsPic.PId = 5;
    goods.CurGoodsPicIdx = 2;
    goods.GoodsPicState = -1;
    InitGoodsPic(goods, dir.path(), kSite);
    EXPECT_TRUE(goods.GoodsPicQueue.empty());
    EXPECT_EQ(goods.GoodsPicCount, 0);
    EXPECT_EQ(goods.CurGoodsPic.PId, 0);
    EXPECT_EQ(goods.CurGoodsPicIdx, 0);
    EXPECT_EQ(goods.GoodsPicState, 0);
}

TEST_F(GoodsCatalogueTest, APictureFolderThatCannotBeCreatedIsAFault) {
    QFile blocker(dir.filePath(QStringLiteral("game")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the game folder should be
    blocker.close();
    // A plain file called game stands where the folder must go, so the picture folder cannot be
    // made.
    EXPECT_THROW(InitGoodsPic(goods, blocker.fileName(), kSite), HandlerFault);
}

struct RefusedCase {
    const char* label;
    // When the content is nullptr, no file is written at all.
    const char* content; // nullptr: no file
};

class RefusedCatalogue : public GoodsCatalogueTest,
                         public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedCatalogue, EndsTheStartWithItsBox) {
    if (GetParam().content)
        Write(GetParam().content);
    // Refusal means false with no goods read.
    EXPECT_FALSE(GetAllGoods(goods, kSite));
    EXPECT_EQ(goods.GoodsNum(), 0);
}

// Refused cases: no file, text that is not XML, an empty file, no download element, a blank
// address, and addresses with a file scheme, an ftp scheme or no scheme.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedCatalogue,
    testing::Values(RefusedCase{"Missing", nullptr}, RefusedCase{"NotXml", "goods: none"},
                    RefusedCase{"Empty", ""},
                    RefusedCase{"NoDownload", "<items><item n=\"0\"/></items>"},
                    RefusedCase{"BlankAddress", "<items><download res=\"   \"/></items>"},
                    RefusedCase{"FileAddress", "<x><download res=\"file:///etc/\"/></x>"},
                    RefusedCase{"FtpAddress", "<x><download res=\"ftp://pics.example/\"/></x>"},
                    RefusedCase{"RelativeAddress", "<x><download res=\"pics/\"/></x>"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(GoodsCatalogueTest, AnAddressAloneIsACatalogueWithoutGoods) {
    // A catalogue with only the download element is accepted: it holds no goods and queues no
    // pictures.
    ASSERT_TRUE(Read(Catalogue(kDownload)));
    EXPECT_EQ(goods.GoodsResUrl, QStringLiteral("http://pics.example/goods/"));
    EXPECT_EQ(goods.GoodsNum(), 0);
    EXPECT_EQ(goods.GoodsPicCount, 0);
}

struct MalformedCase {
    const char* label;
    QByteArray body; // after the download element
};

class MalformedCatalogue : public GoodsCatalogueTest,
                           public testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedCatalogue, IsAFault) {
    // Each malformed body throws rather than returning false.
    EXPECT_THROW(Read(Catalogue(kDownload + GetParam().body)), HandlerFault);
}

// Cases: item or quality without n, a negative count, a level without des, fewer children than n,
// an item without na, only another site's price, an empty qlt, an id one above the 32-bit maximum
// 2147483647, and an exchange above the 16-bit maximum 32767.
INSTANTIATE_TEST_SUITE_P(
    Elements, MalformedCatalogue,
    testing::Values(
        MalformedCase{"ItemWithoutN", "<item><i1/></item>"},
        MalformedCase{"QualityWithoutN", "<quality/>"}, MalformedCase{"NegativeN", Items("-1", "")},
        MalformedCase{"QualityLevelWithoutDes",
                      R"(<quality n="1"><q1 id="1" color="2"/></quality>)"},
        MalformedCase{"ItemMissingWithinN", Items("2", Item(1, "3", "a"))},
        MalformedCase{
            "ItemWithoutName",
            Items("1", R"(<i1 id="3" des="d" un="u" sid1="a" qlt="1" exchange="0" price3="1"/>)")},
        MalformedCase{
            "PriceOfAnotherSiteOnly",
            Items(
                "1",
                R"(<i1 id="3" na="n" des="d" un="u" sid1="a" qlt="1" exchange="0" price4="1"/>)")},
        MalformedCase{
            "EmptyQuality",
            Items("1",
                  R"(<i1 id="3" na="n" des="d" un="u" sid1="a" qlt="" exchange="0" price3="1"/>)")},
        MalformedCase{"IdBeyond32Bits", Items("1", Item(1, "2147483648", "a"))},
        MalformedCase{"ExchangeBeyond16Bits",
                      Items("1", Item(1, "3", "a", "price3=\"1\"", "40000"))}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(GoodsCatalogueTest, ADownloadWithoutAnAddressAttributeIsAFault) {
    // A missing res attribute throws, while a blank one is refused with false (the BlankAddress
    // case).
    EXPECT_THROW(Read(Catalogue("<download/>")), HandlerFault);
}

struct NumberCase {
    const char* text;
    qint32 id;
};

class CatalogueNumber : public GoodsCatalogueTest,
                        public testing::WithParamInterface<NumberCase> {};

// The same text serves as id, exchange and price, so all three are read alike.
TEST_P(CatalogueNumber, IsTheLeadingNumberRoundedHalfToEven) {
    const QByteArray text = GetParam().text;
    ASSERT_TRUE(Read(Catalogue(
        kDownload +
        Items("1", "<i1 id=\"" + text + R"(" na="n" des="d" un="u" sid1="a" qlt="1" exchange=")" +
                       text + "\" price3=\"" + text + "\"/>"))));
    const GoodsEntry& entry = goods.GoodsInfo[1];
    EXPECT_EQ(entry.PId, GetParam().id);
    EXPECT_EQ(entry.PPrice, GetParam().id);
    EXPECT_EQ(entry.exchange, GetParam().id);
}

// Ties round to even (12.5 → 12, 13.5 → 14, -2.5 → -2). Trailing letters are dropped, text without
// a number reads 0, and inner spaces are skipped (" 1 5" → 15).
INSTANTIATE_TEST_SUITE_P(Texts, CatalogueNumber,
                         testing::Values(NumberCase{"12.5", 12}, NumberCase{"13.5", 14},
                                         NumberCase{"0.5", 0}, NumberCase{"-2.5", -2},
                                         NumberCase{"7abc", 7}, NumberCase{"abc", 0},
                                         NumberCase{"", 0}, NumberCase{" 1 5", 15},
                                         NumberCase{"32767", 32767}));

TEST_F(GoodsCatalogueTest, CountsReadTheirLeadingNumber) {
    // The count "2abc" reads as 2, so both items are taken.
    ASSERT_TRUE(Read(Catalogue(kDownload + Items("2abc", Item(1, "3", "a") + Item(2, "4", "b")))));
    EXPECT_EQ(goods.GoodsNum(), 2);
}

struct QualityCase {
    const char* text;
    std::optional<qint16> qlt; // nothing: a fault
};

class ItemQuality : public GoodsCatalogueTest, public testing::WithParamInterface<QualityCase> {};

// Quality is stricter than the other numbers: surrounding spaces are allowed, but anything other
// than a whole 16-bit integer throws.
TEST_P(ItemQuality, MustBeA16BitInteger) {
    const QByteArray content =
        Catalogue(kDownload +
                  Items("1", "<i1 id=\"3\" na=\"n\" des=\"d\" un=\"u\" sid1=\"a\" qlt=\"" +
                                 QByteArray(GetParam().text) + "\" exchange=\"0\" price3=\"1\"/>"));
    if (!GetParam().qlt) {
        EXPECT_THROW(Read(content), HandlerFault);
        return;
    }
    ASSERT_TRUE(Read(content));
    EXPECT_EQ(goods.GoodsInfo[1].qlt, *GetParam().qlt);
}

INSTANTIATE_TEST_SUITE_P(Texts, ItemQuality,
                         testing::Values(QualityCase{"2", 2}, QualityCase{" -3 ", -3},
                                         QualityCase{"32767", 32767}, QualityCase{"", {}},
                                         QualityCase{"x", {}}, QualityCase{"2.5", {}},
                                         QualityCase{"2abc", {}}, QualityCase{"32768", {}}));

TEST_F(GoodsCatalogueTest, QualityLevelsFillTheirSlotsAndSkipMissingOnes) {
    ASSERT_TRUE(Read(Catalogue(
        kDownload +
        R"(<quality n="3"><q1 id="10" color="255" des="普通"/><q3 id="30" color="16711680" des="稀有"/></quality>)")));
    // Levels are indexed by their q number, so n = 3 gives four slots. The absent q2 keeps Id 0.
    ASSERT_EQ(goods.GoodsQualities.size(), 4u);
    EXPECT_EQ(goods.GoodsQualities[1].Id, 10);
    EXPECT_EQ(goods.GoodsQualities[1].Des, QStringLiteral("普通"));
    EXPECT_EQ(goods.GoodsQualities[2].Id, 0);
    EXPECT_EQ(goods.GoodsQualities[3].Color, 16711680);
}

TEST_F(GoodsCatalogueTest, ThePriceIsThatOfTheSite) {
    // Written for site 12, so only price12 counts and price3 is ignored.
    Write(Catalogue(kDownload + Items("1", Item(1, "3", "a", "price3=\"1\" price12=\"40000\""))),
          12);
    // Re-initialised so that the paths point at site 12 rather than site 3.
    InitGoodsPic(goods, dir.path(), 12);
    ASSERT_TRUE(GetAllGoods(goods, 12));
    EXPECT_EQ(goods.GoodsInfo[1].PPrice, 40000);
    // 40000 does not fit in 16 bits, so the price is held wider.
    EXPECT_EQ(GetGoodsPrice(goods, 3), 40000); // beyond 16 bits
}

TEST_F(GoodsCatalogueTest, ForADuplicatedIdTheFirstEntryWins) {
    // Ids 5, 3, 3: the first 3, at index 2 with price 11, wins over the later one at 99.
    ASSERT_TRUE(Read(
        Catalogue(kDownload + Items("3", Item(1, "5", "a") + Item(2, "3", "b", "price3=\"11\"") +
                                             Item(3, "3", "c", "price3=\"99\"")))));
    EXPECT_EQ(GoodsIndexOf(goods, 3), 2);
    EXPECT_EQ(GetGoodsPrice(goods, 3), 11);
    EXPECT_EQ(GoodsIndexOf(goods, 4), 0);
    EXPECT_EQ(GetGoodsPrice(goods, 4), 0);
}

TEST_F(GoodsCatalogueTest, AnEmptyCatalogueHasNoPrices) {
    // With nothing read, every id, 0 included, has price 0.
    EXPECT_EQ(GetGoodsPrice(goods, 0), 0);
    EXPECT_EQ(GetGoodsPrice(goods, 3), 0);
}

TEST_F(GoodsCatalogueTest, ReadsUtf8AndGb2312Files) {
    const QString name = QStringLiteral("香烟");
    // The same text is encoded as UTF-8 and as GB2312, and each declaration names its encoding, so
    // the reader must decode by the declaration.
    for (const char* encoding : {"utf-8", "gb2312"}) {
        QStringEncoder encoder(encoding);
        ASSERT_TRUE(encoder.isValid()) << encoding;
        const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?><root>")
                                 .arg(QLatin1String(encoding)) +
                             QString::fromUtf8(kDownload) +
                             QStringLiteral("<item n=\"1\"><i1 id=\"3\" na=\"") + name +
                             QStringLiteral("\" des=\"一包\" un=\"包\" sid1=\"a\" qlt=\"1\" "
                                            "exchange=\"0\" price3=\"5\"/></item></root>");
        const QByteArray bytes = encoder.encode(text);
        ASSERT_TRUE(Read(bytes)) << encoding;
        EXPECT_EQ(goods.GoodsInfo[1].na, name) << encoding;
        EXPECT_EQ(goods.GoodsInfo[1].un, QStringLiteral("包")) << encoding;
        // Resets the goods paths and queue before the next encoding's read.
        InitGoodsPic(goods, dir.path(), kSite);
    }
}

// have.gif exists, so it is loaded. The other two are missing and queued in catalogue order, each
// with its entry index, the address plus sid plus ".gif", and Status 0.
TEST_F(GoodsCatalogueTest, PresentPicturesAreLoadedAndMissingOnesQueued) {
    WritePicture(QStringLiteral("have.gif"), {7, 5});
    ASSERT_TRUE(
        Read(Catalogue(kDownload + Items("3", Item(1, "5", "have") + Item(2, "6", "need-1_a.b") +
                                                  Item(3, "8", "also")))));
    const GoodsEntry& present = goods.GoodsInfo[1];
    EXPECT_TRUE(present.HasPic);
    EXPECT_EQ(present.Pic.size(), QSize(7, 5));
    EXPECT_EQ(present.Pic.pixelColor(3, 2), QColor(200, 10, 10));
    EXPECT_FALSE(goods.GoodsInfo[2].HasPic);

    ASSERT_EQ(goods.GoodsPicCount, 2);
    ASSERT_EQ(goods.GoodsPicQueue.size(), 2u);
    const GoodsPicJob& job = goods.GoodsPicQueue[0];
    EXPECT_EQ(job.PId, 6);
    EXPECT_EQ(job.Url, QStringLiteral("http://pics.example/goods/need-1_a.b.gif"));
    EXPECT_EQ(job.Sid, QStringLiteral("need-1_a.b"));
    EXPECT_EQ(job.Ext, QStringLiteral(".gif"));
    EXPECT_EQ(job.Status, 0);
    EXPECT_EQ(job.Index, 2);
    EXPECT_EQ(goods.GoodsPicQueue[1].Index, 3);
}

TEST_F(GoodsCatalogueTest, APictureFileThatIsNoPictureIsAFault) {
    QFile broken(goods.GoodsPicDir + QStringLiteral("bad.gif"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The text starts like a GIF header but holds no image.
    broken.write("GIF89a but not really");
    broken.close();
    EXPECT_THROW(Read(Catalogue(kDownload + Items("1", Item(1, "3", "bad")))), HandlerFault);
}

class PictureName : public GoodsCatalogueTest, public testing::WithParamInterface<const char*> {};

// Names that are not plain are neither loaded nor queued. secret.gif sits beside res/, where
// "../secret" would reach.
TEST_P(PictureName, ThatIsNotPlainGetsNoPictureAndNoDownload) {
    // A picture beside the picture folder that a climbing name would reach.
    QFile outside(dir.filePath(QStringLiteral("secret.gif")));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.close();
    QByteArray sid = GetParam();
    // Quotes become &quot; so that a name can sit inside the attribute value.
    sid.replace("\"", "&quot;");
    ASSERT_TRUE(Read(Catalogue(kDownload + Items("1", Item(1, "3", sid)))));
    EXPECT_FALSE(goods.GoodsInfo[1].HasPic);
    EXPECT_EQ(goods.GoodsPicCount, 0);
    EXPECT_TRUE(goods.GoodsPicQueue.empty());
}

// Cases: empty, dot, dot-dot, a climbing path, slash and backslash separators, non-ASCII letters,
// a space, a question mark, a percent escape, and a character reference the parser turns into a
// newline.
INSTANTIATE_TEST_SUITE_P(Names, PictureName,
                         testing::Values("", ".", "..", "../secret", "a/b", "a\\b", "香烟", "a b",
                                         "a?b", "a%2Fb", "a&#10;"));

} // namespace
} // namespace corvana
