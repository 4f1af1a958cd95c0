#include "chat/player_card.h"

#include "chat/forms/information.h"
#include "controls/kit/vb_units.h"
#include "platform/fault_trap.h"
#include "state/client_state.h"
#include "table/main_form.h"
#include "table/side_windows.h"

#include <cmath>

namespace corvana {
namespace {

constexpr const char16_t* kMemberLevels[] = {u"非会员",   u"初级会员", u"高级会员", u"白银会员",
                                             u"黄金会员", u"铂金会员", u"钻石会员"};
constexpr int kMemberLevelCount = std::size(kMemberLevels);

constexpr double kPlayersDown = 0.11;
constexpr double kOwnDown = 0.42;
constexpr double kOwnDownSmall = 0.3;

} // namespace

std::optional<QString> MemberLevelName(double level) {
    // Compared as a double: a fraction or NaN matches no level, and nothing is cast first.
    for (int i = 0; i < kMemberLevelCount; ++i) {
        if (level == i)
            return QString::fromUtf16(kMemberLevels[i]);
    }
    return std::nullopt;
}

QString SexText(quint8 sex) {
    return sex != 0 ? QStringLiteral("男") : QStringLiteral("女");
}

QPoint PlayerCardPlace(int index, QPoint mainTopLeft, const DesignRect& surface, bool smallLayout) {
    double left = mainTopLeft.x() + surface.left;
    double top = mainTopLeft.y() + surface.top;
    if (index == 0) {
        top += (smallLayout ? kOwnDownSmall : kOwnDown) * surface.height;
    } else {
        // The thirds are whole twips, the width rounded before the division.
        const qint64 offsetTwips =
            std::llround((index - 1) * PixelsToTwips(surface.width)) / qint64{3};
        left += TwipsToPixels(static_cast<double>(offsetTwips));
        top += kPlayersDown * surface.height;
    }
    return {RoundToPixel(left), RoundToPixel(top)};
}

void FillPlayerCard(Information& card, const PlayerDetail& detail) {
    card.Inf[0].setCaption(detail.username);
    card.Inf[1].setCaption(SexText(detail.Sex));
    card.Inf[2].setCaption(detail.LevelName);
    card.Inf[3].setCaption(QString::number(detail.Points, 'g', 15));
    if (const std::optional<QString> level = MemberLevelName(detail.MemberLevel))
        card.Inf[4].setCaption(*level);
    const qint32 counters[] = {detail.CardStat1, detail.CardStat2, detail.WinCount,
                               detail.LoseCount};
    for (int i = 0; i < 4; ++i)
        card.Inf[5 + i].setCaption(QString::number(counters[i]));
}

PlayerCard::PlayerCard(MainForm& form, const ClientState& state, SideWindowRegistry& windows,
                       FaultTrap& trap)
    : form_(form), state_(state), trap_(trap), window_(windows, SideWindowId::Information) {}

// The card is a child of the table window, which destroys it.
PlayerCard::~PlayerCard() = default;

Information& PlayerCard::Window() {
    if (window_)
        return *window_;
    Information& card = window_.Join(new Information(&form_));
    // The card stands over the felt, never over a head: a pointer that comes onto it has left
    // the head as surely as one on the felt, whose moves the card's own window keeps from the
    // table under it.
    trap_.Connect(
        &card, &Information::PointerMoved, &card, [&card] { card.hide(); }, "player card reset");
    return card;
}

Information* PlayerCard::WindowIfCreated() const {
    return window_.data();
}

void PlayerCard::Tou_MouseMove(int index) {
    const auto& details = state_.seating.Detail;
    if (index < 0 || index >= static_cast<int>(details.size()))
        return;
    if ((window_ && window_->isVisible()) || details[static_cast<size_t>(index)].username.isEmpty())
        return;
    Information& card = Window();
    card.move(PlayerCardPlace(index, form_.geometry().topLeft(), form_.Pic1.Geometry(),
                              state_.table.LayoutScaleX < 1));
    FillPlayerCard(card, details[static_cast<size_t>(index)]);
    card.show();
}

} // namespace corvana
