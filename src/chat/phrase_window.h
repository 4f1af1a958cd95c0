#pragma once

#include "chat/forms/huifu.h"
#include "chat/phrase_book.h"
#include "table/side_windows.h"

namespace corvana {

class FaultTrap;
class MainForm;
struct ClientState;

// The stock-phrase window at the table. It is created on first use, when the phrase book is
// read into it, and afterwards only hidden. The speech button on the bottom strip (imgword2)
// opens and closes it; opened, it stands in the topmost band just above the prize bar with its
// right edge on the strip's left edge, and the chat history window and the emoticon picker
// give way to it. A double-click on a phrase sends it and closes the window.
class PhraseWindow {
public:
    PhraseWindow(MainForm& form, ClientState& state, PhraseBook& book, SideWindowRegistry& windows,
                 FaultTrap& trap);

    huifu* WindowIfCreated() const { return window_.data(); }

    void imgword2_Click();
    // The button's hover picture, once per hover: the strip's own mouse move resets it.
    void imgword2_MouseMove();

private:
    huifu& Window();
    void Place(huifu& window) const;
    void SendLine(int list, int row);

    MainForm& form_;
    ClientState& state_;
    PhraseBook& book_;
    SideWindowRegistry& windows_;
    FaultTrap& trap_;
    UnloadableWindow<huifu> window_;
};

} // namespace corvana
