#include "app/client_assembly.h"
#include "app/feature_wiring.h"
#include "chat/chat_message_handler.h"
#include "chat/key_combo.h"
#include "chat/sys_messages.h"
#include "controls/kit/key_events.h"
#include "state/chat_button.h"
#include "table/table_pictures.h"

namespace corvana {

std::function<void(const QString& line)> SysMsgStep(ClientAssembly& app) {
    return [lines = ChatLines{app.talk.Text1, app.form.Sysmsg}](const QString& line) {
        QString text = line;
        AddSysMsg(lines, text);
    };
}

void WireChat(ClientAssembly& app) {
    Talk& talk = app.talk;
    MainForm& form = app.form;
    ChatState& chat = app.state.chat;
    app.trap.Connect(
        &talk.Label1.Mouse(), &MouseEvents::Click, &talk, [&talk] { talk.hide(); },
        "history title");
    app.trap.Connect(
        new KeyEvents(talk.Text1), &KeyEvents::KeyDown, &talk,
        [&chat, &talk](qint16 keyCode, qint16) { Text1_KeyDown(chat, talk, keyCode); },
        "history key");
    // The table surface's keys: the boss key is play's, Alt then C the history's; the two
    // steps act on different keys, so their order does not matter.
    app.trap.Connect(
        new KeyEvents(form.Pic1), &KeyEvents::KeyDown, &form,
        [&chat, &talk, &form](qint16 keyCode, qint16) { Pic1_KeyCombo(chat, talk, form, keyCode); },
        "table key");
    app.dispatcher.Route(
        MessageHandler::Chat,
        [receiver = ChatReceiver{app.state, form, talk, app.speakBoxes, app.phraseBook, app.sound}](
            const GamePacket& Msg) { MsgDecode_19(receiver, Msg); });
    app.resets.Add("chat history", ResetWhen::LeaveAndLogin, [&talk] { talk.Text1.clear(); });
    // A blink stopped halfway would leave the button on its lit picture.
    app.resets.Add("chat button blink", ResetWhen::LeaveAndLogin, [&form, &state = app.state] {
        state.chat.ChatBlink = false;
        state.chat.ChatBlinkSteps = 0;
        state.pump.ChatBlinkTicks = 0;
        if (form.AnNiu.Exists(kChatButton))
            LoadGifEntry(form.AnNiu[kChatButton],
                         state.pictures.AnNiuPicId[kChatButtonNormalPicture]);
    });
}

} // namespace corvana
