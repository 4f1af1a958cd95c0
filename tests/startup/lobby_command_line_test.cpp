// The lobby's command line: fields from the front, the game folder and site number from the
// back, the custom-lobby rule, and every line that cannot be used.
#include "platform/text_codec.h"
#include "startup/direct_start_fields.h"
#include "startup/lobby_command_line.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace corvana {
namespace {

// A usable line: name, token, server, port, location, direct, no proxy, no custom lobby.
QString Fields(const QStringList& fields) {
    // Each field is followed by '$', the last one included, as the lobby writes the line.
    return fields.join(QLatin1Char('$')) + QLatin1Char('$');
}

QStringList Standard() {
    return test::DirectStartFields(QStringLiteral("10.0.0.7"), QStringLiteral("4000"),
                                   QStringLiteral("/games/velmora"));
}

// On a failed parse this records the failure and returns a static default line, so the caller's
// checks run without reading through a null pointer. Being static, the default outlives every
// returned reference.
const LobbyCommandLine& Parsed(const CommandLineResult& result) {
    static const LobbyCommandLine none;
    const auto* line = std::get_if<LobbyCommandLine>(&result);
    EXPECT_NE(line, nullptr);
    return line ? *line : none;
}

TEST(LobbyCommandLine, FifteenFieldsFillEverySetting) {
    QStringList fields = Standard();
    // Index n holds field n + 1: the proxy type, host, port, user and password, then the lobby
    // title and caption.
    fields[5] = QStringLiteral("5");
    fields[6] = QStringLiteral("127.0.0.1");
    fields[7] = QStringLiteral("1080");
    fields[8] = QStringLiteral("玩家");
    fields[9] = QStringLiteral("pw");
    fields[11] = QStringLiteral("My lobby");
    fields[12] = QStringLiteral("My table");
    const LobbyCommandLine line =
        Parsed(ParseLobbyCommandLine(QStringLiteral("  ") + Fields(fields) + QStringLiteral(" ")));
    EXPECT_EQ(line.UserName, QStringLiteral("alice"));
    EXPECT_EQ(line.LoginToken, QStringLiteral("tok3n"));
    EXPECT_EQ(line.connection.ServerHost, QStringLiteral("10.0.0.7"));
    EXPECT_EQ(line.connection.ServerPort, 4000);
    EXPECT_EQ(line.Location, QStringLiteral("东城"));
    EXPECT_EQ(line.connection.ProxyType, kProxySocks5);
    EXPECT_EQ(line.connection.ProxyHost, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(line.connection.ProxyPort, 1080);
    // The proxy user comes back as GBK bytes and the password as bytes, not as QString.
    EXPECT_EQ(line.connection.ProxyUser, ToGbk(u"玩家"));
    EXPECT_EQ(line.connection.ProxyPass, QByteArray("pw"));
    // Field 11 is empty here, so the flag is off even though a lobby title is given.
    EXPECT_FALSE(line.CustomLobby);
    EXPECT_EQ(line.LobbyTitle, QStringLiteral("My lobby"));
    EXPECT_EQ(line.ClientCaption, QStringLiteral("My table"));
    EXPECT_EQ(line.SiteNo, 7);
    EXPECT_EQ(line.GameDir, QStringLiteral("/games/velmora"));
}

struct ShapeCase {
    const char* label;
    int fieldCount; // fields of Standard() kept; more are filled with "x"
    bool usable;
    const char* gameDir;
    qint16 siteNo;
};

class CommandLineShape : public testing::TestWithParam<ShapeCase> {};

// Up to 13 fields keeps the front of Standard(). Fourteen keeps 13 fields and then "/short".
// Padding goes in at index 13, so the site and the folder stay last. For example, 16 fields give
// fields 1 to 13, then "x", "7", "/games/velmora".
TEST_P(CommandLineShape, TakesTheSiteAndFolderFromTheBack) {
    const ShapeCase& c = GetParam();
    QStringList fields = Standard();
    if (c.fieldCount <= 13)
        fields = fields.mid(0, c.fieldCount);
    else if (c.fieldCount == 14)
        fields = fields.mid(0, 13) + QStringList{QStringLiteral("/short")};
    while (fields.size() < c.fieldCount)
        fields.insert(13, QStringLiteral("x"));
    const CommandLineResult result = ParseLobbyCommandLine(Fields(fields));
    if (!c.usable) {
        // A line that cannot be used must be reported as malformed, not as empty.
        EXPECT_TRUE(std::holds_alternative<MalformedCommandLine>(result));
        return;
    }
    const LobbyCommandLine& line = Parsed(result);
    EXPECT_EQ(line.GameDir, QString::fromUtf8(c.gameDir));
    EXPECT_EQ(line.SiteNo, c.siteNo);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, CommandLineShape,
    testing::Values(ShapeCase{"Twelve", 12, false, "", 0},
                    // the site number would be field 12 (the empty lobby title)
                    ShapeCase{"Thirteen", 13, false, "", 0},
                    // field 13 is the folder and the empty lobby title the site number
                    ShapeCase{"Fourteen", 14, false, "", 0},
                    ShapeCase{"Fifteen", 15, true, "/games/velmora", 7},
                    ShapeCase{"Sixteen", 16, true, "/games/velmora", 7},
                    ShapeCase{"Twenty", 20, true, "/games/velmora", 7}),
    [](const auto& info) { return std::string(info.param.label); });

struct FieldCase {
    const char* label;
    int field; // 1-based
    const char* value;
    bool usable;
};

class FieldValue : public testing::TestWithParam<FieldCase> {};

TEST_P(FieldValue, IsAcceptedOrEndsTheStart) {
    const FieldCase& c = GetParam();
    QStringList fields = Standard();
    // field counts from 1, so field 4, the port, is index 3.
    fields[c.field - 1] = QString::fromUtf8(c.value);
    const CommandLineResult result = ParseLobbyCommandLine(Fields(fields));
    // Both checks together also fail an EmptyCommandLine result, which is neither alternative.
    EXPECT_EQ(std::holds_alternative<LobbyCommandLine>(result), c.usable);
    EXPECT_EQ(std::holds_alternative<MalformedCommandLine>(result), !c.usable);
}

// The ports 1 and 65535 pass, while 0, 65536, negative, empty and text ports fail. Site -3 passes
// but 32768, one past the largest qint16, fails. Proxy type 40000 fails while proxy port 40000
// passes. Empty name, server and folder fields are accepted. A 255-byte user passes and a 256-byte
// password fails.
INSTANTIATE_TEST_SUITE_P(
    Fields, FieldValue,
    testing::Values(
        FieldCase{"Port40000", 4, "40000", true}, FieldCase{"Port65535", 4, "65535", true},
        FieldCase{"Port1", 4, "1", true}, FieldCase{"Port0", 4, "0", false},
        FieldCase{"Port65536", 4, "65536", false}, FieldCase{"PortNegative", 4, "-4000", false},
        FieldCase{"PortEmpty", 4, "", false}, FieldCase{"PortText", 4, "4k", false},
        FieldCase{"ProxyTypeEmpty", 6, "", false}, FieldCase{"ProxyTypeOther", 6, "3", true},
        FieldCase{"ProxyTypeTooBig", 6, "40000", false}, FieldCase{"ProxyPortEmpty", 8, "", false},
        FieldCase{"ProxyPort40000", 8, "40000", true}, FieldCase{"SiteEmpty", 14, "", false},
        FieldCase{"SiteText", 14, "seven", false}, FieldCase{"SiteNegative", 14, "-3", true},
        FieldCase{"SiteTooBig", 14, "32768", false}, FieldCase{"EmptyName", 1, "", true},
        FieldCase{"EmptyServer", 3, "", true}, FieldCase{"EmptyFolder", 15, "", true},
        FieldCase{
            "UserOf255Bytes", 9,
            "uuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuu"
            "uuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuu"
            "uuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuu",
            true},
        FieldCase{
            "PasswordOf256Bytes", 10,
            "pppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppp"
            "pppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppp"
            "pppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppppp",
            false}),
    [](const auto& info) { return std::string(info.param.label); });

struct CustomCase {
    const char* label;
    const char* flag;
    bool on;
};

class CustomLobbyFlag : public testing::TestWithParam<CustomCase> {};

// "1", "1.0" and " 1abc" turn the flag on, while "11", "2", "0", "yes" and an empty field do not:
// the flag is on for the number one alone, with blanks and text after it allowed.
TEST_P(CustomLobbyFlag, IsOnOnlyForTheNumberOne) {
    QStringList fields = Standard();
    fields[10] = QString::fromUtf8(GetParam().flag);
    fields[11] = QStringLiteral("Other lobby");
    const LobbyCommandLine line = Parsed(ParseLobbyCommandLine(Fields(fields)));
    EXPECT_EQ(line.CustomLobby, GetParam().on);
    // The title is kept whatever the flag.
    EXPECT_EQ(line.LobbyTitle, QStringLiteral("Other lobby")); // start-up decides its use
}

INSTANTIATE_TEST_SUITE_P(
    Flags, CustomLobbyFlag,
    testing::Values(CustomCase{"One", "1", true}, CustomCase{"OnePointZero", "1.0", true},
                    CustomCase{"OneWithText", " 1abc", true}, CustomCase{"Empty", "", false},
                    CustomCase{"Zero", "0", false}, CustomCase{"Two", "2", false},
                    CustomCase{"Eleven", "11", false}, CustomCase{"Text", "yes", false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(LobbyCommandLine, AnEmptyLineIsNotFromTheLobby) {
    // Empty and blank-only lines are EmptyCommandLine, not MalformedCommandLine.
    EXPECT_TRUE(std::holds_alternative<EmptyCommandLine>(ParseLobbyCommandLine(u"")));
    EXPECT_TRUE(std::holds_alternative<EmptyCommandLine>(ParseLobbyCommandLine(u"   ")));
}

TEST(LobbyCommandLine, ALineWithoutItsFinalDollarIsRefused) {
    QString line = Fields(Standard());
    // chop(1) removes only the final '$', so every field is still there.
    line.chop(1);
    EXPECT_TRUE(std::holds_alternative<MalformedCommandLine>(ParseLobbyCommandLine(line)));
}

TEST(LobbyCommandLine, TheReasonNeverQuotesAField) {
    QStringList fields = Standard();
    // The port field carries the token's text, so a reason that quoted the bad field would contain
    // "tok3n".
    fields[3] = QStringLiteral("tok3n-port");
    const CommandLineResult result = ParseLobbyCommandLine(Fields(fields));
    const auto* bad = std::get_if<MalformedCommandLine>(&result);
    ASSERT_NE(bad, nullptr);
    EXPECT_FALSE(bad->reason.contains(QStringLiteral("tok3n")));
}

// The arguments as the process list shows them after the token was overwritten: only the
// token's bytes change, wherever the shell cut the line. The line taken before keeps them all,
// the arguments after the program's name joined by blanks.
TEST(LobbyCommandLine, TheTokenIsOverwrittenInTheArgumentsAndNothingElse) {
    // For each case, arguments is the argv before the overwrite and shown is the argv expected
    // after it.
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        std::vector<std::string> shown;
    } cases[] = {
        {"one argument",
         {"corvana", "ann$tok3n$10.0.0.7$4000$"},
         {"corvana", "ann$xxxxx$10.0.0.7$4000$"}},
        {"cut at a blank inside the token",
         {"corvana", "ann$to", "k3n$10.0.0.7$"},
         {"corvana", "ann$xx", "xxx$10.0.0.7$"}},
        {"each field alone",
         {"corvana", "ann$", "tok3n", "$10.0.0.7$"},
         {"corvana", "ann$", "xxxxx", "$10.0.0.7$"}},
        {"an empty token", {"corvana", "ann$$10.0.0.7$"}, {"corvana", "ann$$10.0.0.7$"}},
        {"no field end", {"corvana", "tok3n"}, {"corvana", "tok3n"}},
        {"the program's own name is never read", {"a$b$c", "ann$tok3n$"}, {"a$b$c", "ann$xxxxx$"}},
        {"a location with Qt's options in it",
         {"corvana", "ann$tok3n$10.0.0.7$4000$一号桌", "-platform", "nowhere$"},
         {"corvana", "ann$xxxxx$10.0.0.7$4000$一号桌", "-platform", "nowhere$"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> arguments = c.arguments;
        // argv points into the copies' buffers, so OverwriteLoginToken changes arguments in place
        // while c.arguments keeps the originals for the expected line.
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        // The line is read before the overwrite, so it must still hold the token.
        const QString line = LobbyCommandLineOf(static_cast<int>(argv.size()), argv.data());
        OverwriteLoginToken(static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(arguments, c.shown);
        QStringList words;
        for (size_t i = 1; i < c.arguments.size(); ++i)
            words.append(QString::fromStdString(c.arguments[i]));
        EXPECT_EQ(line, words.join(u' '));
    }
}

} // namespace
} // namespace corvana
