/*
 * Tests the built-in picture resources, looked up by number and type name. Every GIF and APNG
 * number must decode at its listed size and format, and no other number may exist under either
 * type. Type names match in any case, and the load helpers fill a target only on success. Decode
 * reads each resource's bytes with QImageReader, and ExpectRuns checks the result and both lookup
 * entry points against a run table.
 */
#include "controls/kit/image_control.h"
#include "controls/pictures/picture_resources.h"
#include "support/qt_printers.h"

#include <QBuffer>
#include <QImageReader>
#include <QSet>
#include <gtest/gtest.h>

namespace corvana {
namespace {

// Consecutive ids from first to last inclusive, all with the same width and height.
struct SizeRun {
    int first;
    int last;
    int width;
    int height;
};

// Every "GIF" number and its size, as the callers expect them.
constexpr SizeRun kGifSizes[] = {
    {3, 31, 86, 118},     {35, 47, 86, 118},     {51, 63, 86, 118},    {130, 130, 78, 103},
    {131, 131, 92, 107},  {132, 132, 108, 113},  {133, 133, 119, 116}, {134, 134, 132, 122},
    {135, 135, 142, 123}, {136, 136, 154, 128},  {137, 137, 166, 129}, {138, 138, 175, 132},
    {139, 139, 183, 135}, {140, 140, 193, 136},  {141, 141, 197, 137}, {142, 142, 204, 141},
    {143, 143, 209, 140}, {144, 144, 211, 143},  {145, 145, 213, 144}, {146, 146, 214, 145},
    {147, 147, 215, 147}, {148, 149, 215, 148},  {150, 151, 48, 30},   {152, 169, 55, 31},
    {170, 173, 70, 29},   {174, 177, 64, 26},    {178, 186, 66, 38},   {187, 192, 62, 25},
    {193, 196, 66, 38},   {205, 205, 135, 81},   {206, 207, 115, 83},  {212, 217, 62, 34},
    {218, 221, 135, 81},  {222, 226, 115, 83},   {227, 232, 135, 81},  {233, 238, 115, 83},
    {240, 240, 85, 90},   {241, 241, 87, 92},    {242, 259, 85, 90},   {260, 260, 78, 104},
    {261, 261, 76, 103},  {262, 262, 78, 108},   {264, 264, 157, 165}, {280, 282, 70, 29},
    {283, 300, 43, 24},   {301, 354, 72, 95},    {360, 362, 70, 29},   {400, 419, 157, 165},
    {420, 420, 124, 153}, {421, 428, 183, 159},  {450, 450, 110, 146}, {451, 451, 82, 113},
    {454, 455, 101, 30},  {456, 457, 223, 32},   {458, 459, 55, 31},   {501, 502, 93, 29},
    {506, 509, 57, 13},   {510, 513, 95, 36},    {514, 515, 21, 21},   {520, 520, 85, 32},
    {522, 523, 324, 52},  {524, 525, 211, 77},   {526, 526, 128, 101}, {527, 528, 113, 33},
    {529, 534, 13, 13},   {535, 535, 46, 24},    {536, 536, 47, 24},   {537, 538, 46, 24},
    {539, 539, 47, 24},   {540, 540, 46, 24},    {542, 543, 129, 102}, {544, 544, 113, 33},
    {550, 551, 16, 16},   {552, 554, 47, 23},    {560, 561, 93, 29},   {562, 565, 27, 36},
    {567, 571, 47, 43},   {576, 578, 47, 43},    {579, 580, 28, 30},   {581, 582, 96, 30},
    {591, 596, 308, 292}, {640, 643, 43, 17},    {644, 647, 24, 26},   {648, 651, 19, 19},
    {652, 655, 47, 25},   {656, 657, 80, 36},    {658, 659, 71, 30},   {660, 663, 21, 22},
    {664, 667, 27, 24},   {668, 685, 85, 85},    {765, 768, 81, 21},   {769, 776, 30, 15},
    {806, 827, 19, 26},   {830, 830, 78, 25},    {831, 831, 78, 26},   {832, 835, 83, 17},
    {846, 849, 56, 19},   {876, 887, 47, 43},    {888, 907, 100, 100}, {910, 925, 38, 31},
    {926, 933, 31, 31},   {1018, 1021, 95, 63},  {1024, 1024, 47, 43}, {1030, 1031, 101, 30},
    {1092, 1099, 33, 20}, {1100, 1102, 150, 45}, {1103, 1108, 31, 31}, {1109, 1116, 67, 27},
    {1117, 1118, 46, 18}, {1119, 1120, 18, 18},  {1121, 1132, 67, 27},
};

// APNG resources, each checked as a single PNG frame at the listed size.
constexpr SizeRun kSheetSizes[] = {
    {801, 801, 38, 530}, {802, 802, 603, 345}, {803, 803, 1400, 1400},
    {804, 804, 22, 290}, {805, 805, 418, 83},
};

// Ids whose data is JPEG although filed under GIF.
const QSet<int> kJpegIds = {501, 502, 577, 578};
// Inclusive range of animated GIF ids, checked for 5 to 43 frames.
constexpr int kFirstEmoticon = 668;
constexpr int kLastEmoticon = 685;

struct Decoded {
    QByteArray format;
    QSize size;
    int frames = 0;
};

// Reads every frame: frames counts them, and size holds the first frame's size or an empty QSize
// once a later frame differs; absent data reads no frame, so frames stays 0.
Decoded Decode(quint16 id, QStringView type) {
    QByteArray bytes = ReadResourceBytes(id, type);
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    Decoded decoded;
    decoded.format = reader.format();
    // read() returns a null image once no frame is left, which ends the loop.
    for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read()) {
        if (decoded.frames++ == 0)
            decoded.size = frame.size();
        else if (frame.size() != decoded.size)
            decoded.size = QSize(); // every frame of an animation has the canvas size
    }
    return decoded;
}

void ExpectRuns(const SizeRun* begin, const SizeRun* end, QStringView type) {
    for (const SizeRun* run = begin; run != end; ++run) {
        for (int id = run->first; id <= run->last; ++id) {
            SCOPED_TRACE(type.toString().toStdString() + " " + std::to_string(id));
            const Decoded decoded = Decode(static_cast<quint16>(id), type);
            EXPECT_EQ(decoded.size, QSize(run->width, run->height));
            // Expected format: png under APNG, jpeg for ids in kJpegIds, otherwise gif.
            QByteArray format = "gif";
            if (type == QLatin1String("APNG"))
                format = "png";
            else if (kJpegIds.contains(id))
                format = "jpeg";
            EXPECT_EQ(decoded.format, format);
            if (id >= kFirstEmoticon && id <= kLastEmoticon && type == QLatin1String("GIF")) {
                EXPECT_GE(decoded.frames, 5);
                EXPECT_LE(decoded.frames, 43);
            } else {
                EXPECT_EQ(decoded.frames, 1);
            }
            // GetResPicture and ResPictureSize must both agree with the decoded size for the same
            // id.
            EXPECT_EQ(GetResPicture(static_cast<quint16>(id), type).size(),
                      QSize(run->width, run->height));
            EXPECT_EQ(ResPictureSize(static_cast<quint16>(id), type),
                      QSize(run->width, run->height));
        }
    }
}

TEST(PictureResources, EveryGifNumberDecodesAtItsSizeAndFormat) {
    ExpectRuns(std::begin(kGifSizes), std::end(kGifSizes), u"GIF");
}

TEST(PictureResources, EverySpriteSheetIsAPngAtItsSize) {
    ExpectRuns(std::begin(kSheetSizes), std::end(kSheetSizes), u"APNG");
}

TEST(PictureResources, NoOtherNumberExists) {
    QSet<int> gif;
    for (const SizeRun& run : kGifSizes)
        for (int id = run.first; id <= run.last; ++id)
            gif.insert(id);
    // 549 distinct ids across the runs; a mistyped or overlapping run would change the count.
    EXPECT_EQ(gif.size(), 549);
    // Scans every 16-bit id under both type names: data must exist for exactly the listed ids.
    for (int id = 0; id <= 0xFFFF; ++id) {
        const bool sheet = id >= 801 && id <= 805;
        EXPECT_EQ(!ReadResourceBytes(static_cast<quint16>(id), u"GIF").isEmpty(), gif.contains(id))
            << id;
        EXPECT_EQ(!ReadResourceBytes(static_cast<quint16>(id), u"APNG").isEmpty(), sheet) << id;
    }
}

TEST(PictureResources, TypeNamesMatchInAnyCase) {
    // 18 lies in the first GIF run.
    EXPECT_EQ(ReadResourceBytes(18, u"gif"), ReadResourceBytes(18, u"GIF"));
    EXPECT_EQ(ReadResourceBytes(801, u"Apng"), ReadResourceBytes(801, u"APNG"));
    EXPECT_FALSE(ReadResourceBytes(18, u"GIF").isEmpty());
    // PNG is not one of the two type names, and an empty type name finds nothing.
    EXPECT_TRUE(ReadResourceBytes(18, u"PNG").isEmpty());
    EXPECT_TRUE(ReadResourceBytes(18, u"").isEmpty());
}

// Stands for any control that shows a picture.
class PictureHolder {
public:
    const QPixmap& picture() const { return picture_; }
    void setPicture(const QPixmap& picture) {
        picture_ = picture;
        // Counts every store, so a test can tell that a failed load never wrote the target.
        ++stores_;
    }
    int stores() const { return stores_; }

private:
    QPixmap picture_;
    int stores_ = 0;
};

using Loader = bool (*)(quint16, QStringView, PictureHolder&);

// Each test runs with both LoadResPicture and LoadResPictureB.
class LoadResPictureTest : public testing::TestWithParam<Loader> {};

TEST_P(LoadResPictureTest, JpegDataUnderGifLoadsIntoTheTarget) {
    PictureHolder target;
    // 501 is JPEG data filed under GIF, and it still loads at 93 by 29.
    EXPECT_TRUE(GetParam()(501, u"GIF", target));
    EXPECT_EQ(target.picture().size(), QSize(93, 29));
}

TEST_P(LoadResPictureTest, AbsentNumbersLeaveThePictureAsItWas) {
    PictureHolder target;
    QPixmap before(7, 7);
    before.fill(Qt::red);
    target.setPicture(before);
    // 100 and 786 fall in gaps between runs; 0 comes before the first run and 65535 after the
    // last.
    for (const quint16 absent : {quint16{100}, quint16{786}, quint16{0}, quint16{65535}}) {
        EXPECT_FALSE(GetParam()(absent, u"GIF", target)) << absent;
        EXPECT_EQ(target.picture().cacheKey(), before.cacheKey()) << absent;
    }
    // The only store is the test's own setPicture; the failed loads wrote nothing.
    EXPECT_EQ(target.stores(), 1);
}

INSTANTIATE_TEST_SUITE_P(BothEntryPoints, LoadResPictureTest,
                         testing::Values(&LoadResPicture<PictureHolder>,
                                         &LoadResPictureB<PictureHolder>));

TEST(LoadResPicture, AnImageControlWithoutStretchTakesThePictureSize) {
    QWidget parent;
    ImageControl image(&parent);
    image.setStretch(false);
    // Without stretch, the image control resizes to the 87 by 92 of picture 241.
    ASSERT_TRUE(LoadResPicture(241, u"GIF", image));
    EXPECT_EQ(image.Picture().size(), QSize(87, 92));
    EXPECT_EQ(image.size(), QSize(87, 92));
}

TEST(GetResPicture, AbsentNumbersYieldNoPicture) {
    // 805 exists only under APNG, so under GIF it is absent too.
    for (const quint16 absent : {quint16{100}, quint16{786}, quint16{805}}) {
        EXPECT_TRUE(GetResPicture(absent, u"GIF").isNull()) << absent;
        EXPECT_TRUE(ResPictureSize(absent, u"GIF").isEmpty()) << absent;
    }
}

// The tournament panels take their size from the header before their picture is decoded.
TEST(ResPictureSize, GivesThePanelPicturesDecodedSize) {
    // FORM numbers 1 to 3 are fully decoded here to check the size that ResPictureSize gives.
    for (const quint16 panel : {quint16{1}, quint16{2}, quint16{3}}) {
        const QSize decoded = GetResPicture(panel, u"FORM").size();
        EXPECT_FALSE(decoded.isEmpty()) << panel;
        EXPECT_EQ(ResPictureSize(panel, u"FORM"), decoded) << panel;
    }
}

TEST(PictureIdFromEntry, TakesOnlySixteenBitWholeNumbers) {
    EXPECT_EQ(PictureIdFromEntry(QStringLiteral("327")), std::optional<quint16>(327));
    EXPECT_EQ(PictureIdFromEntry(QStringLiteral("65535")), std::optional<quint16>(65535));
    // Empty, blank, non-numeric, above 65535, negative, fractional or trailing-text entries all
    // give no id.
    for (const char* bad : {"", " ", "abc", "65536", "-1", "12.5", "3x"})
        EXPECT_FALSE(PictureIdFromEntry(QString::fromLatin1(bad))) << bad;
}

} // namespace
} // namespace corvana
