#include "app/client_assembly.h"
#include "app/feature_wiring.h"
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
}

} // namespace corvana
