#pragma once

#include "platform/hooks.h"
#include "play/table_places.h"
#include "table/side_windows.h"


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
struct SurfaceHoverHooks : HookGroup {
    // close_chipinfo, Img_buy_close_bt
    Required<void()> stakeAndBuyCloseButtons{*this, "SurfaceHoverHooks::stakeAndBuyCloseButtons"};
    Required<void()> matchSlideButton{*this, "SurfaceHoverHooks::matchSlideButton"};
    // ImgShowMatch, ImgShowSort, list and pages
    Required<void()> matchPanelButtons{*this, "SurfaceHoverHooks::matchPanelButtons"};
    Required<void()> prizeRankingButton{*this, "SurfaceHoverHooks::prizeRankingButton"};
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
    ChuPai* chuPai = nullptr;         // the illegal-play notice, when the program has one
    SideWindowRegistry sideWindows{}; // the side windows the program has, by name
    SurfaceHoverHooks hoverHooks{};
};

LayoutScale ScaleOf(const ClientState& state);

} // namespace corvana
