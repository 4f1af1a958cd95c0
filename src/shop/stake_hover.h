#pragma once

#include <QtGlobal>

namespace corvana {

class ImageControl;
class MainForm;

// The hover look of the stake's plus and minus buttons and of the stake item: taken once, its
// state in the tag.
void StakeButton_MouseMove(ImageControl& button, quint16 hoverPicture);
// The confirm button takes its hover look only while enabled in its normal look.
void Img_chip_bt_MouseMove(ImageControl& button);
void close_chipinfo_MouseMove(ImageControl& button);
// The bare prize bar gives its buttons their normal look back; a disabled confirm button keeps
// its look.
void Pic_prize_MouseMove(MainForm& form);
// The bare stake information panel gives its close button its normal look back.
void Pic_chipinfo_MouseMove(MainForm& form);

} // namespace corvana
