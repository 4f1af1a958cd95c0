/*
 * Parses the tournament configuration XML into stake-limit rows and tournament definitions.
 * ReadMatchConfig first bounds the document with ReadBoundedXml, then reads room_chip and
 * matchinfo in two separate try blocks. Every reader below signals a fault by throwing Malformed,
 * so a fault in room_chip refuses the whole file, while a fault in matchinfo only empties Defs.
 * Numbers go through LeadingNumber and WholeNumber, which rounds and checks the target width;
 * texts are taken as written.
 */
#include "tournament/match_config.h"

#include "platform/leading_number.h"

#include <QDomDocument>
#include <cmath>
#include <limits>

namespace corvana {
namespace {

// Raised inside the reader for any fault of the file; the reader turns it into a refusal.
struct Malformed {};

QString Attribute(const QDomElement& element, const QString& name) {
    // A missing attribute is a fault, but one that is present with an empty value is returned as
    // it is.
    if (!element.hasAttribute(name))
        throw Malformed{};
    return element.attribute(name);
}

// Rounded half to even, as the file's whole numbers are stored.
template <typename T> T WholeNumber(double value) {
    // nearbyint rounds half to even under the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    // NaN and infinities fail isfinite, and the range test on the rounded double keeps the cast
    // defined.
    const double rounded = std::nearbyint(value);
    if (!std::isfinite(rounded) || rounded < std::numeric_limits<T>::min() ||
        rounded > std::numeric_limits<T>::max())
        throw Malformed{};
    return static_cast<T>(rounded);
}

template <typename T> T WholeAttribute(const QDomElement& element, const QString& name) {
    return WholeNumber<T>(LeadingNumber(Attribute(element, name)));
}

// The match type must be a number throughout, not just start with one.
qint16 MatchType(const QDomElement& element) {
    bool ok = false;
    const double value = Attribute(element, QStringLiteral("mtype")).trimmed().toDouble(&ok);
    if (!ok)
        throw Malformed{};
    return WholeNumber<qint16>(value);
}

std::vector<RoomChipRow> ReadRoomChips(const QDomElement& roomChip) {
    const qint16 rows = WholeAttribute<qint16>(roomChip, QStringLiteral("n"));
    if (rows < 0)
        throw Malformed{};
    const QHash<QString, QDomElement> children = ChildElementsByName(roomChip);
    // The table gets all n slots up front, so a row the file leaves out stays a default
    // RoomChipRow with Present false. Children numbered beyond n are not read.
    std::vector<RoomChipRow> table(static_cast<size_t>(rows));
    for (qint16 i = 1; i <= rows; ++i) {
        const QDomElement row = children.value(QStringLiteral("roomchipnum%1").arg(i));
        if (row.isNull())
            continue;
        table[static_cast<size_t>(i - 1)] = {
            .Present = true,
            .Room = Attribute(row, QStringLiteral("id")),
            .Num = WholeAttribute<qint32>(row, QStringLiteral("num")),
        };
    }
    return table;
}

MatchConfigDef ReadDef(const QDomElement& m) {
    if (m.isNull())
        throw Malformed{};
    MatchConfigDef def;
    def.MId = WholeAttribute<qint32>(m, QStringLiteral("id"));
    def.MName = Attribute(m, QStringLiteral("na"));
    def.rm = Attribute(m, QStringLiteral("rm"));
    def.mtype = MatchType(m);
    def.ex = Attribute(m, QStringLiteral("ex"));
    def.ut = WholeAttribute<qint32>(m, QStringLiteral("ut"));
    def.utl = WholeAttribute<qint32>(m, QStringLiteral("utl"));
    def.des = Attribute(m, QStringLiteral("des"));
    def.rl = Attribute(m, QStringLiteral("rl"));
    def.pz = Attribute(m, QStringLiteral("pz"));
    // An ex with 16 semicolons, that is 17 items, is refused. A pz with 63 separators in all
    // passes, and one with 64 is refused.
    if (def.pz.isEmpty() || def.ex.count(u';') >= kMaxFeeItems ||
        def.pz.count(u'|') + def.pz.count(u';') >= kMaxPrizeParts)
        throw Malformed{};
    return def;
}

std::vector<MatchConfigDef> ReadDefs(const QDomElement& matchInfo) {
    if (matchInfo.isNull())
        throw Malformed{};
    const qint16 count = WholeAttribute<qint16>(matchInfo, QStringLiteral("n"));
    if (count <= 0)
        throw Malformed{};
    const QHash<QString, QDomElement> children = ChildElementsByName(matchInfo);
    std::vector<MatchConfigDef> defs;
    for (qint16 i = 1; i <= count; ++i)
        defs.push_back(ReadDef(children.value(QStringLiteral("m%1").arg(i))));
    return defs;
}

} // namespace

std::optional<MatchConfigFile> ReadMatchConfig(const QByteArray& bytes) {
    const std::optional<QDomDocument> document = ReadBoundedXml(bytes, kMatchConfigBounds);
    if (!document)
        return std::nullopt;
    const QDomElement root = document->documentElement();
    MatchConfigFile config;
    try {
        const QDomElement roomChip = root.firstChildElement(QStringLiteral("room_chip"));
        // Without room_chip, RoomChips stays nullopt rather than becoming an empty vector.
        if (!roomChip.isNull())
            config.RoomChips = ReadRoomChips(roomChip);
    } catch (const Malformed&) {
        return std::nullopt;
    }
    // The stake rows stand before the tournament list and are taken whatever the list holds.
    try {
        config.Defs = ReadDefs(root.firstChildElement(QStringLiteral("matchinfo")));
    } catch (const Malformed&) {
        // After any fault in the list, Defs is left empty and the configuration is still returned
        // with its stake rows.
        config.Defs.clear();
    }
    return config;
}

} // namespace corvana
