#include "button_hover.h"

#include "play/table_context.h"
#include "state/client_state.h"
#include "table/main_form.h"
#include "table/table_pictures.h"

namespace corvana {
namespace {

constexpr int kCallingButtons = TableState::kCallingButtons;

struct CallingLooks {
    quint16 normal;
    quint16 hover;
};
constexpr CallingLooks kCallingLooks[kCallingButtons] = {{193, 194}, {195, 196}, {184, 185}};

int NormalEntry(int index) {
    return index < 3 ? 3 * index : 2 * index + 3;
}

int HoverEntry(int index) {
    return NormalEntry(index) + 1;
}

void ResetActionButtons(TableContext& ctx) {
    auto& hover = ctx.state.table.OperationHover;
    for (int i = 0; i < TableState::kActionButtons; ++i) {
        if (!hover[static_cast<size_t>(i)] || !ctx.form.Operation.Exists(i))
            continue;
        hover[static_cast<size_t>(i)] = false;
        LoadGifEntry(ctx.form.Operation[i],
                     ctx.state.pictures.OperationPicId[static_cast<size_t>(NormalEntry(i))]);
    }
}

void ResetCallingButtons(TableContext& ctx) {
    auto& hover = ctx.state.table.Img3Hover;
    for (int i = 0; i < kCallingButtons; ++i) {
        if (!hover[static_cast<size_t>(i)])
            continue;
        hover[static_cast<size_t>(i)] = false;
        LoadGifPicture(ctx.form.Img_3[i], kCallingLooks[i].normal);
    }
}

} // namespace

void Operation_MouseMove(TableContext& ctx, int index) {
    auto& hover = ctx.state.table.OperationHover;
    if (index < 0 || index >= TableState::kActionButtons || !ctx.form.Operation.Exists(index))
        return;
    ImageControl& button = ctx.form.Operation[index];
    if (button.Tag() == u"3" || hover[static_cast<size_t>(index)])
        return;
    hover[static_cast<size_t>(index)] = true;
    LoadGifEntry(button, ctx.state.pictures.OperationPicId[static_cast<size_t>(HoverEntry(index))]);
}

void Img_3_MouseMove(TableContext& ctx, int index) {
    auto& hover = ctx.state.table.Img3Hover;
    if (index < 0 || index >= kCallingButtons || hover[static_cast<size_t>(index)])
        return;
    hover[static_cast<size_t>(index)] = true;
    LoadGifPicture(ctx.form.Img_3[index], kCallingLooks[index].hover);
}

void Pic1_MouseMove(TableContext& ctx) {
    ResetActionButtons(ctx);
    ResetCallingButtons(ctx);
}

void imgDilan_MouseMove(TableContext& ctx) {
    ResetActionButtons(ctx);
}

} // namespace corvana
