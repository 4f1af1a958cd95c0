/*
 * RouteToTable turns a handler that takes the table context into a dispatcher route. WireTable
 * fills the pump's steps for the chat button picture, clearing the emoticons and minimising the
 * main window, and connects the animation and shuffle timers to their handlers.
 */
#include "app/client_assembly.h"
#include "app/feature_wiring.h"
#include "chat/seat_emoticon.h"
#include "state/chat_button.h"
#include "table/table_animations.h"
#include "table/table_pictures.h"

namespace corvana {

void RouteToTable(ClientAssembly& app, MessageHandler kind,
                  void (*handler)(TableContext&, const GamePacket&)) {
    // The handler is a plain function pointer captured by value, and the table context is captured
    // by reference.
    app.dispatcher.Route(kind,
                         [&ctx = app.table, handler](const GamePacket& Msg) { handler(ctx, Msg); });
}

void WireTable(ClientAssembly& app) {
    MainForm& form = app.form;
    PumpSteps& steps = app.pump.Steps();
    steps.showChatButtonPicture = [&form, &state = app.state](int entry) {
        // The entry indexes the chat button's picture ids, and the chosen picture loads into the
        // kChatButton slot of AnNiu.
        LoadGifEntry(form.AnNiu[kChatButton], state.pictures.AnNiuPicId[entry]);
    };
    steps.clearEmoticons = [&form] { ClearSeatEmoticons(form); };
    steps.minimiseMainWindow = [&form] { form.showMinimized(); };
    app.trap.Connect(&form.Timer_ani, &VbTimer::Timer, &form,
                     [&form, &table = app.state.table] { Timer_ani_Timer(form, table); });
    app.trap.Connect(&form.TimerShuffle, &VbTimer::Timer, &form,
                     [&form, &shuffle = app.state.shuffle] { TimerShuffle_Timer(form, shuffle); });
}

} // namespace corvana
