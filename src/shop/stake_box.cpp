/*
 * Keeps the stake box on the prize bar within its limits and declares a confirmed stake. The box's
 * text is the only store of the stake: Value reads it and SetValue writes it. Each write fires
 * Txt_chip_Change again, so the rule re-enters itself and depth_ bounds how deep it can nest. The
 * plus button may step one past the room limit and leaves that to the rule. The confirm button
 * checks the limits again itself before it sends and saves the stake.
 */
#include "shop/stake_box.h"

#include "platform/leading_number.h"
#include "shop/goods_requests.h"
#include "shop/room_stake_limit.h"
#include "shop/user_chip.h"
#include "state/client_state.h"
#include "table/main_form.h"
#include "table/table_pictures.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace corvana {
namespace {

// Every correction lands within the limits in at most three nested runs.
constexpr int kMaxRuleDepth = 8;
constexpr quint16 kDisabledConfirm = 654;

bool IsWholeNumberText(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value);
}

// The limit is recomputed lazily while it is at most 1.
void EnsureRoomLimit(ClientState& state) {
    if (state.prize.RoomChipMax <= 1)
        GetRoomChipMax(state);
}

} // namespace

qint64 StakeValueOf(const QString& text) {
    // Truncation goes toward zero: -3.7 gives -3 and 12.9 gives 12.
    const double value = std::trunc(LeadingNumber(text));
    if (std::isnan(value))
        return 0;
    // 2^63 as a double; every double below it converts exactly.
    constexpr double kTop = 9223372036854775808.0;
    if (value >= kTop)
        return std::numeric_limits<qint64>::max();
    // -2^63 itself falls through and converts exactly to the qint64 minimum.
    if (value < -kTop)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(value);
}

qint64 StakeBox::Value() const {
    return StakeValueOf(form_.Txt_chip.text());
}

void StakeBox::SetValue(qint64 value) {
    const QString text = QString::number(value);
    // Writing only a differing text keeps an already correct value from firing the change rule
    // again.
    if (form_.Txt_chip.text() != text)
        form_.Txt_chip.setText(text);
}

void StakeBox::Txt_chip_Change() {
    if (depth_ >= kMaxRuleDepth)
        return;
    ++depth_;
    // The destructor restores depth_ on every way out, including an exception thrown by a hook.
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{depth_};

    const qint32 owned = GetMyGoodsNum(state_.goods.MyGoods, kCigarettes);
    const QString text = form_.Txt_chip.text();
    // A text that is no number is written back as its whole value at once.
    if (!text.isEmpty() && !IsWholeNumberText(text))
        SetValue(Value());
    if (!form_.Txt_chip.text().isEmpty())
        SetValue(Value());
    if (Value() < 0)
        SetValue(1);
    // The limit must be known before the comparison below, or a stale value of 1 or less would
    // clamp every stake.
    EnsureRoomLimit(state_);
    if (Value() > state_.prize.RoomChipMax)
        SetValue(state_.prize.RoomChipMax);
    // Reaching the owned count exactly also opens the purchase panel.
    if (Value() >= owned) {
        SetValue(owned);
        steps_.openPurchaseFromStake();
    }
}

void StakeBox::Img_add_bt_Click() {
    EnsureRoomLimit(state_);
    const qint64 value = Value();
    if (value <= state_.prize.RoomChipMax)
        SetValue(value + 1);
}

void StakeBox::Img_reduce_bt_Click() {
    const qint64 value = Value();
    if (value > 1)
        SetValue(value - 1);
}

void StakeBox::Img_chip_bt_Click() {
    EnsureRoomLimit(state_);
    const qint32 owned = GetMyGoodsNum(state_.goods.MyGoods, kCigarettes);
    const double stake = std::nearbyint(LeadingNumber(form_.Txt_chip.text()));
    // The negated form also rejects a NaN reading, since every comparison with NaN is false.
    if (!(stake > 0 && stake <= state_.prize.RoomChipMax && stake <= owned))
        return;
    const auto count = static_cast<qint32>(stake);
    Send93(state_.net, BuyKind::SetStake, kCigarettes, count);
    ImageControl& button = form_.Img_chip_bt;
    button.setEnabled(false);
    LoadGifPicture(button, kDisabledConfirm);
    // Tag "2" keeps the hover handlers from giving the disabled button another look.
    button.setTag(QStringLiteral("2"));
    SaveUserChip(state_.shop.UserStakeFile, state_.seats[0].UserName, count);
}

} // namespace corvana
