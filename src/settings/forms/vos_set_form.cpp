/*
 * Builds the sound settings window from two control arrays: the four option buttons, and confirm
 * and cancel. Each button's tag records which picture it shows. A move over a button switches it
 * to its pointer look, and a move over the bare surface switches every button back; the tag checks
 * keep repeated moves from loading the same picture again.
 */
#include "settings/forms/vos_set_form.h"

#include "settings/forms/settings_art.h"
#include "table/table_pictures.h"

namespace corvana {
namespace {

// Pictures: a switch's "开启" (shown while off) and "关闭" (shown while on), each followed by
// its look under the pointer; confirm and cancel likewise; the two table colours.
constexpr quint16 kSwitchOn = 1121;
constexpr quint16 kSwitchOff = 1123;
constexpr quint16 kClosingButton = 1125;
constexpr quint16 kBlueTable = 1129;
constexpr quint16 kGreenTable = 1131;

// Options sit in one column at this left edge; the row names end 8 pixels before it, at 119.
constexpr int kButtonLeft = 127;
constexpr int kOptionTops[VosSetForm::kOptions] = {57, 98, 140, 183};
constexpr int kButtonHeight = 27;
constexpr int kClosingTop = 229;
constexpr int kClosingLefts[] = {30, 127};

const QString kNormal = QStringLiteral("0");
const QString kHover = QStringLiteral("1");
const QString kOff = QStringLiteral("2");
const QString kOffHover = QStringLiteral("3");

} // namespace

VosSetForm::VosSetForm(QWidget* mainWindow)
    : SideWindow(mainWindow, kWidth, kHeight, Qt::NoButton), Command1(*new ImageControl(this)),
      Command2(*new ImageControl(this)) {
    setWindowTitle(QStringLiteral("音效设置"));
    setBackground([] {
        return VosSetBackground(kWidth, kHeight, kOptionTops, kButtonHeight, kButtonLeft - 8);
    });
    setMouseTracking(true);

    Command1.Load(kCancel);
    for (int i : {kConfirm, kCancel})
        Command1[i].Move(kClosingLefts[i], kClosingTop);
    ShowClosingButtonsNormal();

    for (int i = 0; i < kOptions; ++i) {
        ImageControl& option = Command2.Load(i);
        option.Move(kButtonLeft, kOptionTops[i]);
        // Every option starts tagged off; the colour button keeps this tag, so the hover code
        // leaves index 3 alone.
        option.setTag(kOff);
        if (i == kTableColour)
            LoadGifPicture(option, kGreenTable);
        else
            LoadGifPicture(option, kSwitchOn);
    }
    for (ControlArray<ImageControl>* buttons : {&Command1, &Command2}) {
        for (int i = 0; i <= buttons->UBound(); ++i) {
            ImageControl& button = (*buttons)[i];
            button.setCursor(Qt::PointingHandCursor);
            button.setMouseTracking(true);
            // The surface under a button sees no move that lies on the button.
            button.setAttribute(Qt::WA_NoMousePropagation);
            button.show();
        }
    }
}

void VosSetForm::ShowSwitch(int index, bool on, bool hover) {
    ImageControl& button = Command2[index];
    button.setTag(on ? (hover ? kHover : kNormal) : (hover ? kOffHover : kOff));
    // An on switch shows the picture that names turning it off: on under the pointer loads 1124,
    // off without hover 1121.
    LoadGifPicture(button, static_cast<quint16>((on ? kSwitchOff : kSwitchOn) + (hover ? 1 : 0)));
}

void VosSetForm::ShowTableColour(bool blue) {
    LoadGifPicture(Command2[kTableColour], blue ? kBlueTable : kGreenTable);
}

void VosSetForm::ShowClosingButton(int index, bool hover) {
    ImageControl& button = Command1[index];
    button.setTag(hover ? kHover : kNormal);
    // Confirm uses 1125 and 1126, cancel 1127 and 1128; the second of each pair is its pointer
    // look.
    LoadGifPicture(button, static_cast<quint16>(kClosingButton + 2 * index + (hover ? 1 : 0)));
}

void VosSetForm::ShowClosingButtonsNormal() {
    for (int i : {kConfirm, kCancel})
        ShowClosingButton(i, false);
}

void VosSetForm::Command1_MouseMove(int index) {
    // The tag check loads the pointer picture only on the first move over the button.
    if (Command1[index].Tag() != kHover)
        ShowClosingButton(index, true);
}

void VosSetForm::Command2_MouseMove(int index) {
    if (index == kTableColour)
        return;
    const QString& tag = Command2[index].Tag();
    // Tags already showing the pointer look match neither branch, so nothing is reloaded.
    if (tag == kNormal)
        ShowSwitch(index, true, true);
    else if (tag == kOff)
        ShowSwitch(index, false, true);
}

void VosSetForm::Form_MouseMove() {
    for (int i : {kConfirm, kCancel}) {
        if (Command1[i].Tag() != kNormal)
            ShowClosingButton(i, false);
    }
    // Only the three switches are reset; the colour button has no pointer look.
    for (int i = 0; i < kTableColour; ++i) {
        const QString& tag = Command2[i].Tag();
        if (tag == kHover)
            ShowSwitch(i, true, false);
        else if (tag == kOffHover)
            ShowSwitch(i, false, false);
    }
}

} // namespace corvana
