/*
 * Drives the goods picture downloads from the goods window's timer, one job at a time.
 * GoodsPicState carries the step between calls: 0 means idle, -1 means a download is running, and
 * a positive goods id means that goods' picture is stored and waits to be loaded on the next tick.
 * Timer1_Timer loads a waiting picture, switches the timer off once GoodsPicCount is 0, and
 * otherwise starts the job NextGoodsPic chooses. Downloaded ends the job whether it succeeded or
 * failed, so the queue always moves on.
 */
#include "shop/goods_pic_pump.h"

#include "controls/kit/vb_timer.h"
#include "net/fetch_service.h"
#include "platform/fault_trap.h"
#include "shop/goods_pic_queue.h"
#include "shop/goods_picture.h"
#include "state/client_state.h"

#include <QDir>
#include <QFileInfo>

namespace corvana {
namespace {

QString PicturePath(const GoodsState& goods, const QString& sid, const QString& ext) {
    return QDir(goods.GoodsPicDir).filePath(sid + ext);
}

// Passed to FetchToFile as its body check, so a body the GIF reader refuses is not kept.
bool IsGoodsPicture(const QByteArray& body) {
    return !ReadGoodsPicture(body).isNull();
}

} // namespace

GoodsPicPump::GoodsPicPump(ClientState& state, FetchService& fetch, VbTimer& timer, FaultTrap& trap,
                           std::function<void()> redraw)
    : state_(state), fetch_(fetch), timer_(timer), redraw_(std::move(redraw)) {
    trap.Connect(
        &timer_, &VbTimer::Timer, this, [this] { Timer1_Timer(); }, "goods pictures");
    trap.Connect(
        &fetch_, &FetchService::Finished, this,
        [this](const FetchResult& result) { Downloaded(result); }, "goods picture download");
}

GoodsPicPump::~GoodsPicPump() {
    if (running_ != 0)
        fetch_.Cancel(running_);
}

void GoodsPicPump::Start() {
    timer_.setInterval(kTickMs);
    timer_.setEnabled(true);
}

void GoodsPicPump::Stop() {
    timer_.setEnabled(false);
    if (running_ != 0)
        fetch_.Cancel(running_);
    // Cleared so that a late Finished for the cancelled id fails the check in Downloaded and is
    // ignored.
    running_ = 0;
    EmptyGoodsPicQueue(state_.goods);
}

void GoodsPicPump::LoadStoredPicture() {
    GoodsState& goods = state_.goods;
    // Slot 0 is the default entry and is skipped. The first entry whose id matches takes the
    // picture.
    for (size_t e = 1; e < goods.GoodsInfo.size(); ++e) {
        GoodsEntry& entry = goods.GoodsInfo[e];
        if (entry.PId != goods.GoodsPicState)
            continue;
        const QString path = PicturePath(goods, entry.Sid, entry.Ext);
        if (!entry.Sid.isEmpty() && QFileInfo::exists(path)) {
            // Checked before it was stored; a file changed since then leaves no picture.
            entry.Pic = LoadGoodsPictureFile(path);
            entry.HasPic = !entry.Pic.isNull();
        }
        // Redraws even when the file is gone or unreadable, then stops at the first match.
        redraw_();
        break;
    }
    // Reset even when no entry matched, so the next tick may start the next job.
    goods.GoodsPicState = 0;
}

void GoodsPicPump::Timer1_Timer() {
    GoodsState& goods = state_.goods;
    if (state_.match.LeavingTable) {
        Stop();
        return;
    }
    if (goods.GoodsPicState > 0)
        LoadStoredPicture();
    if (goods.GoodsPicCount == 0) {
        timer_.setEnabled(false);
        return;
    }
    // A negative count is left alone. A non-zero state means a download is running or a picture
    // waits: while the state is -1, every tick returns here until Downloaded resets it.
    if (goods.GoodsPicCount < 0 || goods.GoodsPicState != 0 || !NextGoodsPic(goods))
        return;
    // Set before the fetch starts, so no later tick starts a second job beside this one.
    goods.GoodsPicState = -1;
    const GoodsPicJob& job = goods.CurGoodsPic;
    running_ = fetch_.FetchToFile(
        {.url = QUrl(job.Url), .maxBytes = kMaxGoodsPictureBytes, .timeoutMs = kTimeoutMs},
        PicturePath(goods, job.Sid, job.Ext), IsGoodsPicture);
}

void GoodsPicPump::FinishJob() {
    GoodsState& goods = state_.goods;
    const size_t index = static_cast<size_t>(goods.CurGoodsPicIdx);
    // CurGoodsPicIdx counts from 1. An index of 0, or one past the end of a queue emptied
    // meanwhile, marks nothing.
    if (index >= 1 && index <= goods.GoodsPicQueue.size())
        goods.GoodsPicQueue[index - 1].Status = -1;
    goods.CurGoodsPic = {};
}

void GoodsPicPump::Downloaded(const FetchResult& result) {
    // Ignores results of other fetches on the shared service, and of a download already cancelled.
    if (result.id != running_ || running_ == 0)
        return;
    running_ = 0;
    GoodsState& goods = state_.goods;
    if (state_.match.LeavingTable) {
        Stop();
        return;
    }
    if (result.Ok()) {
        // A goods id of 0 or below cannot name the stored picture to the next tick; that goods
        // shows its picture from the next start on.
        const qint32 stored = goods.CurGoodsPic.PId;
        FinishJob();
        goods.GoodsPicState = stored > 0 ? stored : 0;
    } else {
        // A picture that failed once is not asked for again in this run, whatever the cause:
        // one unreachable or broken picture must not keep the others from coming.
        qInfo("goods picture %s: %s", qUtf8Printable(goods.CurGoodsPic.Url),
              qUtf8Printable(result.reason));
        FinishJob();
        goods.GoodsPicState = 0;
    }
}

} // namespace corvana
