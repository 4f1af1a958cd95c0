/*
 * Lays out the prize bar and the controls around it for the window's scale, and clears the prize
 * state that goes with them. initPrizeUI runs the placing steps (PlaceBar, PlaceBanner,
 * PlacePanelsAndRanking) and the clearing steps (ResetJackpotAndStake, ResetOwnPrize,
 * ClearPrizeRanking) in a fixed order. Positions given in twips go through TwipsToPixels.
 * Positions given in layout units go through the one LayoutGrid built from the table state.
 */
#include "shop/prize_bar.h"

#include "controls/kit/vb_units.h"
#include "controls/pictures/picture_resources.h"
#include "shop/prize_ranking.h"
#include "shop/recharge_buttons.h"
#include "state/client_state.h"
#include "table/layout_grid.h"
#include "table/main_form.h"
#include "table/table_pictures.h"

namespace corvana {
namespace {

constexpr int kJackpotDigits = 12;
constexpr int kLastPrizeCell = 10;
constexpr int kBannerSheet = 802;
constexpr int kDigitSheet = 801;
constexpr double kCellWidth = 38;
constexpr double kCellHeight = 53;
// The stake information's own picture among the windows' pictures.
constexpr quint16 kStakeInformationPicture = 4;
constexpr double kCloseButtonSide = 31;
constexpr double kCloseButtonMargin = 10;
const QString kNormalTag = QStringLiteral("0");

void PlaceBar(MainForm& form) {
    form.Pic_prize.Move(105, 654, 526, 34);
    form.Pic_prize.show();
    // The stake button is placed in twips, so its place does not follow the layout grid's scale.
    ImageControl& stake = form.Img_chip_bt;
    stake.Move(TwipsToPixels(4680), TwipsToPixels(50), TwipsToPixels(705), TwipsToPixels(375));
    for (int i = 0; i < kJackpotDigits; ++i) {
        KitLabel& digit = form.Lb_prize[i];
        // Each jackpot digit label stands 150 twips right of the one before it, from 350; label 11
        // sits at 2000 twips.
        digit.Move(TwipsToPixels(350 + 150 * i), TwipsToPixels(100));
        digit.hide();
    }
    // Each button is given the normal tag "0" together with its picture, the same tag that the
    // hover handlers compare against.
    for (auto [button, picture] : {std::pair{&form.Img_add_bt, 648},
                                   std::pair{&form.Img_reduce_bt, 650}, std::pair{&stake, 652}}) {
        button->setTag(kNormalTag);
        LoadGifPicture(*button, static_cast<quint16>(picture));
    }
    form.Lb_mysmoke.setCaption(QString());
    KitTextBox& box = form.Txt_chip;
    // The box keeps its top and width; only its left edge (3800 twips) and its height (225 twips)
    // change.
    box.Move(TwipsToPixels(3800), box.Top(), box.Width(), TwipsToPixels(225));
    box.setText(QString());
    stake.setEnabled(true);
}

void ResetJackpotAndStake(ClientState& state) {
    PrizeState& prize = state.prize;
    prize.PoolStepTime = 0;
    prize.PoolRolling = false;
    prize.PoolDigitsSettled = 0;
    prize.PoolRollDigit = 0;
    prize.NewPrizePool = 0;
    state.shop.SkipStakeResend = false;
    prize.RoomChipMax = 0;
}

void LoadDigitCell(APNG& cell, const APNG& banner, const LayoutGrid& grid, int index) {
    cell.LoadAnimation(kDigitSheet, 0, 0, 1, 10);
    cell.hide();
    // Cells are placed from the banner's left and top, so the banner must be placed first. Each
    // cell stands 40 grid units right of the one before it; cell 10 starts at banner.Left() +
    // grid.X(540).
    cell.Place({banner.Left() + grid.X(140 + 40 * index), banner.Top() + grid.Y(35), kCellWidth,
                kCellHeight});
    ZOrder(cell, 0);
}

// The banner lies behind its cells.
void PlaceBanner(MainForm& form, const LayoutGrid& grid) {
    APNG& banner = form.APNG_prize;
    banner.Place({grid.X(200), grid.Y(280), 603, 115});
    banner.LoadAnimation(kBannerSheet, 0, 0, 1, 3);
    banner.Pause();
    banner.hide();
    ZOrder(banner, 1);

    ControlArray<APNG>& cells = form.APNG_prizenum;
    LoadDigitCell(cells[0], banner, grid, 0);
    // Cell 0 is loaded and placed on every run. Cells 1 to 10 are created only while the array
    // reaches fewer than eleven cells, so later runs leave those cells where they are.
    if (cells.UBound() < kLastPrizeCell) {
        for (int i = 1; i <= kLastPrizeCell; ++i)
            LoadDigitCell(cells.Load(i), banner, grid, i);
    }
    // All eleven cells are paused and hidden on every run, whether or not they were just created.
    for (int i = 0; i <= kLastPrizeCell; ++i) {
        cells[i].Pause();
        cells[i].hide();
    }
}

void ResetOwnPrize(PrizeState& prize) {
    prize.RefreshMyPrizeTime = 0;
    prize.MyPrizeRolling = false;
    prize.ReMyPrizeWeiState = 0;
    prize.NewMyPrize = 0;
}

// The panel's picture and its close button follow the scale with the panel.
void PlaceStakeInformation(MainForm& form, const LayoutGrid& grid) {
    PictureBox& panel = form.Pic_chipinfo;
    panel.Place(grid.Rect(300, 150, 520, 484));
    const QPixmap picture = GetResPicture(kStakeInformationPicture, u"FORM");
    // When the picture cannot be found, the panel keeps whatever picture it already had.
    if (!picture.isNull())
        panel.setPicture(picture.scaled(qRound(panel.Width()), qRound(panel.Height()),
                                        Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    panel.hide();
    ImageControl& close = form.close_chipinfo;
    close.setTag(kNormalTag);
    LoadGifPicture(close, 1107);
    // The close button's right edge sits 10 grid units in from the panel's right edge. For a panel
    // of width W, its left is W - grid.X(41) and its top is grid.Y(10).
    close.Move(panel.Width() - grid.X(kCloseButtonSide + kCloseButtonMargin),
               grid.Y(kCloseButtonMargin));
}

void PlacePanelsAndRanking(MainForm& form, const LayoutGrid& grid) {
    form.Img_yan.setTag(kNormalTag);
    LoadGifPicture(form.Img_yan, 579);
    PlaceStakeInformation(form, grid);

    ImageControl& ranking = form.bt_prizesort;
    LoadGifPicture(ranking, 581);
    form.Pic_prizesort.Place(grid.Rect(150, 200, 717, 293));
    form.Pic_prizesort.hide();
    ranking.Move(grid.X(930), grid.Y(624));
    ranking.setTag(kNormalTag);
    ranking.show();
    ZOrder(ranking, 0);
}

} // namespace

void PlacePurchasePanel(MainForm& form) {
    // The window width is turned into twips, taken at 0.3, and turned back into pixels. The other
    // three values are plain pixels.
    form.Pic_buy.Move(PixelsToTwips(form.width()) * 0.3 / kTwipsPerPixel, 350, 351, 295);
}

void initPrizeUI(MainForm& form, ClientState& state) {
    // One grid serves every placing step, so all controls placed in layout units share one scale.
    const LayoutGrid grid(state.table);
    PlacePurchasePanel(form);
    form.Pic_buy.hide();
    LayRechargeButtons(form.img_chzhi);
    PlaceBar(form);
    ResetJackpotAndStake(state);
    PlaceBanner(form, grid);
    ResetOwnPrize(state.prize);
    PlacePanelsAndRanking(form, grid);
    ClearPrizeRanking(state.prizeRanking);
}

} // namespace corvana
