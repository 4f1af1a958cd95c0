/*
 * Owns the stock-phrase window: builds it on first use with its click handlers wired through the
 * fault trap, toggles it from the speech button, and sends a double-clicked line through
 * SendPhrase. The window is held through the side-window registry, so a cleared holder means a
 * rebuild on next use.
 */
#include "chat/phrase_window.h"

#include "chat/phrase_send.h"
#include "platform/fault_trap.h"
#include "table/main_form.h"
#include "table/prize_bar_place.h"
#include "table/side_windows.h"
#include "table/table_pictures.h"

namespace corvana {
namespace {

constexpr quint16 kSpeechButtonHover = 666;

} // namespace

PhraseWindow::PhraseWindow(MainForm& form, ClientState& state, PhraseBook& book,
                           SideWindowRegistry& windows, FaultTrap& trap)
    : form_(form), state_(state), book_(book), windows_(windows), trap_(trap),
      window_(windows, SideWindowId::huifu) {}

huifu& PhraseWindow::Window() {
    // A rebuilt window gets the phrase lists and all four connections again.
    if (window_)
        return *window_;
    huifu& window = window_.Join(new huifu(&form_));
    window.setWindowFlag(Qt::WindowStaysOnTopHint);
    window.Form_Load(book_.Lines(PhraseList::List1), book_.Lines(PhraseList::List2));
    trap_.Connect(
        &window.Picture1.Mouse(), &MouseEvents::Click, &window,
        [&window] { window.Picture1_Click(); }, "phrase tab 2");
    trap_.Connect(
        &window.Picture2.Mouse(), &MouseEvents::Click, &window,
        [&window] { window.Picture2_Click(); }, "phrase tab 1");
    trap_.Connect(
        &window.Label1.Mouse(), &MouseEvents::Click, &window, [&window] { window.hide(); },
        "phrase close");
    trap_.Connect(
        &window, &huifu::LineDoubleClicked, &window,
        [this](int list, int row) { SendLine(list, row); }, "phrase send");
    return window;
}

void PhraseWindow::imgword2_Click() {
    windows_.Hide(SideWindowId::Talk);
    windows_.Hide(SideWindowId::frmBiaoqing);
    // Clicking while it is shown closes it, leaving the second list selected.
    if (window_ && window_->isVisible()) {
        window_->ShowList2();
        window_->hide();
        return;
    }
    huifu& window = Window();
    Place(window);
    window.ShowList2();
    window.show();
    window.raise();
}

void PhraseWindow::imgword2_MouseMove() {
    ImageControl& button = form_.imgword2;
    // Tag "0" marks the idle picture; switching to "1" keeps further moves from reloading the
    // hover picture until the tag is reset elsewhere.
    if (!button.isEnabled() || button.Tag() != QStringLiteral("0"))
        return;
    button.setTag(QStringLiteral("1"));
    LoadGifPicture(button, kSpeechButtonHover);
}

void PhraseWindow::Place(huifu& window) const {
    window.move(AbovePrizeBar(form_, window.size()));
}

void PhraseWindow::SendLine(int list, int row) {
    const PhraseList which = list == 1 ? PhraseList::List1 : PhraseList::List2;
    // A refused send (no session, row outside the list) leaves the window open.
    if (!SendPhrase(state_, form_.Chat, book_, which, row))
        return;
    if (window_)
        window_->hide();
    // Focus returns to the chat box only after a line from the first list.
    if (which == PhraseList::List1)
        form_.Chat.setFocus();
}

} // namespace corvana
