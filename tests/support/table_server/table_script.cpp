/*
 * Turns script text into table-server steps, one line at a time. ParseTableScript drops comments
 * and blank lines, Words splits each line while honouring quotes, and ParseStep chooses the step
 * by its first word, building send packets field by field through SetField. Every mistake is
 * thrown as a ScriptError and caught per line, and the first one ends parsing with a line-numbered
 * message.
 */
#include "table_script.h"

#include "support/table_server/server_packets.h"

#include <QRegularExpression>
#include <stdexcept>

namespace corvana::test {
namespace {

struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

qint64 Number(const QString& word) {
    bool ok = false;
    // Base 0 lets the prefix choose the base, so 0x1F reads as 31 and, by the C convention, a
    // leading 0 means octal.
    const qint64 value = word.toLongLong(&ok, 0);
    if (!ok)
        throw ScriptError("not a number: " + word.toStdString());
    return value;
}

int Byte(const QString& word, int lowest, int highest) {
    const qint64 value = Number(word);
    if (value < lowest || value > highest)
        throw ScriptError("out of range: " + word.toStdString());
    return static_cast<int>(value);
}

// Words split at blanks; "double quotes" keep blanks inside one word.
QStringList Words(const QString& line) {
    static const QRegularExpression word(QStringLiteral(R"re(([^\s"=]+=)?"([^"]*)"|\S+)re"));
    QStringList words;
    for (const auto& match : word.globalMatch(line)) {
        // A quoted word, optionally after NAME=, loses its quotes, so text="two words" becomes
        // text=two words. A null group 2 with an empty group 1 means the plain non-blank
        // alternative matched, and that word is kept whole.
        words.append(match.captured(2).isNull() && match.captured(1).isEmpty()
                         ? match.captured(0)
                         : match.captured(1) + match.captured(2));
    }
    return words;
}

std::pair<QString, QString> Assignment(const QString& word) {
    const qsizetype equals = word.indexOf(QLatin1Char('='));
    // This rejects both a word with no '=' and one with an empty name such as =5. The split is at
    // the first '=', so the value may itself contain '='.
    if (equals <= 0)
        throw ScriptError("expected NAME=VALUE: " + word.toStdString());
    return {word.left(equals), word.mid(equals + 1)};
}

void SetField(ServerPacket& packet, quint8 type, const QString& word) {
    static const QRegularExpression indexed(QStringLiteral(R"re(^(\w+)\[(\d+)\]$)re"));
    const auto [name, value] = Assignment(word);
    if (name.startsWith(QLatin1Char('@'))) {
        // An @ name sets a raw byte at any position in the packet, and only the low eight bits of
        // the value are kept.
        packet.SetByte(Byte(name.mid(1), 0, kPacketSize - 1), static_cast<quint8>(Number(value)));
        return;
    }
    const auto match = indexed.match(name);
    const QString field = match.hasMatch() ? match.captured(1) : name;
    const int index = match.hasMatch() ? match.captured(2).toInt() : 0;
    const FieldSpec* desc = FindField(type, field.toStdString());
    // A field the catalogue lists as text takes the value as written. Every other name, including
    // one the catalogue lacks, must carry a number.
    if (desc && IsTextField(desc->kind))
        packet.Set(field.toStdString(), value);
    else
        packet.Set(field.toStdString(), index, Number(value));
}

ScriptStep ParseStep(const QStringList& words) {
    const QString& verb = words.front();
    if (verb == QLatin1String("send") && words.size() >= 2) {
        const auto type = static_cast<quint8>(Byte(words[1], 0, 255));
        ServerPacket packet(type);
        for (const QString& word : words.mid(2))
            SetField(packet, type, word);
        return SendStep{packet.Packet()};
    }
    if (verb == QLatin1String("raw") && words.size() == 2) {
        const QByteArray bytes = QByteArray::fromHex(words[1].toLatin1());
        // fromHex skips characters it cannot read, so a byte count that is not half the digit
        // count catches odd lengths and stray characters.
        if (bytes.size() * 2 != words[1].size())
            throw ScriptError("bad hex bytes");
        return SendRawStep{bytes};
    }
    if (verb == QLatin1String("expect") && words.size() >= 2) {
        ExpectStep expect;
        for (const QString& word : words.mid(1)) {
            const auto [at, value] = Assignment(word);
            expect.bytes.emplace_back(Byte(at, 0, kPacketSize - 1),
                                      static_cast<quint8>(Byte(value, 0, 255)));
        }
        return expect;
    }
    if (verb == QLatin1String("wait") && words.size() == 2)
        return WaitStep{Byte(words[1], 0, 600000)};
    if (verb == QLatin1String("close") && words.size() == 1)
        return CloseStep{};
    throw ScriptError("unknown step: " + words.join(QLatin1Char(' ')).toStdString());
}

} // namespace

ExpectStep ExpectPacket(const GamePacket& packet) {
    ExpectStep expect;
    for (int at = 0; at < kPacketSize; ++at)
        expect.bytes.emplace_back(at, packet[at]);
    return expect;
}

std::optional<TableScript> ParseTableScript(QStringView text, QString* error) {
    TableScript script;
    int lineNumber = 0;
    for (const QStringView line : text.split(QLatin1Char('\n'))) {
        ++lineNumber;
        // The '#' cut happens before word splitting, so it also cuts inside quotes. Trimming
        // removes a trailing carriage return as well.
        const QString content = line.left(line.indexOf(QLatin1Char('#'))).trimmed().toString();
        if (content.isEmpty())
            continue;
        try {
            script.push_back(ParseStep(Words(content)));
        } catch (const std::exception& failure) {
            if (error)
                *error = QStringLiteral("line %1: %2").arg(lineNumber).arg(failure.what());
            return std::nullopt;
        }
    }
    return script;
}

} // namespace corvana::test
