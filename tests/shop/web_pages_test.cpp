// The web pages' addresses and their settings: the signed member page over names that could
// change a query, the other pages, the settings file that enables them, and the stand-in site
// that checks the client's signature.
#include "platform/text_codec.h"
#include "shop/web_pages.h"
#include "support/recording_url_opener.h"
#include "support/signal_waiter.h"
#include "support/table_server/web_site.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace corvana {
namespace {

// Used only as text in the address tests; the fixture below builds its addresses on its own
// listening port.
const QString kSite = QStringLiteral("http://127.0.0.1:8931");
// Eight lowercase letters, the only salt shape the settings test accepts.
const QString kSalt = QStringLiteral("wxyzabcd");

// The digest the site expects, computed here without the client's helper.
QString Md5Hex(const QByteArray& bytes) {
    // QByteArray::toHex gives lowercase hex, the form the expected address carries after m=.
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

struct AddressCase {
    const char* name;    // as the lobby gave it (UTF-8 here)
    const char* encoded; // l as it must appear in the address
};

TEST(MemberPageAddress, SignsTheRawNameAndEncodesItsGbkBytesInTheQuery) {
    // Characters that could end or change the l value ("&", "=", "#", "+", "%", space) are
    // escaped, and each non-ASCII name is escaped byte by byte from its GBK encoding, so "张三"
    // becomes four %XX bytes; z stays empty.
    const AddressCase cases[] = {
        {"abc", "abc"},           {"a&b", "a%26b"},
        {"a=b", "a%3Db"},         {" lead", "%20lead"},
        {"x#y", "x%23y"},         {"a+b%c", "a%2Bb%25c"},
        {"张三", "%D5%C5%C8%FD"}, {"牌友 & 1", "%C5%C6%D3%D1%20%26%201"},
    };
    test::RecordingUrlOpener opener;
    const WebPages pages(WebSettings{kSite, kSalt}, opener);
    for (const AddressCase& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        // The digest is taken over the raw GBK bytes followed by the salt, not over the escaped
        // text, so a client that signs the escaped form fails here.
        const QString m = Md5Hex(ToGbk(name) + kSalt.toLatin1());
        EXPECT_EQ(pages.MemberPageAddress(name), kSite + QStringLiteral("/chongzhi/member.php?l=") +
                                                     QLatin1String(c.encoded) +
                                                     QStringLiteral("&z=&m=") + m)
            << c.name;
    }
}

TEST(MemberPageAddress, IsEmptyForABlankNameOrWithoutSettings) {
    test::RecordingUrlOpener opener;
    const WebPages pages(WebSettings{kSite, kSalt}, opener);
    // Blank means empty or only spaces; such names give an empty address rather than one with an
    // empty l.
    for (const char* blank : {"", " ", "   "})
        EXPECT_EQ(pages.MemberPageAddress(QString::fromLatin1(blank)), QString()) << blank;
    // Without settings every page address is empty, not a relative path.
    const WebPages none(std::nullopt, opener);
    EXPECT_EQ(none.MemberPageAddress(QStringLiteral("abc")), QString());
    EXPECT_EQ(none.ExchangePageAddress(), QString());
    EXPECT_EQ(none.PaymentPageAddress(1), QString());
}

TEST(WebPages, ThePagesAndWhatReachesTheBrowser) {
    test::RecordingUrlOpener opener;
    const WebPages pages(WebSettings{kSite, kSalt}, opener);
    EXPECT_EQ(pages.ExchangePageAddress(), kSite + QStringLiteral("/duihuan"));
    EXPECT_EQ(pages.PaymentPageAddress(1), kSite + QStringLiteral("/netpay/netpaylog.php"));
    EXPECT_EQ(pages.PaymentPageAddress(2), kSite + QStringLiteral("/alipay"));
    // Only payment kinds 1 and 2 have pages; 0, 3 and -1 give an empty address.
    for (int outside : {0, 3, -1})
        EXPECT_EQ(pages.PaymentPageAddress(outside), QString()) << outside;

    // The encoded address reaches the browser byte for byte: no decoding turns "%26" back
    // into a separator.
    const QString address = pages.MemberPageAddress(QStringLiteral("a&b=张"));
    pages.OpenWebPage(address);
    // An empty address must never reach the opener, which is why exactly one URL is recorded.
    pages.OpenWebPage({});
    ASSERT_EQ(opener.Opened().size(), 1);
    EXPECT_EQ(QString::fromLatin1(opener.Opened()[0].toEncoded()), address);
    // The query has three parts, l, z and m; an "&" from the name decoded back into a separator
    // would make four.
    EXPECT_EQ(opener.Opened()[0].query(QUrl::FullyEncoded).split(QLatin1Char('&')).size(), 3);
}

struct SettingsCase {
    const char* site;
    const char* salt;
    const char* expectedSite; // null: no web pages
};

TEST(WebSettings, OnlyAWebSiteAndEightLowercaseLettersEnableThePages) {
    // A site is accepted only as http or https with a host, here also with a port, and nothing
    // after it but a trailing slash, which is dropped; a path, a query, user info, another scheme
    // or a missing host gives no settings. The salt must be exactly eight lowercase ASCII letters.
    const SettingsCase cases[] = {
        {"http://127.0.0.1:8931", "abcdefgh", "http://127.0.0.1:8931"},
        {"https://www.example.com", "zzzzzzzz", "https://www.example.com"},
        {"https://www.example.com/", "zzzzzzzz", "https://www.example.com"},
        {"ftp://www.example.com", "abcdefgh", nullptr},
        {"file:///etc", "abcdefgh", nullptr},
        {"www.example.com", "abcdefgh", nullptr},
        {"http://", "abcdefgh", nullptr},
        {"http://host/path", "abcdefgh", nullptr},
        {"http://host?x=1", "abcdefgh", nullptr},
        {"http://user@host", "abcdefgh", nullptr},
        {"http://host", "abcdefg", nullptr},
        {"http://host", "abcdefghi", nullptr},
        {"http://host", "Abcdefgh", nullptr},
        {"http://host", "abcd3fgh", nullptr},
        {"http://host", "", nullptr},
        {"", "abcdefgh", nullptr},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("web.ini"));
    for (const SettingsCase& c : cases) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The file is truncated and rewritten for each case, with CRLF line ends.
        file.write(QByteArray("[web]\r\nsite=") + c.site + "\r\nsalt=" + c.salt + "\r\n");
        file.close();
        const std::optional<WebSettings> settings = ReadWebSettings(path);
        if (!c.expectedSite) {
            EXPECT_FALSE(settings) << c.site << " " << c.salt;
            continue;
        }
        ASSERT_TRUE(settings) << c.site << " " << c.salt;
        EXPECT_EQ(settings->site, QString::fromLatin1(c.expectedSite));
        EXPECT_EQ(settings->salt, QString::fromLatin1(c.salt));
    }
    // A missing file gives no settings instead of an error.
    EXPECT_FALSE(ReadWebSettings(dir.filePath(QStringLiteral("missing.ini"))));
}

// The stand-in site, with the same salt, answers the client's own address.
class StandInMemberPage : public testing::Test {
protected:
    // The site serves from the temporary folder and gets the client's salt, so its check passes
    // only when both sides compute the same digest.
    StandInMemberPage() : site(QDir::tempPath()) {
        site.SetMemberSalt(kSalt.toLatin1());
        EXPECT_TRUE(site.Listen());
    }

