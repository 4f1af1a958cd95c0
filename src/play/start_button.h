#pragma once

#include "platform/hooks.h"

namespace corvana {

struct TableContext;

// What the start button asks of the parts beside the table.
struct StartClickSteps : HookGroup {
    using HookGroup::HookGroup;

    // Back to the lobby without a leave message: the player chose to look at the table after
    // the coin-shortage notice.
    Required<void()> leaveTable{*this, "StartClickSteps::leaveTable"};
    // Declares the saved stake again, unless the goods messages have just done so.
    Required<void()> resendStake{*this, "StartClickSteps::resendStake"};
    // Settles the after-hand display and arms the ready message.
    Required<void()> StopJadeNum{*this, "StartClickSteps::StopJadeNum"};
};

// The toolbar's start/continue button: ignored while locked; otherwise it shows the own ready
// mark, stops the between-hands clock, locks itself until the next settlement and prepares the
// next hand. It sends nothing itself: the server learns of it from the stake and the ready
// message. A player who chose to look at the table leaves it here instead, and nothing more
// happens at the table left.
void StartButton_Click(TableContext& ctx, const StartClickSteps& steps);

} // namespace corvana
