/*
 * Lays out the table window's second half in a fixed order through one LayoutGrid built from the
 * table state. Each step places controls from design coordinates via the grid, grows control
 * arrays from their element 0 with Load, and mostly leaves controls hidden until play needs them.
 * Some steps read the current place of other controls instead of fixed coordinates: buttons 1 and
 * 2 follow button 0, the middle flash picture follows the top bar, the second speech bubble
 * follows the upper seat's head picture, and the web pane follows the corner picture.
 */
#include "table/table_layout.h"

#include "controls/kit/z_order.h"
#include "state/image_res_tables.h"
#include "table/design_font.h"
#include "table/layout_grid.h"
#include "table/main_form.h"
#include "table/table_pictures.h"

namespace corvana {

namespace {

constexpr int kCardsPerRow = 27;
constexpr double kSmallMultiplierFont = 12;
// The chat marker's box is narrow for the table's CJK face, so on the small layout the marker
// takes a smaller size to stay on one line.
constexpr double kSmallChatMarkerFont = 7;
constexpr double kFormFontAfterLayout = 10;

// The seed is whole seconds since midnight, so two starts within the same second draw the same
// voice sets. Each seat gets a set from 1 to 4, each equally likely.
void ResetVoices(TableState& state, std::mt19937& random, QTime timeOfDay) {
    state.SortMode = 0;
    random.seed(static_cast<std::mt19937::result_type>(timeOfDay.msecsSinceStartOfDay() / 1000));
    std::uniform_int_distribution<int> voiceSet(1, 4);
    for (qint16& voice : state.VoiceType)
        voice = static_cast<qint16>(voiceSet(random));
}

void LayOutClock(MainForm& form, const LayoutGrid& grid) {
    ImageControl& declarer = form.img_dizhu[1];
    declarer.setStretch(true);
    grid.Resize(declarer, 50, 59);
    form.Time_Img.Place(grid.Rect(110, 500, 80, 37));
    // The seconds label is placed relative to the clock plaque, 48 by 5 design units in from its
    // corner, so it moves with the plaque.
    form.Number.Place({form.Time_Img.Left() + grid.X(48), form.Time_Img.Top() + grid.Y(5),
                       grid.X(24), grid.Y(24)});
}

// Play, hint and pass side by side; sort, previous trick and lower-all stacked at the right,
// the sort button lowest.
void LayOutActionButtons(MainForm& form, TableState& state, const ImageResTables& pictures,
                         const LayoutGrid& grid) {
    // Button 0 is placed before the loop because buttons 1 and 2 take their left and top from it;
    // inside the loop it is only resized.
    grid.MoveTo(form.Operation[0], 400, 470);
    LoadGifEntry(form.Operation[0], pictures.OperationPicId[0]);
    // The array is grown first so the sizing loop below can reach every element.
    for (int i = 1; i < TableState::kActionButtons; ++i)
        form.Operation.Load(i);
    for (int i = 0; i < TableState::kActionButtons; ++i) {
        ImageControl& button = form.Operation[i];
        state.OperationHover[i] = false;
        if (i < 3)
            grid.Resize(button, 66, 38);
        else
            grid.Resize(button, 62, 25);
        // Button 1 takes entry 3 and button 2 entry 6. Each sits 1.3 widths of button 0 to the
        // right of the one before, on button 0's top.
        if (i == 1 || i == 2) {
            LoadGifEntry(button, pictures.OperationPicId[3 * i]);
            button.Move(form.Operation[i - 1].Left() + 1.3 * form.Operation[0].Width(),
                        form.Operation[0].Top());
        } else if (i >= 3) {
            // From button 3 the entry is 2i+3, so 3 takes entry 9 and 4 takes entry 11.
            LoadGifEntry(button, pictures.OperationPicId[2 * i + 3]);
            // Each button goes one button height higher than the one before, starting above the
            // design point 625, so button 3 is the lowest of the stack.
            button.Move(grid.X(950),
                        grid.Y(625) - (i - 3) * button.Height() - grid.Y(8) - grid.Y(20));
        }
        button.setEnabled(false);
        button.hide();
    }
}

// Each card picture takes the size of the picture it is given later.
void LayOutCardRows(MainForm& form, const LayoutGrid& grid) {
    for (ControlArray<ImageControl>* row :
         {&form.cardImage0, &form.cardImage1, &form.cardImage2, &form.cardImage3}) {
        // Element 0 already exists, so only elements 1 to 26 are loaded. Element 0's stretching is
        // set separately to match them.
        for (int i = 1; i < kCardsPerRow; ++i)
            row->Load(i).setStretch(false);
        (*row)[0].setStretch(false);
        for (int i = 0; i < kCardsPerRow; ++i) {
            grid.Resize((*row)[i], 86, 118);
            (*row)[i].hide();
        }
    }
}

void LayOutFlashPictures(MainForm& form, const LayoutGrid& grid) {
    const ImageControl& topBar = form.imgDinglan;
    // Only the middle place depends on the top bar: its top is the bar's bottom edge, so it
    // follows whatever height the bar has now.
    const DesignRect places[] = {
        grid.Rect(10, 275, 220, 200),
        {grid.X(440), topBar.Top() + topBar.Height(), grid.X(220), grid.Y(200)},
        grid.Rect(865, 272, 220, 200)};
    for (int i = 0; i <= 2; ++i) {
        ImageControl& flash = form.shanImage[i];
        flash.Place(places[i]);
        flash.hide();
        flash.setStretch(false);
    }
}

void LayOutSpeech(MainForm& form, const LayoutGrid& grid) {
    grid.MoveTo(form.Speak[1], 150, 340);
    const ImageControl& topHead = form.Tou[2];
    // The second bubble is positioned from the upper seat's head picture, 0.8 of its height down
    // plus 110 design units, so it follows that picture.
    form.Speak[2].Move(topHead.Left() + grid.X(255),
                       topHead.Top() + 0.8 * topHead.Height() + grid.Y(110));
    // On the small layout the third bubble starts at 750 instead of 780 design units.
    grid.MoveTo(form.Speak[3], grid.Small() ? 750 : 780, 330);
    for (int seat = 1; seat <= 3; ++seat)
        form.Speak[seat].hide();
}

void LayOutMultiplier(MainForm& form, const LayoutGrid& grid) {
    form.imgBeishu.Place(grid.Rect(8, 480, 80, 40));
    form.lblBeishu.Place(grid.Rect(30, 488, 60, 28));
    if (grid.Small())
        SetFontSize(form.lblBeishu, kSmallMultiplierFont);
}

// The two ticker lines, line 1 directly under line 0, and the chat marker beside them.
void LayOutTicker(MainForm& form, const LayoutGrid& grid) {
    KitListBox& upper = form.Sysmsg[0];
    KitListBox& lower = form.Sysmsg[1];
    if (grid.Small()) {
        // On the small layout the two lines split one combined height evenly instead of taking 13
        // pixels each.
        const double height = (26 * grid.sy + 4) / 2;
        upper.Move(upper.Left(), 696 * grid.sy - 2, upper.Width(), height);
        // The lower line starts at the upper line's bottom in both branches, so the two lines
        // touch without overlapping.
        lower.Move(lower.Left(), upper.Top() + upper.Height(), lower.Width(), height);
    } else {
        upper.Move(upper.Left(), 696, upper.Width(), 13);
        lower.Move(lower.Left(), upper.Top() + upper.Height(), lower.Width(), 13);
    }
    form.Lbchat.Place(grid.Rect(594, 695, 25, 33));
    if (grid.Small())
        SetFontSize(form.Lbchat, kSmallChatMarkerFont);
    // Left and width are set only after the heights. The lower line copies the upper line's left
    // and width so the two stay aligned.
    upper.Move(grid.X(312), upper.Top(), grid.X(281), upper.Height());
    lower.Move(upper.Left(), lower.Top(), upper.Width(), lower.Height());
    upper.show();
    lower.show();
}

void LayOutCorner(MainForm& form, const LayoutGrid& grid) {
    form.Bird.Place(grid.Rect(936, 680, 82, 80));
    ZOrder(form.Bird, 0);
    // The web pane sits 2 pixels inside the corner picture's top-left, with the same scaled size.
    form.WebBrowser1.Place({form.Bird.Left() + 2, form.Bird.Top() + 2, grid.X(82), grid.Y(80)});
}

// Stretching is off, so each of the three ends at its picture's size.
void LayOutDealPictures(MainForm& form, const LayoutGrid& grid) {
    form.ImgFaPai.setStretch(false);
    form.ImgFaPai.Place(grid.Rect(467, 310, 90, 120));
    form.ImgFaPai.hide();
    // The picture is loaded after placing, and with stretching off the control keeps that
    // picture's size.
    LoadGifPicture(form.ImgFaPai, 450);

    grid.Resize(form.imgCardMove, 90, 120);
    form.imgCardMove.hide();
    form.imgCardMove.setStretch(false);
    LoadGifPicture(form.imgCardMove, 410);

    form.imgMyPaiBei.Place(grid.Rect(468, 528, 90, 118));
    form.imgMyPaiBei.setStretch(false);
    LoadGifPicture(form.imgMyPaiBei, 451);
    form.imgMyPaiBei.hide();
}

// Buttons 0 and 2 share one place: only one of them is shown at a time.
void LayOutCallingButtons(MainForm& form, const LayoutGrid& grid) {
    const struct {
        double left;
        quint16 picture;
    } buttons[] = {{520, 193}, {400, 195}, {520, 184}};
    for (int i = 0; i <= 2; ++i) {
        ImageControl& button = form.Img_3[i];
        button.setStretch(true);
        button.Place(grid.Rect(buttons[i].left, 470, 66, 38));
        LoadGifPicture(button, buttons[i].picture);
        button.hide();
    }
}

void LayOutOwnScore(MainForm& form, const LayoutGrid& grid) {
    grid.MoveTo(form.ImgDefen0, 100, 610);
    grid.MoveTo(form.LblDefen0, 170, 610);
    grid.MoveTo(form.Lab_benlun, 100, 630);
    grid.MoveTo(form.lab_fenshu, 170, 630);
}

} // namespace

void InitTableLayout(MainForm& form, TableState& state, const ImageResTables& pictures,
                     std::mt19937& random, QTime timeOfDay) {
    // The grid is made once from the state and passed to every step, so all placements use the
    // same scale.
    const LayoutGrid grid(state);
    ResetVoices(state, random, timeOfDay);
    LayOutClock(form, grid);
    LayOutActionButtons(form, state, pictures, grid);
    LayOutCardRows(form, grid);
    LayOutFlashPictures(form, grid);
    LayOutSpeech(form, grid);
    LayOutMultiplier(form, grid);
    LayOutTicker(form, grid);
    // The window's own font; every control has a font of its own, so nothing inherits it.
    SetFontSize(form, kFormFontAfterLayout);
    form.Chat.show();
    form.Chat.Place(grid.Rect(312, 732, 250, 33));
    LayOutCorner(form, grid);
    LayOutDealPictures(form, grid);
    LayOutCallingButtons(form, grid);
    LayOutOwnScore(form, grid);
    grid.Resize(form.imgDravik[0], 65, 89);
    form.lab_fenshu.show();
    ZOrder(form.ImgJadeExch, 0);
}

} // namespace corvana
