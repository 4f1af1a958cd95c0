#pragma once

#include "play/table_places.h"
#include "table/side_windows.h"

#include <functional>

namespace corvana {

struct ClientState;
class MainForm;
class OtherExitNotice;
class LobbyLink;
class SoundPlayer;
class ChuPai;
class WaitService;

// Hover resets on the table surface for buttons of the tournament panels and the prize bar; each
// owner puts its own here, and the surface runs them in this order among its other resets.
struct SurfaceHoverHooks {
    std::function<void()> stakeAndBuyCloseButtons; // close_chipinfo, Img_buy_close_bt
    std::function<void()> matchSlideButton;        // ImgOpenMatchBtn
    std::function<void()> matchPanelButtons;       // ImgShowMatch, ImgShowSort, list and pages
    std::function<void()> prizeRankingButton;      // bt_prizesort
};

// What the table handlers work on: the shared state, the table window, the notice window, the
// lobby, the sound output and the waits. The composition root builds one; tests build theirs.
struct TableContext {
    ClientState& state;
    MainForm& form;
    OtherExitNotice& otherExit;
    LobbyLink& lobby;
    SoundPlayer& sound;
    WaitService& waits;
    SideWindowRegistry& sideWindows; // the side windows the program has made, by name
    ChuPai* chuPai = nullptr;        // the illegal-play notice, when the program has one
    SurfaceHoverHooks hoverHooks{};
};

LayoutScale ScaleOf(const ClientState& state);

} // namespace corvana
