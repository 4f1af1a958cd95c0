/*
 * Swaps the table's image buttons between normal and hover pictures as the mouse moves. The
 * toolbar, action and calling buttons keep one hover flag each in TableState, the bank keeps one
 * flag, and the jade buttons keep their look in their tag. So a button's MouseMove loads its hover
 * picture only once, and the surface and bottom-bar handlers reload only buttons still in hover.
 * Toolbar and action buttons take picture ids from tables by entry index; the other buttons use
 * fixed picture numbers.
 */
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
// The normal and hover picture numbers of each calling button, by index.
constexpr CallingLooks kCallingLooks[kCallingButtons] = {{193, 194}, {195, 196}, {184, 185}};

constexpr quint16 kJadeExchangeNormal = 560;
constexpr quint16 kJadeTaskNormal = 501;
constexpr quint16 kBankNormal = 459;

// The first three action buttons take every third entry, the rest take consecutive pairs. Example:
// index 1 gives 3 (hover 4), index 3 gives 9 (hover 10).
int NormalEntry(int index) {
    return index < 3 ? 3 * index : 2 * index + 3;
}

int HoverEntry(int index) {
    return NormalEntry(index) + 1;
}

// Buttons after the start button skip two entries, so index kStartButton + 1 maps to 2 *
// kStartButton + 4; the start button's own entry comes from StartButtonEntry.
int ToolbarNormalEntry(const ClientState& state, int index) {
    if (index == kStartButton)
        return StartButtonEntry(state);
    return index < kStartButton ? 2 * index : 2 * index + 2;
}

void ResetToolbar(TableContext& ctx) {
    auto& hover = ctx.state.table.AnNiuHover;
    for (int i = 0; i < TableState::kToolbarButtons; ++i) {
        // Only buttons still in hover are reloaded, and Exists skips indexes that have no control.
        if (!hover[static_cast<size_t>(i)] || !ctx.form.AnNiu.Exists(i))
            continue;
        hover[static_cast<size_t>(i)] = false;
        LoadGifEntry(
            ctx.form.AnNiu[i],
            ctx.state.pictures.AnNiuPicId[static_cast<size_t>(ToolbarNormalEntry(ctx.state, i))]);
    }
}

// The buttons that keep their look in their tag: "0" is the normal look.
void ResetTagged(ImageControl& button, quint16 normalPicture) {
    if (button.Tag() == u"0")
        return;
    button.setTag(QStringLiteral("0"));
    LoadGifPicture(button, normalPicture);
}

void ResetBank(TableContext& ctx) {
    if (!ctx.state.table.BankHover)
        return;
    ctx.state.table.BankHover = false;
    LoadGifPicture(ctx.form.Bank, kBankNormal);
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

int StartButtonEntry(const ClientState& state) {
    const bool beforeFirstStart = state.hand.CurJuNum < 1 && state.session.FirstStart;
    return beforeFirstStart ? kStartButtonPicture : kStartNormalPicture;
}

void AnNiu_MouseMove(TableContext& ctx, int index) {
    auto& hover = ctx.state.table.AnNiuHover;
    // An out-of-range index, a missing control or a button already in hover changes nothing.
    if (index < 0 || index >= TableState::kToolbarButtons || !ctx.form.AnNiu.Exists(index) ||
        hover[static_cast<size_t>(index)])
        return;
    hover[static_cast<size_t>(index)] = true;
    LoadGifEntry(ctx.form.AnNiu[index],
                 ctx.state.pictures
                     .AnNiuPicId[static_cast<size_t>(ToolbarNormalEntry(ctx.state, index) + 1)]);
}

void Operation_MouseMove(TableContext& ctx, int index) {
    auto& hover = ctx.state.table.OperationHover;
    if (index < 0 || index >= TableState::kActionButtons || !ctx.form.Operation.Exists(index))
        return;
    ImageControl& button = ctx.form.Operation[index];
    // A button tagged "3" keeps its disabled look, and its hover flag stays clear.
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
    // The surface's own hooks reset first, then each button group of this file.
    ctx.surfaceHoverResets();
    ResetTagged(ctx.form.ImgJadeExch, kJadeExchangeNormal);
    ResetTagged(ctx.form.ImgJadeTask, kJadeTaskNormal);
    ResetBank(ctx);
    ResetToolbar(ctx);
    ResetActionButtons(ctx);
    ResetCallingButtons(ctx);
}

// Only the toolbar and the action buttons reset here; the calling, bank and jade buttons stay in
// hover until the surface is reached.
void imgDilan_MouseMove(TableContext& ctx) {
    ResetToolbar(ctx);
    ResetActionButtons(ctx);
}

} // namespace corvana
