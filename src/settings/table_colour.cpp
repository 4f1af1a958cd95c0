/*
 * Puts the blue picture (pic4) or the green one (pic3) on the table surface and lowers it.
 */
#include "settings/table_colour.h"

#include "controls/kit/z_order.h"
#include "table/main_form.h"

namespace corvana {

void PaintTableColour(MainForm& form, bool blue) {
    form.Pic1.setPicture((blue ? form.pic4 : form.pic3).Picture());
    ZOrder(form.Pic1, 1);
}

} // namespace corvana
