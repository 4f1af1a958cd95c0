/*
 * Advances the seat badge animation by one tick, counting ticks for each visible badge and
 * changing its frame on the tenth.
 */
#include "shop/badge_animation.h"

#include "state/client_state.h"
#include "table/main_form.h"
#include "table/table_pictures.h"
#include "table/vip_badge.h"

namespace corvana {
namespace {

constexpr int kTicksPerFrame = 10;
constexpr int kFrames = 4;

} // namespace

void StepBadgeAnimation(ClientState& state, MainForm& form) {
    TableState& table = state.table;
    if (!table.VipAnimOn)
        return;
    for (int seat = 0; seat < TableState::kSeats; ++seat) {
        const auto i = static_cast<size_t>(seat);
        ImageControl& badge = form.img_vip[seat];
        if (!badge.isVisible())
            continue;
        // Ticks count only while a badge is shown and reset only on a frame change.
        if (++table.VipTicks[i] != kTicksPerFrame)
            continue;
        // Phase 1 becomes 3 and 3 becomes 1; 2 and 4 likewise swap; a phase of 0 becomes 2.
        table.VipPhase[i] = static_cast<qint16>((table.VipPhase[i] + 1) % kFrames + 1);
        if (const auto first = VipBadgePicture(state.seating.Detail[i].vip)) {
            LoadGifPicture(badge, static_cast<quint16>(*first + table.VipPhase[i]));
            ZOrder(badge);
        } else {
            badge.hide();
        }
        table.VipTicks[i] = 0;
    }
}

} // namespace corvana
