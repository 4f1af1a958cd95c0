#include "sample_goods.h"

#include "shop/goods_picture.h"
#include "state/goods_state.h"
#include "support/table_server/goods_pictures.h"

namespace corvana {

void FillSampleGoods(GoodsState& goods) {
    const char* names[] = {"金币袋", "筹码", "玉佩"};
    const char* descriptions[] = {"一袋金币，打开后金币直接存入账户。",
                                  "每局下注用的筹码，输赢都按筹码结算。",
                                  "温润的玉佩，可在兑换页换成实物奖品。"};
    const std::vector<test::GoodsPicture> pictures = test::StandInGoodsPictures();
    // Stops at three because names and descriptions hold three items each; if there are fewer
    // pictures, fewer goods are added.
    for (size_t i = 0; i < pictures.size() && i < 3; ++i) {
        GoodsEntry entry;
        entry.PId = static_cast<qint32>(i + 1);
        entry.na = QString::fromUtf8(names[i]);
        entry.des = QString::fromUtf8(descriptions[i]);
        entry.Sid = pictures[i].sid;
        entry.Ext = QStringLiteral(".gif");
        entry.exchange = i == 2 ? 1 : 0;
        entry.Pic = ReadGoodsPicture(pictures[i].gif);
        // HasPic follows whether the GIF decoded, so a picture that cannot be read leaves its
        // entry without a picture instead of failing.
        entry.HasPic = !entry.Pic.isNull();
        goods.GoodsInfo.push_back(entry);
    }
    goods.MyGoodsStacks.clear();
    // Stack s gets goods id s % 3 + 1, so the ids run 1, 2, 3, 1, and so on. Stack 0 holds 999999
    // and the others hold 3s + 1; for example s = 4 gives id 2 with count 13.
    for (int s = 0; s < 10; ++s)
        goods.MyGoodsStacks.push_back({.Id = s % 3 + 1,
                                       .Count = s == 0 ? 999999 : 3 * s + 1,
                                       .CatIndex = static_cast<qint16>(s % 3 + 1)});
}

} // namespace corvana
