#include "app/client_assembly.h"

#include "app/feature_wiring.h"
#include "controls/web/program_web_pane.h"
#include "settings/rules_text.h"

#include <QDir>

namespace corvana {
namespace {

// The part a test handed in, else the program's own, made here and kept in owner.
template <class Part, class Own> Part& PartOrOwn(Part* given, std::unique_ptr<Own>& owner) {
    if (given)
        return *given;
    owner = std::make_unique<Own>();
    return *owner;
}

} // namespace

ClientAssembly::ClientAssembly(AssemblyParts parts)
    : ownState_(std::make_unique<ClientState>()), state(*ownState_), form(parts.timers),
      lobby(parts.lobbyDir), trap(lobby), waits(PartOrOwn(parts.waits, ownWaits_)),
      connection(state.net, lobby, trap), boxes(PartOrOwn(parts.boxes, ownBoxes_)),
      proxy(state, connection, lobby, boxes, waits), dispatcher(state.net, trap),
      pump(state, connection, lobby, trap, dispatcher, form.TimerBong, form.TimerKeepAlive),
      leave(state, connection, form, waits, resets),
      lobbyRequests(state, connection, proxy, lobby, form, leave),
      reconnection(state, connection, proxy, lobby, form, boxes, trap, parts.timers),
      sound(PartOrOwn(parts.soundBackend, ownSoundBackend_)),
      events(form, state, lobby, sound, trap), titleBar(form, state.table, trap),
      otherExit(form, trap), table{.state = state,
                                   .form = form,
                                   .otherExit = otherExit,
                                   .lobby = lobby,
                                   .sound = sound,
                                   .waits = waits,
                                   .resets = resets,
                                   .sideWindows = SideWindowRegistry(trap)},
      paths(parts.paths ? *parts.paths : AppPaths::Detect()),
      records(form, paths.dataFile(QStringLiteral("info.qx")),
              {state.hand.CurJuNum, state.table.HandMarks}, trap),
      clock(PartOrOwn(parts.clock, ownClock_)), settle{table, records, clock}, chuPai(&form),
      exitConfirmation(table, connection, leave, trap), soundSettings(state, form, sound, trap),
      rules(form, QDir(paths.programDir).filePath(QString::fromLatin1(kRulesFileName)), trap),
      playerCard(form, state), emoticons(state, form, table.sideWindows, clock, trap, parts.timers),
      otherExitChoices(table, leave), instance(parts.instanceLock),
      speakBoxes(form, state.table, parts.timers, trap), talk(&form),
      phraseBook(QDir(paths.programDir).filePath(QStringLiteral("chat.ini"))),
      phraseWindow(form, state, phraseBook, table.sideWindows, trap),
      chatInput(state, form.Chat, talk.Text1, random, parts.timers), fetch(trap, parts.timers),
      goods(state, form, fetch, trap, parts.timers),
      urlOpener(PartOrOwn(parts.urlOpener, ownUrlOpener_)),
      webPages(
          ReadWebSettings(QDir(paths.programDir).filePath(QLatin1String(kWebSettingsFileName))),
          urlOpener),
      membership(state, form, webPages),
      exchange(state, form, webPages), prize{form, state, clock, {}, {}}, afterHand(prize),
      matchDownload(fetch, trap), match{state, matchDownload, clock, paths.dataDir, &matchView, {},
                                        {}},
      matchPanels(form, parts.timers), matchControls(matchPanels, form.Pic1, state, clock, waits),
      matchView(matchPanels, matchControls, state.tournament, state.table), purchasePanel(form),
      purchase(purchasePanel, form, state), stakeBox(form, state) {
    table.chuPai = &chuPai;
    WireAdverts(*this, parts.webPanes ? parts.webPanes : WebPaneFactory(MakeProgramWebPane));
    WireTable(*this);
    WireSeating(*this);
    WirePlay(*this);
    WireRecords(*this);
    WireChat(*this);
    WireSession(*this);
    WireExit(*this);
    WireSettings(*this);
    WireAvatars(*this);
    WirePhrases(*this);
    WireEmoticons(*this);
    WireStartup(*this);
    WireBubbles(*this);
    WireChatInput(*this);
    WireGoods(*this);
    WireGoodsWindow(*this);
    WireNotices(*this);
    WireAfterHand(*this);
    WireMembership(*this);
    WirePrize(*this);
    WireCoins(*this);
    WireTournament(*this);
    WireMatchListPage(*this);
    WireMatchPanelControls(*this);
    WireTournamentStartup(*this);
    WireMatchTick(*this);
    WireMatchRoom(*this);
    WirePurchase(*this);
    WireStake(*this);
    FailOnEmptyHooks(EmptyRequiredHooks(ConstructionHooks()), "after the client's construction");
}

ClientAssembly::~ClientAssembly() = default;

void ClientAssembly::Start(const QString& commandLine, QSize screenPixels) {
    StartupServices services{instance,   boxes, lobby,  trap,  sound,
                             connection, proxy, random, paths, screenPixels};
    Form_Load(form, state, services, startup, commandLine);
    WireLaidOutControls();
}

void ClientAssembly::WireLaidOutControls() {
    WireLaidOutPlay(*this);
    WireLaidOutToolbar(*this);
    WireLaidOutAvatars(*this);
    FailOnEmptyHooks(EmptyRequiredHooks(LaidOutHooks()), "once the layout's controls are wired");
}

std::vector<const HookGroup*> ClientAssembly::ConstructionHooks() const {
    return {
        &pump.Steps(),      &startup,     &purchase.steps,         &stakeBox.Steps(), &goodsSteps,
        &goods.Steps(),     &prize.steps, &afterHand.Steps(),      &noticeSteps,      &seating,
        &emoticons.Steps(), &nextHand,    &matchControls.listPage, &match.chat};
}

std::vector<const HookGroup*> ClientAssembly::LaidOutHooks() const {
    return {&startClick};
}

} // namespace corvana