    QString Fetch(const QString& address) {
        std::unique_ptr<QNetworkReply> reply(
            network.get(QNetworkRequest(QUrl::fromEncoded(address.toLatin1()))));
        test::SignalWaiter finished(reply.get(), &QNetworkReply::finished);
        // The wait happens only if the reply is still running, because a finished signal emitted
        // before the waiter connected would never arrive.
        EXPECT_TRUE(reply->isFinished() || finished.Wait()) << address.toStdString();
        return QString::fromUtf8(reply->readAll());
    }

    QString MemberAddress(const QString& name) const {
        // The address uses the port the site got from Listen, which is known only at run time.
        const QString site = QStringLiteral("http://127.0.0.1:%1").arg(site_port());
        return WebPages(WebSettings{site, kSalt}, opener).MemberPageAddress(name);
    }
    quint16 site_port() const { return site.Port(); }

    test::WebSite site;
    QNetworkAccessManager network;
    // mutable so that the const MemberAddress can pass it to WebPages; nothing is opened through
    // it here.
    mutable test::RecordingUrlOpener opener;
};

TEST_F(StandInMemberPage, AcceptsTheClientsSignatureAndRefusesATamperedOne) {
    // The names cover plain text, GBK text with "&", "=" and "#", and a leading blank.
    for (const char* name : {"abc", "牌友 & 1=#", " lead"}) {
        const QString address = MemberAddress(QString::fromUtf8(name));
        const QString accepted = Fetch(address);
        EXPECT_TRUE(accepted.contains(QStringLiteral("signature ok"))) << name;
        // The page echoes the name it decoded, HTML-escaped, showing that the site read the same
        // name that was signed.
        EXPECT_TRUE(accepted.contains(QString::fromUtf8(name).toHtmlEscaped())) << name;

        // Two tamperings: an "x" added before the name, and a digest whose last hex digit is
        // replaced ("0" becomes "1", anything else becomes "0"); the site must refuse both.
        QString otherName = address;
        otherName.replace(QStringLiteral("?l="), QStringLiteral("?l=x"));
        QString otherDigest = address;
        otherDigest.chop(1);
        otherDigest += address.endsWith(QLatin1Char('0')) ? QLatin1Char('1') : QLatin1Char('0');
        for (const QString& tampered : {otherName, otherDigest})
            EXPECT_TRUE(Fetch(tampered).contains(QStringLiteral("bad signature"))) << name;
    }
    // An unsigned page on the same site still serves HTML, so the refusals above come from the
    // check and not from a dead server.
    const QString pages = Fetch(QStringLiteral("http://127.0.0.1:%1/duihuan").arg(site_port()));
    EXPECT_TRUE(pages.contains(QStringLiteral("<html>"))) << pages.toStdString();
}

} // namespace
} // namespace corvana
