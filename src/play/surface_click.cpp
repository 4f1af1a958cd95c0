#include "play/surface_click.h"

#include "play/table_context.h"
#include "table/main_form.h"

namespace corvana {
namespace {

using enum SideWindowId;

constexpr PutAwayStep kClosedByClick[] = {{Talk},          {huifu},       {Score}, {Hero},
                                          {VosSet},        {frmExit},     {rule},  {frmBiaoqing},
                                          {Pic_prizesort}, {Pic_chipinfo}};

} // namespace

void Pic1_Click(TableContext& ctx) {
    ctx.sideWindows.PutAway(kClosedByClick);
    MainForm& form = ctx.form;
    for (ImageControl* picture : {&form.img_vipshow, &form.img_buyvip, &form.img_vipclose})
        picture->hide();
}

} // namespace corvana
