#include "shop/user_chip.h"

#include "platform/ini_file.h"
#include "platform/leading_number.h"
#include "shop/goods_requests.h"
#include "state/client_state.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <limits>

namespace corvana {
namespace {

const QString kSection = QStringLiteral("user");

} // namespace

qint16 GetUserChip(const QString& stakeFile, const QString& userName) {
    constexpr qint16 kDefaultStake = 1;
    if (!QFileInfo::exists(stakeFile))
        return kDefaultStake;
    classIniFile ini;
    ini.setINIFileName(stakeFile);
    const double count = LeadingNumber(ini.GetIniKey(kSection, QStringLiteral("num")));
    const int entries = static_cast<int>(std::clamp(count, 0.0, double{kMaxStakeEntries}));
    for (int i = 1; i <= entries; ++i) {
        if (ini.GetIniKey(kSection, QStringLiteral("username%1").arg(i)) != userName)
            continue;
        // Halves go to the even neighbour.
        const double stake =
            std::nearbyint(LeadingNumber(ini.GetIniKey(kSection, QStringLiteral("chip%1").arg(i))));
        if (stake < 1 || stake > std::numeric_limits<qint16>::max())
            return kDefaultStake;
        return static_cast<qint16>(stake);
    }
    return kDefaultStake;
}

void ApplyUserChip(ClientState& state, bool force) {
    ShopState& shop = state.shop;
    const qint32 saved = GetUserChip(shop.UserStakeFile, state.seats[0].UserName);
    const qint32 owned = GetMyGoodsNum(state.goods.MyGoods, kCigarettes);
    const qint32 before = shop.StakeBox;
    if (owned > 0)
        shop.StakeBox = saved > owned ? 1 : saved;
    else
        shop.StakeBox = 0;
    if (shop.StakeBox > 0 && (shop.StakeBox != before || force))
        Send93(state.net, BuyKind::SetStake, kCigarettes, shop.StakeBox);
}

void SendSettlementOrders(ClientState& state) {
    ShopState& shop = state.shop;
    if (shop.g_can_buy_flg) {
        Send93(state.net, BuyKind::BuyNow, kCigarettes, shop.g_buy_smoke_num);
        shop.g_can_buy_flg = false;
        shop.g_buy_smoke_num = 0;
    }
    ResendStake(state);
}

void ResendStake(ClientState& state) {
    ShopState& shop = state.shop;
    if (shop.SkipStakeResend)
        shop.SkipStakeResend = false;
    else
        ApplyUserChip(state, true);
}

} // namespace corvana
