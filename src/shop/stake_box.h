#pragma once

#include "platform/hooks.h"

#include <QString>
#include <QtGlobal>

namespace corvana {

struct ClientState;
class MainForm;

// What the stake controls ask of the purchase panel.
struct StakeSteps : HookGroup {
    using HookGroup::HookGroup;

    // The stake reached the owned count.
    Required<void()> openPurchaseFromStake{*this, "StakeSteps::openPurchaseFromStake"};
};

// The whole-number value of the stake box's text: its numeric reading truncated toward zero,
// held to 64 bits.
qint64 StakeValueOf(const QString& text);

// The per-game stake on the prize bar: the box's rule, its plus and minus buttons and the
// confirmation. The box's text is the stake; nothing else holds it.
class StakeBox {
public:
    // The steps join hooks.
    StakeBox(MainForm& form, ClientState& state, HookCheck& hooks)
        : form_(form), state_(state), steps_(hooks) {}

    StakeSteps& Steps() { return steps_; }
    const StakeSteps& Steps() const { return steps_; }

    // Runs on every change of the box's text: a text that is no whole number becomes its whole
    // value, below 0 becomes 1, then the room limit and the owned count hold it; reaching the
    // owned count opens the purchase panel. A correction runs the rule again at once; a chain of
    // corrections stops after a few runs so that no text can nest it without end.
    void Txt_chip_Change();
    // Plus one while the stake is not above the room limit; the rule corrects the rest.
    void Img_add_bt_Click();
    // Minus one, never below 1.
    void Img_reduce_bt_Click();
    // A stake within the room limit and the owned count is declared to the server, saved for the
    // own user, and the button is disabled until the next settlement or leave.
    void Img_chip_bt_Click();

private:
    qint64 Value() const;
    void SetValue(qint64 value);

    MainForm& form_;
    ClientState& state_;
    StakeSteps steps_;
    int depth_ = 0;
};

} // namespace corvana
