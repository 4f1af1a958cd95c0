#pragma once

#include "controls/kit/control_array.h"
#include "controls/kit/image_control.h"

namespace corvana {

class WebPages;

// The two recharge buttons img_chzhi (elements 1 and 2) of the purchase panel. A button's tag
// keeps "0" normal, "1" under the pointer, "2" just clicked: a second click before the pointer
// moves again opens no second page.

// Element 1 opens the online payment page, element 2 the second payment page.
void img_chzhi_Click(ControlArray<ImageControl>& img_chzhi, int index, const WebPages& pages);
void img_chzhi_MouseMove(ControlArray<ImageControl>& img_chzhi, int index);
// The pointer over the purchase panel itself: both buttons normal and clickable again.
void ResetRechargeButtons(ControlArray<ImageControl>& img_chzhi);
// The prize layout: both buttons normal, whatever they showed.
void LayRechargeButtons(ControlArray<ImageControl>& img_chzhi);

} // namespace corvana
