/*
 * Runs the table's emoticon button and its picker window. Picker creates the window on first use,
 * registers it with the side windows and connects its clicks and hovers; later calls return the
 * same window. A click on a cell passes the coin check and the seven-second gap before the
 * emoticon is shown on the own seat and sent. The chat line slot and the whisper state are shared
 * with the chat input through the client state.
 */
#include "chat/emoticon_picker.h"

#include "chat/forms/emoticon_pictures.h"
#include "chat/forms/frm_biaoqing.h"
#include "chat/seat_emoticon.h"
#include "platform/clock.h"
#include "platform/fault_trap.h"
#include "protocol/chat_packets.h"
#include "protocol/send_msg.h"
#include "state/client_state.h"
#include "table/main_form.h"
#include "table/prize_bar_place.h"
#include "table/side_windows.h"
#include "table/table_pictures.h"

namespace corvana {
namespace {

constexpr quint16 kEmoticonButtonHover = 662;

} // namespace

EmoticonPicker::EmoticonPicker(ClientState& state, MainForm& form, SideWindowRegistry& sideWindows,
                               const MonotonicClock& clock, FaultTrap& trap, HookCheck& hooks,
                               TimerDriver* timers)
    : state_(state), form_(form), sideWindows_(sideWindows), clock_(clock), trap_(trap),
      timers_(timers), steps_(hooks), picker_(sideWindows, SideWindowId::frmBiaoqing) {}

frmBiaoqing& EmoticonPicker::Picker() {
    if (!picker_) {
        // The window is joined to the side-window registry slot given in the constructor, so later
        // calls find it there and skip this setup.
        frmBiaoqing* picker = &picker_.Join(new frmBiaoqing(&form_, timers_));
        trap_.Connect(
            picker, &frmBiaoqing::EmoticonClicked, picker,
            [this](int index) { ucAni_DBQ_Click(index); }, "emoticon click");
        // These helpers are used at once, so capturing by reference does not outlive this call.
        const auto click = [&](auto& control, auto handler) {
            trap_.Connect(&control.Mouse(), &MouseEvents::Click, picker, handler, "emoticon page");
        };
        const auto hover = [&](auto& control, auto handler) {
            control.setMouseTracking(true);
            trap_.Connect(&control.Mouse(), &MouseEvents::MouseMove, picker, handler,
                          "emoticon page hover");
        };
        click(picker->Cmd_Dnp, [picker] { picker->Cmd_Dnp_Click(); });
        click(picker->Cmd_Dpp, [picker] { picker->Cmd_Dpp_Click(); });
        hover(picker->Cmd_Dnp, [picker] { picker->Cmd_Dnp_MouseMove(); });
        hover(picker->Cmd_Dpp, [picker] { picker->Cmd_Dpp_MouseMove(); });
        hover(picker->Pic_dynamicBQ, [picker] { picker->Pic_dynamicBQ_MouseMove(); });
    }
    return *picker_;
}

QWidget* EmoticonPicker::PickerIfCreated() const {
    return picker_.data();
}

void EmoticonPicker::imgword1_Click() {
    sideWindows_.Hide(SideWindowId::Talk);
    sideWindows_.Hide(SideWindowId::huifu);
    frmBiaoqing& picker = Picker();
    // The cells are emptied on both paths, whether the click hides the picker or opens it.
    picker.EmptyCells();
    if (picker.isVisible()) {
        picker.hide();
        return;
    }
    // The window is placed before it is shown, so it does not appear first at its old position.
    PlaceAboveThePrizeBar(picker);
    picker.show();
    picker.Open();
}

// The picker's bottom edge on the prize bar's top, its right edge on the strip's left.
void EmoticonPicker::PlaceAboveThePrizeBar(frmBiaoqing& picker) const {
    picker.move(AbovePrizeBar(form_, picker.size()));
}

void EmoticonPicker::imgword1_MouseMove() {
    ImageControl& button = form_.imgword1;
    if (!button.isEnabled() || button.Tag() != u"0")
        return;
    button.setTag(QStringLiteral("1"));
    LoadGifPicture(button, kEmoticonButtonHover);
}

void EmoticonPicker::ucAni_DBQ_Click(int index) {
    if (state_.seating.Detail[0].Coins < kLeastCoins) {
        QString refusal = QStringLiteral("您的金币低于1000，不能发送表情!");
        steps_.AddSysMsg(refusal);
        return;
    }
    // The coin check comes first, so a refusal for coins does not start the gap. A click that
    // passes the gap but names no emoticon still uses up the gap.
    if (!TakeClickGap())
        return;
    frmBiaoqing& picker = Picker();
    const int number = picker.EmoticonNumberAt(index);
    if (!IsEmoticonNumber(number))
        return;
    ChatState& chat = state_.chat;
    // The whisper seat is used only while a whisper prefix is written; otherwise 0 sends to the
    // table.
    const quint8 whisperSeat = chat.WhisperPrefix.isEmpty() ? 0 : chat.WhisperSeat;
    // A whisper in progress ends with the emoticon.
    chat.WhisperPrefix.clear();
    GamePacket packet =
        BuildEmoticonPacket(state_.seats[0].SeatMask, static_cast<quint8>(number), whisperSeat);
    // One NUL character: the send routine queues no chat without text.
    state_.net.ChatMsg = QString(QChar(u'\0'));
    // The own seat shows the emoticon before the packet leaves, without waiting for the server's
    // echo.
    ShowSeatEmoticon(form_, state_, 0, number);
    SendMsg(state_.net, packet, state_.seats[0].UserName);
    picker.hide();
}

bool EmoticonPicker::TakeClickGap() {
    const qint64 now = clock_.NowMs();
    qint64& last = state_.chat.DBQ_click_time;
    // For example, with last at 10000 and now at 15000, 5000 is under 7000 and the click is
    // refused. At 17000 it is accepted and last becomes 17000. A last of 0 or below always accepts
    // the click.
    if (last > 0 && now - last < kClickGapMs)
        return false;
    last = now;
    return true;
}

} // namespace corvana
