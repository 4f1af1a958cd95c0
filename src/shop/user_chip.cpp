/*
 * Stores and restores each user's per-game stake in an INI file and pushes stakes to the server.
 * GetUserChip and SaveUserChip share the "user" section layout through EntryCount and EntryOf.
 * ApplyUserChip puts the saved stake into the stake box, where the box's change rule may lower it,
 * and declares what remains. SendSettlementOrders runs after a settlement: it sends a pending
 * purchase, re-enables the confirm button and calls ResendStake, which skips one declaration when
 * SkipStakeResend is set.
 */
#include "shop/user_chip.h"

#include "platform/ini_file.h"
#include "platform/leading_number.h"
#include "shop/goods_requests.h"
#include "state/client_state.h"
#include "table/main_form.h"
#include "table/table_pictures.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <limits>

namespace corvana {
namespace {

const QString kSection = QStringLiteral("user");
constexpr quint16 kNormalConfirm = 652;

QString NameKey(int entry) {
    return QStringLiteral("username%1").arg(entry);
}

QString StakeKey(int entry) {
    return QStringLiteral("chip%1").arg(entry);
}

// The entry count the file claims, held to 0..kMaxStakeEntries.
int EntryCount(const IniSnapshot& ini) {
    const double count = LeadingNumber(ini.GetIniKey(kSection, QStringLiteral("num")));
    // Example: a claimed count of 5000 is held to 2000, and a negative count to 0.
    return static_cast<int>(std::clamp(count, 0.0, double{kMaxStakeEntries}));
}

// The first entry of userName, 0 when none. The file gives its values back trimmed, so the name
// is compared trimmed too: a name with a trailing blank finds its own entry again.
int EntryOf(const IniSnapshot& ini, int entries, const QString& userName) {
    const QString name = userName.trimmed();
    // Entries are numbered from 1, and the scan stops at the first name that matches.
    for (int i = 1; i <= entries; ++i) {
        if (ini.GetIniKey(kSection, NameKey(i)).trimmed() == name)
            return i;
    }
    return 0;
}

qint32 BoxStake(const MainForm& form) {
    const double stake = std::nearbyint(LeadingNumber(form.Txt_chip.text()));
    // Rounds the box's numeric reading to the nearest whole number and holds it to the qint32
    // range.
    return static_cast<qint32>(std::clamp(stake, double{std::numeric_limits<qint32>::min()},
                                          double{std::numeric_limits<qint32>::max()}));
}

} // namespace

qint16 GetUserChip(const QString& stakeFile, const QString& userName) {
    constexpr qint16 kDefaultStake = 1;
    if (!QFileInfo::exists(stakeFile))
        return kDefaultStake;
    const IniSnapshot ini = classIniFile(stakeFile, kMaxStakeFileBytes).Read();
    const int entry = EntryOf(ini, EntryCount(ini), userName);
    if (entry == 0)
        return kDefaultStake;
    // Halves go to the even neighbour.
    const double stake = std::nearbyint(LeadingNumber(ini.GetIniKey(kSection, StakeKey(entry))));
    // Example: a stored "40000" or "0" gives the default of 1.
    if (stake < 1 || stake > std::numeric_limits<qint16>::max())
        return kDefaultStake;
    return static_cast<qint16>(stake);
}

void SaveUserChip(const QString& stakeFile, const QString& userName, qint64 stake) {
    if (userName.contains(QLatin1Char('\n')) || userName.contains(QLatin1Char('\r')))
        return;
    classIniFile ini(stakeFile, kMaxStakeFileBytes);
    const IniSnapshot saved = ini.Read();
    const int entries = EntryCount(saved);
    const QString value = QString::number(stake);
    // An existing entry only has its stake key rewritten; "num" and the name stay as they are.
    if (const int entry = EntryOf(saved, entries, userName)) {
        ini.WriteIniKey(kSection, StakeKey(entry), value);
        return;
    }
    if (entries >= kMaxStakeEntries)
        return;
    const int added = entries + 1;
    // A new entry's count, name and stake go out in one write.
    ini.WriteIniKeys(kSection, {{QStringLiteral("num"), QString::number(added)},
                                {NameKey(added), userName},
                                {StakeKey(added), value}});
}

void ApplyUserChip(MainForm& form, ClientState& state, bool force) {
    const qint32 saved = GetUserChip(state.shop.UserStakeFile, state.seats[0].UserName);
    const qint32 owned = GetMyGoodsNum(state.goods.MyGoods, kCigarettes);
    const qint32 before = BoxStake(form);
    qint32 stake = 0;
    // Example: with 3 owned, a saved 5 gives 1 and a saved 2 gives 2; with none owned the stake is
    // 0.
    if (owned > 0)
        stake = saved > owned ? 1 : saved;
    const QString text = QString::number(stake);
    // The box's rule runs on the change and may lower the stake further.
    if (form.Txt_chip.text() != text)
        form.Txt_chip.setText(text);
    const qint32 after = BoxStake(form);
    // The stake is declared as the box holds it after the rule, not as it was computed above.
    if (after > 0 && (after != before || force))
        Send93(state.net, BuyKind::SetStake, kCigarettes, after);
}

void ResendStake(MainForm& form, ClientState& state) {
    ShopState& shop = state.shop;
    if (shop.SkipStakeResend)
        shop.SkipStakeResend = false;
    else
        ApplyUserChip(form, state, true);
}

void SendSettlementOrders(MainForm& form, ClientState& state) {
    ShopState& shop = state.shop;
    if (shop.g_can_buy_flg) {
        // Sends the purchase ordered during the hand, then clears the order so it goes out once.
        Send93(state.net, BuyKind::BuyNow, kCigarettes, shop.g_buy_smoke_num);
        shop.g_can_buy_flg = false;
        shop.g_buy_smoke_num = 0;
    }
    ImageControl& confirm = form.Img_chip_bt;
    confirm.setEnabled(true);
    LoadGifPicture(confirm, kNormalConfirm);
    confirm.setTag(QStringLiteral("0"));
    ResendStake(form, state);
}

} // namespace corvana
