// The XML reader every file format of the client goes through: what it accepts within the
// format's bounds and what it refuses whole, whatever the shape of the bytes.
#include "platform/bounded_xml.h"
#include "support/hostile/hostile_xml.h"

#include <QTextStream>
#include <gtest/gtest.h>

namespace corvana {
namespace {

constexpr XmlBounds kBounds{.depth = 4, .nodes = 10, .attributes = 3, .textSize = 16};

QByteArray Nested(int depth) {
    return QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth);
}

QByteArray Siblings(int count) {
    return "<r>" + QByteArray("<b/>").repeated(count - 1) + "</r>";
}

QByteArray Attributes(int count) {
    QByteArray element = "<r";
    for (int i = 0; i < count; ++i)
        element += " a" + QByteArray::number(i) + "=\"=\"";
    return element + "/>";
}

TEST(BoundedXml, AcceptsWhatLiesWithinTheBoundsAndRefusesTheRest) {
    const struct {
        const char* name;
        QByteArray bytes;
        bool accepted;
    } cases[] = {
        {"a plain document", "<?xml version=\"1.0\"?><r a=\"1\"><b>text</b></r>", true},
        {"nested to the bound", Nested(4), true},
        {"nested past it", Nested(5), false},
        {"elements to the bound", Siblings(10), true},
        {"elements past it", Siblings(11), false},
        {"attributes to the bound, with = in their values", Attributes(3), true},
        {"attributes past it", Attributes(4), false},
        {"an attribute value to the bound", "<r a=\"" + QByteArray(16, 'v') + "\"/>", true},
        {"an attribute value past it", "<r a=\"" + QByteArray(17, 'v') + "\"/>", false},
        {"character data to the bound", "<r>" + QByteArray(16, 'c') + "</r>", true},
        {"character data past it", "<r>" + QByteArray(17, 'c') + "</r>", false},
        {"comments and instructions around the root",
         "<!-- a = b = c = d --><?pi x=1 y=2 z=3 w=4?><r/><!-- " + QByteArray(64, 'x') + " -->",
         true},
        {"a document type", "<!DOCTYPE r><r/>", false},
        {"entities of its own",
         "<!DOCTYPE r [<!ENTITY a \"aaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]><r>&b;</r>", false},
        {"no root", "<?xml version=\"1.0\"?>", false},
        {"nothing", "", false},
        {"not well-formed", "<r><b></r>", false},
        {"cut off", "<r><b>te", false},
        {"no XML at all", "#!/bin/sh\necho hello\n", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadBoundedXml(c.bytes, kBounds).has_value(), c.accepted) << c.name;
}

// Every node the parser builds counts against one bound, whatever its kind and wherever it
// stands: as many as the bound holds are read, one more is refused.
TEST(BoundedXml, CountsEveryKindOfNodeAgainstOneBound) {
    const struct {
        const char* name;
        QByteArray nodes; // repeated in the root, or before it
        int count;        // the nodes it makes
        bool beforeTheRoot;
    } kinds[] = {
        {"elements", "<b/>", 1, false},
        {"comments", "<!---->", 1, true},
        {"processing instructions", "<?p?>", 1, true},
        {"CDATA sections", "<![CDATA[]]>", 1, false},
        {"runs of text between comments", "t<!---->", 2, false},
        {"elements between white space", "\n  <b/>", 1, false},
    };
    for (const auto& kind : kinds) {
        const auto document = [&](int n) {
            const QByteArray repeated = kind.nodes.repeated(n);
            return kind.beforeTheRoot ? repeated + "<r/>" : "<r>" + repeated + "</r>";
        };
        const int most = (kBounds.nodes - 1) / kind.count; // beside the root
        EXPECT_TRUE(ReadBoundedXml(document(most), kBounds)) << kind.name;
        EXPECT_FALSE(ReadBoundedXml(document(most + 1), kBounds)) << kind.name;
    }
}

// Bodies of a megabyte in the shapes that make the DOM parser or the stream parser take time
// with the square of their size: each is refused (how fast is the benchmark's question).
TEST(BoundedXml, RefusesHostileBodiesOfAMegabyte) {
    constexpr XmlBounds kConfigLike{.depth = 8, .nodes = 4096, .attributes = 32, .textSize = 8192};
    const QByteArray cases[] = {
        Nested(150000),
        QByteArray("<a>").repeated(300000),
        Attributes(60000),
        Siblings(250000),
        "<r a=\"" + QByteArray(1 << 20, 'v') + "\"/>",
    };
    for (const QByteArray& bytes : cases)
        EXPECT_FALSE(ReadBoundedXml(bytes, kConfigLike).has_value()) << bytes.left(40).data();
}

// The bounds and the cap of the tournament configuration, which a server names and serves.
constexpr XmlBounds kConfigBounds{.depth = 8, .nodes = 128, .attributes = 16, .textSize = 2048};
constexpr qsizetype kCap = 256 * 1024;

// The root element as markup, for comparing what two parsers built.
QString RootMarkup(const QDomDocument& document) {
    QString markup;
    QTextStream stream(&markup);
    document.documentElement().save(stream, 0);
    return markup;
}

TEST(BoundedXml, ReadsEveryEncodingAsTheParserDoes) {
    const QString text = QStringLiteral("<r a=\"中文 &amp; 汉字\"><b>é</b></r>");
    for (const test::XmlEncoding& encoding : test::XmlEncodings()) {
        SCOPED_TRACE(encoding.name);
        const QByteArray bytes = test::EncodedXml(encoding, text);
        const std::optional<QDomDocument> document = ReadBoundedXml(bytes, kConfigBounds);
        ASSERT_TRUE(document);
        QDomDocument parsed;
        ASSERT_TRUE(parsed.setContent(bytes));
        EXPECT_EQ(RootMarkup(*document), RootMarkup(parsed));
        EXPECT_EQ(document->documentElement().attribute(QStringLiteral("a")), u"中文 & 汉字");
    }
    const struct {
        const char* name;
        QByteArray bytes;
    } refused[] = {
        {"bytes that are no UTF-8", "<r a=\"\xff\"/>"},
        {"an encoding the parser does not know",
         "<?xml version=\"1.0\" encoding=\"x-unknown\"?><r/>"},
        {"UTF-16 bytes declared UTF-8",
         test::EncodedXml({"", "UTF-16LE", {}, "UTF-8", {}, {}}, QStringLiteral("<r/>"))},
    };
    for (const auto& c : refused)
        EXPECT_FALSE(ReadBoundedXml(c.bytes, kConfigBounds).has_value()) << c.name;
}

// Each hostile shape filled to the configuration's cap is refused in every encoding the parser
// reads, the document types and their entities among them, also where its markup stands
// between characters whose bytes look like a processing instruction: nothing is counted as
// something smaller than what the parser would build.
TEST(BoundedXml, RefusesEveryHostileShapeAtTheCapInEveryEncoding) {
    for (const test::XmlEncoding& encoding : test::XmlEncodings()) {
        for (const test::HostileXmlShape& shape : test::HostileXmlShapes()) {
            const QByteArray bytes = test::HostileXmlAtTheCap(encoding, shape, kCap);
            EXPECT_FALSE(ReadBoundedXml(bytes, kConfigBounds).has_value())
                << shape.name << " in " << encoding.name << ", " << bytes.size() << " bytes";
        }
    }
}

TEST(BoundedXml, FindsTheFirstChildOfEachName) {
    const std::optional<QDomDocument> document =
        ReadBoundedXml("<r><m1 n=\"a\"/><x/><m2 n=\"b\"/><m1 n=\"c\"/><y><m3/></y></r>", kBounds);
    ASSERT_TRUE(document);
    const QHash<QString, QDomElement> children = ChildElementsByName(document->documentElement());
    EXPECT_EQ(children.size(), 4);
    EXPECT_EQ(children.value(QStringLiteral("m1")).attribute(QStringLiteral("n")), u"a");
    EXPECT_EQ(children.value(QStringLiteral("m2")).attribute(QStringLiteral("n")), u"b");
    EXPECT_TRUE(children.value(QStringLiteral("m3")).isNull()) << "a grandchild is no child";
}

} // namespace
} // namespace corvana
