// The walk over the goods picture queue: which job comes next, and the end of the work.
#include "shop/goods_pic_queue.h"
#include "state/goods_state.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

// Only the name, extension and status vary between jobs; the cases use status 0 for a pending job
// and -1 for a finished one.
GoodsPicJob Job(const char* sid, qint16 status, const char* ext = ".gif") {
    return {.PId = 0,
            .Url = {},
            .Sid = QString::fromLatin1(sid),
            .Ext = QString::fromLatin1(ext),
            .Status = status,
            .Index = 0};
}

// Every case starts from a fresh GoodsState whose count matches its queue. Whether or not a job is
// found, GoodsPicState ends at 0. On a find, the 1-based index and the job land in CurGoodsPic and
// the count is kept; otherwise CurGoodsPic is empty and the count drops to 0. Example: in the
// folder case "..", ".", "a/b" and "..\x" are passed over, so job 5 is taken.
TEST(NextGoodsPic, TakesTheFirstPendingJobWithAUsableName) {
    const struct {
        const char* name;
        std::vector<GoodsPicJob> queue;
        int next; // 1-based; 0: none left
    } cases[] = {
        {"the first", {Job("a", 0), Job("b", 0)}, 1},
        {"past finished jobs", {Job("a", -1), Job("b", -1), Job("c", 0)}, 3},
        {"all finished", {Job("a", -1), Job("b", -1)}, 0},
        {"past an empty name", {Job("", 0), Job("b", 0)}, 2},
        {"past an empty extension", {Job("a", 0, ""), Job("b", 0)}, 2},
        {"past names that leave the folder",
         {Job("..", 0), Job(".", 0), Job("a/b", 0), Job("..\\x", 0), Job("ok-1_2.x", 0)},
         5},
        {"only an empty name", {Job("", 0)}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GoodsState goods;
        goods.GoodsPicQueue = c.queue;
        goods.GoodsPicCount = static_cast<qint16>(c.queue.size());
        // 7 is neither 0 nor -1, so the check below shows the call writes the state on both
        // outcomes.
        goods.GoodsPicState = 7;
        EXPECT_EQ(NextGoodsPic(goods), c.next != 0);
        EXPECT_EQ(goods.GoodsPicState, 0);
        if (c.next != 0) {
            EXPECT_EQ(goods.CurGoodsPicIdx, c.next);
            EXPECT_EQ(goods.CurGoodsPic.Sid, c.queue[static_cast<size_t>(c.next - 1)].Sid);
            EXPECT_EQ(goods.GoodsPicCount, static_cast<qint16>(c.queue.size()));
        } else {
            EXPECT_EQ(goods.CurGoodsPic.Sid, QString());
            EXPECT_EQ(goods.GoodsPicCount, 0);
        }
    }
}

// With GoodsPicState at -1 the call returns false and leaves the state alone, though job "a" is
// pending.
TEST(NextGoodsPic, WithoutWorkLeavesEverythingAsItWas) {
    GoodsState goods;
    goods.GoodsPicQueue = {Job("a", 0)};
    goods.GoodsPicState = -1;
    EXPECT_FALSE(NextGoodsPic(goods));
    EXPECT_EQ(goods.GoodsPicState, -1);
}

} // namespace
} // namespace corvana
