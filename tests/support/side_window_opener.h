#pragma once

#include "app/client_assembly.h"
#include "chat/forms/frm_biaoqing.h"
#include "chat/forms/frm_speak_box.h"
#include "chat/forms/information.h"
#include "records/forms/hero_form.h"
#include "records/forms/score_form.h"
#include "table/side_windows.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <array>

namespace corvana::test {

// A speech bubble on show, or null.
inline QWidget* ShownSpeechBubble() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<frmSpeakBox*>(window) && window->isVisible())
            return window;
    return nullptr;
}

// Makes the side window or surface panel as a player's action makes it, through its owner, and
// shows it; the window the owner made.
inline QWidget* OpenSideWindow(ClientAssembly& app, SideWindowId id) {
    using enum SideWindowId;
    QWidget* window = nullptr;
    switch (id) {
    case Information:
        app.state.seating.Detail[1].username = QStringLiteral("west");
        app.playerCard.Tou_MouseMove(1);
        return app.playerCard.WindowIfCreated();
    case Talk:
        window = &app.talk;
        break;
    case VosSet:
        window = &app.soundSettings.Window();
        break;
    case frmExit:
        if (!app.exitConfirmation.WindowIfCreated() ||
            !app.exitConfirmation.WindowIfCreated()->isVisible())
            app.exitConfirmation.Toggle();
        return app.exitConfirmation.WindowIfCreated();
    case Hero:
        window = &app.records.Hero();
        break;
    case Score:
        window = &app.records.Score();
        break;
    case huifu:
        if (!app.phraseWindow.WindowIfCreated() || !app.phraseWindow.WindowIfCreated()->isVisible())
            app.phraseWindow.imgword2_Click();
        return app.phraseWindow.WindowIfCreated();
    case rule:
        window = &app.rules.Window();
        break;
    case frmBiaoqing:
        window = &app.emoticons.Picker();
        break;
    case exchangeFrm:
        window = &app.exchange.Window();
        break;
    case FrmGoods:
        window = &app.goods.Window();
        break;
    case frmOtherExit:
        app.otherExit.ShowNotice(QStringLiteral("notice"));
        return app.otherExit.WindowIfCreated();
    case ChuPai:
        app.chuPai.ShowCentredOnOwner();
        return &app.chuPai;
    case speakbox:
        app.speakBoxes.ShowSpeech(1, QStringLiteral("hello"));
        return ShownSpeechBubble();
    case Pic_matchDetail:
        window = &app.matchPanels.Pic_matchDetail;
        break;
    case Pic_sortDetail:
        window = &app.matchPanels.Pic_sortDetail;
        break;
    case Pic_buy:
        window = &app.form.Pic_buy;
        break;
    case Pic_chipinfo:
        window = &app.form.Pic_chipinfo;
        break;
    case Pic_prizesort:
        window = &app.form.Pic_prizesort;
        break;
    }
    window->show();
    return window;
}

// Every side window and panel open, by id; the unloaded ones turn null once destroyed.
using OpenWindows = std::array<QPointer<QWidget>, kSideWindowIds>;

// Some windows give way to others as they open (the quick phrases hide the chat history), so
// a second round shows again what the first one's later windows hid.
inline OpenWindows OpenEverySideWindow(ClientAssembly& app) {
    OpenWindows windows;
    for (int round = 0; round < 2; ++round)
        for (int slot = 0; slot < kSideWindowIds; ++slot)
            windows[static_cast<size_t>(slot)] =
                OpenSideWindow(app, static_cast<SideWindowId>(slot));
    return windows;
}

// Lets the windows unloaded so far be destroyed.
inline void DestroyUnloaded() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace corvana::test
