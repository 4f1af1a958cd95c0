/*
 * Decodes the server's notice message and sends it to one of the ServerNoticeSteps hooks according
 * to its mode. Jackpot and own-prize texts are read as numbers in the C locale. The own prize is a
 * ';'-separated list whose malformed forms throw HandlerFault. Coloured marquee lines are cut
 * after their marker pair, and the same line also goes to the system messages.
 */
#include "shop/server_notice.h"

#include "platform/handler_fault.h"
#include "protocol/server_notice_message.h"

#include <QLocale>
#include <QStringList>
#include <optional>

namespace corvana {
namespace {

constexpr int kPrizeField = 1;
constexpr int kJadeField = 3;
// A prize below this is passed on as 0.
constexpr double kLeastOwnPrize = 1000; // smaller prizes are not worth the banner
const QString kMarkerPair = QStringLiteral("XX");

std::optional<double> NoticeNumber(const QString& text) {
    bool ok = false;
    // The C locale always reads '.' as the decimal point, whatever the user's locale is.
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

double RequiredNumber(const QString& text) {
    const std::optional<double> value = NoticeNumber(text);
    if (!value)
        throw HandlerFault("own prize notice field is not a number");
    return *value;
}

// The line of a coloured marquee notice: what follows a second "XX" when there is one.
QString MarqueeLine(const QString& text) {
    // Example: "XXredXXhello" gives "hello". "XXhello", with one marker pair only, stays whole.
    const qsizetype first = text.indexOf(kMarkerPair);
    if (first < 0)
        return text;
    const qsizetype second = text.indexOf(kMarkerPair, first + kMarkerPair.size());
    return second < 0 ? text : text.mid(second + kMarkerPair.size());
}

void OwnPrize(const ServerNoticeSteps& steps, const QString& text) {
    const QStringList fields = text.split(QLatin1Char(';'));
    // Fields 0 to 3 must exist. Example: "a;1500;b;3" has four fields, while "a;1500;b" throws.
    if (fields.size() <= kJadeField)
        throw HandlerFault("own prize notice with fewer than four fields");
    const double prize = RequiredNumber(fields[kPrizeField]);
    // The jade field only has to read as a number. It is passed on as the server wrote it.
    RequiredNumber(fields[kJadeField]);
    // Example: "a;1500;b;3" gives ownPrize(1500, "3"), and "a;999;b;3" gives ownPrize(0, "3").
    steps.ownPrize(prize < kLeastOwnPrize ? 0.0 : prize, fields[kJadeField]);
}

} // namespace

void ServerNotice(const ServerNoticeSteps& steps, const GamePacket& Msg) {
    const ServerNoticeMessage notice = DecodeServerNoticeMessage(Msg);
    switch (notice.Mode.Get()) {
    case kNoticeJackpot:
        if (const std::optional<double> value = NoticeNumber(notice.Text))
            steps.jackpot(*value);
        return;
    case kNoticeBranded: {
        QString line = notice.Text;
        // Every occurrence of the placeholder is replaced before the line is shown.
        steps.addSysMsg(line.replace(QStringLiteral("XX游戏XX"), QStringLiteral("Corvana")));
        return;
    }
    case kNoticeColouredMarquee: {
        const QString line = MarqueeLine(notice.Text);
        // Red lands in bits 0–7, green in bits 8–15 and blue in bits 16–23.
        const quint32 colour = notice.Red | (notice.Green << 8) | (notice.Blue << 16);
        steps.marquee(line, colour);
        steps.addSysMsg(line);
        return;
    }
    case kNoticeOwnPrize:
        OwnPrize(steps, notice.Text);
        return;
    case kNoticeWealthOdds:
        // Wealth odds notices are deliberately dropped.
        return;
    default:
        steps.addSysMsg(notice.Text);
    }
}

} // namespace corvana
