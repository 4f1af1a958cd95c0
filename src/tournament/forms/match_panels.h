#pragma once

#include "controls/inode_pic.h"
#include "controls/kit/control_array.h"
#include "controls/kit/image_control.h"
#include "controls/kit/lazy_picture.h"
#include "controls/kit/picture_box.h"
#include "controls/kit/text_controls.h"
#include "controls/kit/timer_driver.h"
#include "controls/move_word.h"

namespace corvana {

class MainForm;
class SideWindowRegistry;

// The table window's tournament controls, in their designed state: the two buttons, the slide
// button and the marquee on the table surface, and the match-list and ranking panels with
// everything inside them. Only element 0 of each array exists (element 1 too where the ranking
// panel holds it) until initMatchUI first builds the panels. The controls belong to the window.
struct MatchPanels {
    // Without a driver the marquee's timer runs on Qt's event loop.
    MatchPanels(MainForm& form, SideWindowRegistry& windows, TimerDriver* timers = nullptr);
    MatchPanels(const MatchPanels&) = delete;
    MatchPanels& operator=(const MatchPanels&) = delete;

    // The two panels' backgrounds, decoded when a panel is first drawn (most tables never open
    // them); the panels' controls draw over them again and again.
    const LazyPicture matchListBackground;
    const LazyPicture rankingBackground;

    // On the table surface.
    inode_pic& ImgShowMatch;
    inode_pic& ImgShowSort;
    ImageControl& ImgOpenMatchBtn;
    moveWord& moveWord1;
    PictureBox& Pic_matchDetail;
    PictureBox& Pic_sortDetail;

    // The match list: title, server clock, rows and the card a row opens into.
    inode_pic& ImgMatchListName;
    KitLabel& LblServerTime;
    ControlArray<ImageControl> ImgMatch;
    ControlArray<KitLabel> LblMathName;
    ControlArray<KitLabel> LblMathStart;
    ControlArray<KitLabel> LblMathLeft;
    ControlArray<KitLabel> LblMathNum;
    PictureBox& LMatchShow;
    ControlArray<KitLabel> LblInfoLMatch;

    // The detail card of the selected run.
    KitLabel& LblShowName;
    ControlArray<KitLabel> LblShowTip;
    ControlArray<KitLabel> LblShowInfo;
    KitLabel& LblNote;
    KitLabel& LblPrizeTip;
    ControlArray<KitLabel> LblPrizeInfo;
    KitLabel& LblShowLeftTime;
    ImageControl& ImgSign;
    ImageControl& ImgShowSign;

    // Element 0 on the match list, element 1 on the ranking.
    ControlArray<ImageControl> ImgUppage;
    ControlArray<ImageControl> ImgDownpage;
    ControlArray<KitLabel> LblShowPage;
    ControlArray<ImageControl> ImgCloseList;

    // The ranking.
    KitLabel& LblSortTime;
    KitListBox& ListSort;
    ControlArray<KitLabel> LblSortInfo;
    ImageControl& ImgRefresh;

    // The stake information's close button, on the prize side's panel: every preparation of the
    // tournament controls gives it its normal look back too.
    ImageControl& close_chipinfo;
};

} // namespace corvana
