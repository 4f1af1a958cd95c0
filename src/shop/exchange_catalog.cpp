/*
 * Builds the fixed exchange catalogue that the exchange window copies. A table of texts, one list
 * per prize, is paired in order with picture numbers that count up from one starting number. The
 * whole array is returned by value on each call.
 */
#include "shop/exchange_catalog.h"

namespace corvana {
namespace {

constexpr quint16 kFirstPicture = 888;

} // namespace

std::array<ExchangePrize, kExchangePrizes> ExchangeCatalogEntries() {
    // The initializer should hold exactly kExchangePrizes lists. More lists fail to compile, but
    // fewer are accepted and leave the remaining prizes as empty lists with no texts.
    const std::array<QStringList, kExchangePrizes> texts{{
        {QStringLiteral("手机话费-10元"), QStringLiteral("翡翠20000个")},
        {QStringLiteral("手机话费-10元"), QStringLiteral("翡翠200个"),
         QStringLiteral("1张手机充值卡10元")},
        {QStringLiteral("苏泊尔电压力锅"), QStringLiteral("翡翠578000个")},
        {QStringLiteral("美的微波炉"), QStringLiteral("翡翠918000个")},
        {QStringLiteral("iPad4-16G"), QStringLiteral("翡翠7376000个")},
        {QStringLiteral("42寸创维电视"), QStringLiteral("翡翠6000000个")},
        {QStringLiteral("华为手机"), QStringLiteral("翡翠2000000个")},
        {QStringLiteral("骏网一卡通10元"), QStringLiteral("翡翠20000个")},
        {QStringLiteral("手机话费-20元"), QStringLiteral("翡翠40000个")},
        {QStringLiteral("手机话费-30元"), QStringLiteral("翡翠60000个")},
        {QStringLiteral("手机话费-50元"), QStringLiteral("翡翠100000个")},
        {QStringLiteral("骏网一卡通15元"), QStringLiteral("翡翠30000个")},
        {QStringLiteral("小胡鸭30元"), QStringLiteral("翡翠60000个")},
        {QStringLiteral("小胡鸭138元礼盒"), QStringLiteral("翡翠276000个")},
        {QStringLiteral("小胡鸭238元礼盒"), QStringLiteral("翡翠476000个")},
        {QStringLiteral("哈尔斯不锈钢保温杯"), QStringLiteral("翡翠276000个")},
        {QStringLiteral("九阳1.5L电水壶"), QStringLiteral("翡翠178000个")},
        {QStringLiteral("TCL电话机"), QStringLiteral("翡翠94000个")},
        {QStringLiteral("朗科朗盛系列闪存盘"), QStringLiteral("翡翠118000个")},
        {QStringLiteral("朗科高速优盘"), QStringLiteral("翡翠138000个")},
    }};
    std::array<ExchangePrize, kExchangePrizes> prizes;
    for (size_t k = 0; k < prizes.size(); ++k)
        prizes[k] = {texts[k], static_cast<quint16>(kFirstPicture + k)};
    return prizes;
}

} // namespace corvana
