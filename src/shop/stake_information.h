#pragma once

#include <QtGlobal>

namespace corvana {

class MainForm;
class PictureBox;

// The stake information panel: the stake item's button shows it in front or hides it.
void Img_yan_Click(MainForm& form);
// The pointer over the jackpot shows the panel, where it lies in the order.
void jc_num_MouseMove(MainForm& form);
// The pointer around the jackpot hides it again.
void jc_numbj_MouseMove(MainForm& form);
// The panel's close button hides it and takes its normal look.
void close_chipinfo_Click(MainForm& form);
// Esc on one of the prize-side panels (the stake information, the purchase, the prize ranking)
// hides it; other keys do nothing.
void PrizePanel_KeyDown(PictureBox& panel, qint16 keyCode);

} // namespace corvana
