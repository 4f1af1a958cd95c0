#include "login_reply.h"

#include "platform/lobby_link.h"
#include "platform/program_end.h"
#include "platform/web_url.h"
#include "play/table_context.h"
#include "protocol/session_messages.h"
#include "state/client_state.h"
#include "table/advert_panes.h"
#include "table/main_form.h"

#include <QUrl>

namespace corvana {
namespace {

constexpr int kAccepted = 1;
constexpr int kStartFailed = 2;
const QString kOperatorSite = QStringLiteral("www.corvana.example");

void SetTickerLine(MainForm& form, int line, const QString& text) {
    form.Sysmsg[line].clear();
    form.Sysmsg[line].addItem(text);
}

void Accept(TableContext& ctx, const LoginReplyMessage& reply) {
    ClientState& state = ctx.state;
    MainForm& form = ctx.form;
    // Whatever the last session left, by whichever way it ended, goes before this one starts, and
    // a handler still waiting on it (the tournament list growing open) stops after its wait.
    ++state.session.Epoch;
    ctx.resets.RunAtLogin();
    state.session.SessionReady = true;
    state.seating.TimeoutLimit = 2;
    ctx.lobby.PostToLobby(WM_LOBBY_QUERY);
    form.Sysmsg[0].clear();
    form.Sysmsg[1].clear();
    form.Sysmsg[0].addItem(QStringLiteral("连接服务器成功！"));
    form.Sysmsg[1].addItem(QStringLiteral("欢迎进入") + kOperatorSite);
    state.session.LoggedIn = true;
    state.clock.TurnSeconds = state.clock.AwayMode ? 1 : reply.TurnSeconds;
    const QString& advert = reply.Advert;
    // Only a web address reaches the panes; anything else from the server opens nothing.
    if (!IsWebUrl(QUrl(advert, QUrl::StrictMode)))
        return;
    state.seating.AdUrl = advert + QStringLiteral(".gamead");
    ShowCornerAdvert(form, advert);
}

[[noreturn]] void Refuse(TableContext& ctx, const QString& why) {
    ctx.lobby.PostToLobby(WM_LOBBY_RECONNECT);
    SetTickerLine(ctx.form, 0, why);
    ctx.lobby.RestoreLobby();
    EndProgram();
}

} // namespace

void LoginReply(TableContext& ctx, const GamePacket& Msg) {
    ClientState& state = ctx.state;
    const LoginReplyMessage reply = DecodeLoginReplyMessage(Msg);
    ctx.form.TimerKeepAlive.setEnabled(true);
    state.match.LeavingTable = false;
    state.hand.SettleHold = false;
    state.hand.HandDealt = false;
    state.seating.WaitStatePending = true;
    state.session.LoginPending = false;
    switch (reply.Result) {
    case kAccepted:
        Accept(ctx, reply);
        break;
    case kStartFailed:
        Refuse(ctx, QStringLiteral("启动游戏失败，请重新在大厅就座后进入游戏！"));
    default:
        Refuse(ctx, QStringLiteral("验证错误，请重新在大厅就座后进入游戏！"));
    }
}

} // namespace corvana
