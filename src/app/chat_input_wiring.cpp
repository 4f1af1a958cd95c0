#include "app/client_assembly.h"
#include "app/feature_wiring.h"
#include "chat/chat_strip.h"
#include "chat/key_press_events.h"
#include "chat/whisper.h"
#include "state/chat_button.h"

namespace corvana {

void WireChatInput(ClientAssembly& app) {
    MainForm& form = app.form;
    ChatInput& input = app.chatInput;
    // Beside the boss key's key-down filter: that one acts on F1, this one on typed keys.
    app.trap.Connect(
        new KeyPressEvents(form.Chat), &KeyPressEvents::KeyPress, &form,
        [&input](qint16 keyAscii) { input.Chat_KeyPress(keyAscii); }, "chat key");
    app.trap.Connect(
        &form.Chat, &QLineEdit::textChanged, &form, [&input] { input.Chat_Change(); },
        "chat change");
    app.trap.Connect(
        &input.TimerChat, &VbTimer::Timer, &form, [&input] { input.TimerChat_Timer(); },
        "chat timer");
    // 发送 sends the box's line, so a press on it leaves the keys in the box, where the table
    // under the button would take them: the player types the next line on.
    ImageControl& send = form.AnNiu[kSendButton];
    send.setFocusPolicy(Qt::ClickFocus);
    send.setFocusProxy(&form.Chat);
    app.trap.Connect(
        &form.Lbchat.Mouse(), &MouseEvents::Click, &form,
        [&app] { Lbchat_Click(app.talk, app.form, app.table.sideWindows); }, "chat history mark");
    form.imgLocation.setMouseTracking(true);
    app.trap.Connect(
        &form.imgLocation.Mouse(), &MouseEvents::MouseMove, &form,
        [&form] { imgLocation_MouseMove(form); }, "room strip hover");
    // The whisper's target is a seat of the table left: the next table's first line or emoticon
    // would go to whoever sits there.
    app.resets.Add("chat box", ResetWhen::LeaveAndLogin, [&form, &chat = app.state.chat] {
        ForgetWhisper(chat);
        form.Chat.clear();
    });
}

} // namespace corvana
