/*
 * Parses the lobby's command line, where every field ends with "$", into a LobbyCommandLine, or
 * reports it as empty or malformed by field name only. FieldReader takes the first 13 fields in
 * order, and WholeNumber range-checks the numeric ones. The proxy credentials are converted to GBK
 * and held to 255 bytes, and the site number and game folder are read back from the end of the
 * line. The file also joins the program's arguments into that line and blanks the token inside the
 * arguments themselves.
 */
#include "lobby_command_line.h"

#include "platform/text_codec.h"

#include <QRegularExpression>
#include <QStringList>
#include <limits>

namespace corvana {
namespace {

constexpr QChar kFieldEnd = QLatin1Char('$');
constexpr int kFrontFields = 13;
constexpr qsizetype kMaxCredentialBytes = 255; // a SOCKS5 length byte

// The field is trimmed and read as a base-10 number, with an optional sign. For example, " 8080 "
// gives 8080, while "80a" or a value outside low..high gives nullopt; a server port of "0" fails
// because its low is 1.
std::optional<qint64> WholeNumber(QStringView field, qint64 low, qint64 high) {
    bool ok = false;
    const qint64 value = field.trimmed().toLongLong(&ok, 10);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

// The flag is on when the field's leading number is exactly 1 ("1", " 1", "1.0", "1x").
bool NumericValueIsOne(QStringView field) {
    // "01" and "+1" also match with the value 1, while "10" or "-1" do not.
    static const QRegularExpression leading(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)"));
    const auto match = leading.match(field.trimmed().toString());
    return match.hasMatch() && match.captured(0).toDouble() == 1.0;
}

class FieldReader {
public:
    explicit FieldReader(QStringView text) : rest_(text) {}

    // Consecutive "$" give empty fields. Once no "$" is left, the caller gets nullopt.
    std::optional<QStringView> Next() {
        const qsizetype end = rest_.indexOf(kFieldEnd);
        if (end < 0)
            return std::nullopt;
        const QStringView field = rest_.first(end);
        rest_ = rest_.sliced(end + 1);
        return field;
    }

private:
    QStringView rest_;
};

MalformedCommandLine Bad(const char* reason) {
    return {QString::fromLatin1(reason)};
}

} // namespace

CommandLineResult ParseLobbyCommandLine(QStringView commandLine) {
    const QStringView text = commandLine.trimmed();
    if (text.isEmpty())
        return EmptyCommandLine{};
    // After this check, splitting at "$" always leaves an empty last element.
    if (!text.endsWith(kFieldEnd))
        return Bad("no final $");

    std::array<QStringView, kFrontFields> front;
    FieldReader reader(text);
    for (QStringView& field : front) {
        const auto next = reader.Next();
        if (!next)
            return Bad("fewer than 13 fields");
        field = *next;
    }

    LobbyCommandLine line;
    line.UserName = front[0].toString();
    line.LoginToken = front[1].toString();
    ConnectionSettings& connection = line.connection;
    connection.ServerHost = front[2].toString();
    const auto serverPort = WholeNumber(front[3], 1, 65535);
    if (!serverPort)
        return Bad("server port");
    connection.ServerPort = static_cast<quint16>(*serverPort);
    line.Location = front[4].toString();
    const auto proxyType = WholeNumber(front[5], std::numeric_limits<qint16>::min(),
                                       std::numeric_limits<qint16>::max());
    if (!proxyType)
        return Bad("proxy type");
    connection.ProxyType = static_cast<qint16>(*proxyType);
    connection.ProxyHost = front[6].toString();
    // 0 stands in this field when no proxy is used.
    const auto proxyPort = WholeNumber(front[7], 0, 65535);
    if (!proxyPort)
        return Bad("proxy port");
    connection.ProxyPort = static_cast<quint16>(*proxyPort);
    connection.ProxyUser = ToGbk(front[8].toString());
    connection.ProxyPass = ToGbk(front[9].toString());
    // The limit counts GBK bytes, not characters.
    if (connection.ProxyUser.size() > kMaxCredentialBytes ||
        connection.ProxyPass.size() > kMaxCredentialBytes)
        return Bad("proxy credentials longer than 255 bytes");
    line.CustomLobby = NumericValueIsOne(front[10]);
    line.LobbyTitle = front[11].toString();
    line.ClientCaption = front[12].toString();

    // The list cut at every "$" ends with what follows the last one.
    const QList<QStringView> all = text.split(kFieldEnd);
    // For example, "…$7$games$" splits into […, "7", "games", ""], so size-2 is the folder and
    // size-3 the site number. The 13 fields read above guarantee at least 14 elements, so both
    // indexes are in range.
    const QStringView gameDir = all[all.size() - 2];
    const auto siteNo = WholeNumber(all[all.size() - 3], std::numeric_limits<qint16>::min(),
                                    std::numeric_limits<qint16>::max());
    if (!siteNo)
        return Bad("site number");
    line.SiteNo = static_cast<qint16>(*siteNo);
    line.GameDir = gameDir.toString();
    return line;
}

QString LobbyCommandLineOf(int argc, const char* const* argv) {
    QStringList words;
    // Each argument is decoded with the local 8-bit codec before the words are joined with blanks.
    for (int i = 1; i < argc; ++i)
        words.append(QString::fromLocal8Bit(argv[i]));
    return words.join(u' ');
}

void OverwriteLoginToken(int argc, char** argv) {
    int fieldEnds = 0;
    // The "$" marks stay and every character between the first and second one becomes 'x', so
    // argument lengths keep their shape. For example, "bob$se" and "cret$host$" become "bob$xx"
    // and "xxxx$host$". Blanks between arguments are not inside argv, so none are counted.
    for (int i = 1; i < argc && fieldEnds < 2; ++i) {
        for (char* c = argv[i]; *c != '\0' && fieldEnds < 2; ++c) {
            if (*c == '$')
                ++fieldEnds;
            else if (fieldEnds == 1)
                *c = 'x';
        }
    }
}

} // namespace corvana
