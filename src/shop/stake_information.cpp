/*
 * Shows and hides the stake information panel from the stake item, the jackpot area and its close
 * button, and hides any prize-side panel on Esc.
 */
#include "shop/stake_information.h"

#include "table/main_form.h"
#include "table/table_pictures.h"

namespace corvana {
namespace {

constexpr qint16 kEsc = 27;

} // namespace

void Img_yan_Click(MainForm& form) {
    PictureBox& panel = form.Pic_chipinfo;
    if (panel.isVisible()) {
        panel.hide();
        return;
    }
    panel.show();
    // The panel is brought in front only when the button toggles it on.
    panel.raise();
}

void jc_num_MouseMove(MainForm& form) {
    form.Pic_chipinfo.show();
}

void jc_numbj_MouseMove(MainForm& form) {
    if (form.Pic_chipinfo.isVisible())
        form.Pic_chipinfo.hide();
}

void close_chipinfo_Click(MainForm& form) {
    form.Pic_chipinfo.hide();
    // The tag reset lets the close button take its hover look again next time.
    form.close_chipinfo.setTag(QStringLiteral("0"));
    LoadGifPicture(form.close_chipinfo, 1107);
}

void PrizePanel_KeyDown(PictureBox& panel, qint16 keyCode) {
    if (keyCode == kEsc && panel.isVisible())
        panel.hide();
}

} // namespace corvana
