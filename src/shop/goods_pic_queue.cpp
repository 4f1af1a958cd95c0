/*
 * Chooses the next picture job from the queue and empties the queue. The catalogue fills the queue
 * and the picture pump takes jobs through these two functions.
 */
#include "shop/goods_pic_queue.h"

#include "shop/goods_picture_name.h"
#include "state/goods_state.h"

namespace corvana {

bool NextGoodsPic(GoodsState& goods) {
    if (goods.GoodsPicCount == 0)
        return false;
    goods.GoodsPicState = 0;
    goods.CurGoodsPic = {};
    for (size_t i = 0; i < goods.GoodsPicQueue.size(); ++i) {
        const GoodsPicJob& job = goods.GoodsPicQueue[i];
        // The id is checked both alone and with the extension appended, so a job whose joined file
        // name is not plain is skipped and never fetched.
        if (job.Status != 0 || job.Ext.isEmpty() || !IsGoodsPictureName(job.Sid) ||
            !IsGoodsPictureName(job.Sid + job.Ext))
            continue;
        goods.CurGoodsPic = job;
        goods.CurGoodsPicIdx = static_cast<qint16>(i + 1);
        return true;
    }
    // No pending job is left, so the count is cleared even though the queue still holds finished
    // jobs.
    goods.GoodsPicCount = 0;
    return false;
}

void EmptyGoodsPicQueue(GoodsState& goods) {
    goods.CurGoodsPic = {};
    goods.CurGoodsPicIdx = 0;
    goods.GoodsPicQueue.clear();
    goods.GoodsPicCount = 0;
    goods.GoodsPicState = 0;
}

} // namespace corvana
