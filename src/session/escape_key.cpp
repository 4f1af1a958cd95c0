#include "session/escape_key.h"

#include "session/exit_confirmation.h"
#include "table/side_windows.h"

namespace corvana {
namespace {

constexpr qint16 kEsc = 27;

} // namespace

void Pic1_EscKeyDown(const SideWindowRegistry& panels, ExitConfirmation& exit, qint16 keyCode) {
    if (keyCode != kEsc)
        return;
    panels.Hide(SideWindowId::Pic_matchDetail);
    panels.Hide(SideWindowId::Pic_sortDetail);
    for (SideWindowId panel :
         {SideWindowId::Pic_buy, SideWindowId::Pic_chipinfo, SideWindowId::Pic_prizesort}) {
        if (panels.IsShown(panel)) {
            panels.Hide(panel);
            return;
        }
    }
    exit.Toggle();
}

} // namespace corvana
