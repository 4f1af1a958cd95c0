#include "app/client_assembly.h"
#include "app/feature_wiring.h"
#include "table/table_animations.h"
#include "table/table_pictures.h"

namespace corvana {

void RouteToTable(ClientAssembly& app, MessageHandler kind,
                  void (*handler)(TableContext&, const GamePacket&)) {
    app.dispatcher.Route(kind,
                         [&ctx = app.table, handler](const GamePacket& Msg) { handler(ctx, Msg); });
}

void WireTable(ClientAssembly& app) {
    MainForm& form = app.form;
    PumpSteps& steps = app.pump.Steps();
    steps.showChatButtonPicture = [&form, &state = app.state](int entry) {
        LoadGifEntry(form.AnNiu[1], state.pictures.AnNiuPicId[entry]);
    };
    steps.clearEmoticons = [&form] {
        for (ucAniGIF* emoticon : form.ucAni_BBQS) {
            emoticon->setAnimatedGIF({});
            emoticon->hide();
        }
    };
    steps.minimiseMainWindow = [&form] { form.showMinimized(); };
    app.trap.Connect(&form.Timer_ani, &VbTimer::Timer, &form,
                     [&form, &table = app.state.table] { Timer_ani_Timer(form, table); });
    app.trap.Connect(&form.TimerShuffle, &VbTimer::Timer, &form,
                     [&form, &shuffle = app.state.shuffle] { TimerShuffle_Timer(form, shuffle); });
}

} // namespace corvana
