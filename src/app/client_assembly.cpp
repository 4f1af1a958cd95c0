/*
 * Builds the whole client and wires every feature to it. The constructor makes each service in the
 * order the header declares them. Where AssemblyParts gives a part it is used; otherwise the
 * program's own part is made and kept in one of the own* members. Each Wire* function then fills
 * its routes, hooks and trapped connections. builtHooks is checked at the end of construction.
 * Start runs start-up through Form_Load and then wires the controls the layout loaded, after which
 * laidOutHooks is checked.
 */
#include "app/client_assembly.h"

#include "app/feature_wiring.h"
#include "controls/web/program_web_pane.h"
#include "settings/rules_text.h"

#include <QDir>

namespace corvana {
namespace {

// The part a test handed in, else the program's own, made here and kept in owner.
template <class Part, class Own> Part& PartOrOwn(Part* given, std::unique_ptr<Own>& owner) {
    // A test's part is returned as it is, and owner stays null, so nothing here ever deletes a
    // part the caller handed in.
    if (given)
        return *given;
    // The owner members are declared before the references bound to this result, so the part is
    // made before its users and destroyed after them.
    owner = std::make_unique<Own>();
    return *owner;
}

} // namespace

// Members are built in declaration order, whatever order this list shows. ownState_ comes first,
// so state binds to a live object. The own* members come before waits, boxes, clock, sound and
// urlOpener, so PartOrOwn fills them in time. match gets only matchView's address here, because
// matchView is declared after match and is built later in this list.
ClientAssembly::ClientAssembly(AssemblyParts parts)
    : ownState_(std::make_unique<ClientState>()), state(*ownState_), form(parts.timers),
      lobby(parts.lobbyDir), trap(lobby), sideWindows(trap),
      waits(PartOrOwn(parts.waits, ownWaits_)), connection(state.net, lobby, trap),
      boxes(PartOrOwn(parts.boxes, ownBoxes_)), clock(PartOrOwn(parts.clock, ownClock_)),
      proxy(state, connection, lobby, boxes, waits, trap), dispatcher(state.net, trap),
      pump(state, connection, lobby, trap, dispatcher, form.TimerBong, form.TimerKeepAlive,
           builtHooks),
      resets(trap), reconnection(state, connection, proxy, lobby, form, boxes, clock, trap,
                                 builtHooks, parts.timers),
      leave(state, connection, reconnection, form, waits, resets),
      lobbyRequests(state, connection, proxy, lobby, form, leave, reconnection, trap),
      sound(PartOrOwn(parts.soundBackend, ownSoundBackend_)),
      events(form, state, lobby, sound, trap, builtHooks),
      titleBar(form, state.table, sideWindows, trap),
      otherExit(form, sideWindows), table{.state = state,
                                          .form = form,
                                          .otherExit = otherExit,
                                          .lobby = lobby,
                                          .sound = sound,
                                          .waits = waits,
                                          .resets = resets,
                                          .sideWindows = sideWindows},
      paths(parts.paths ? *parts.paths : AppPaths::Detect()),
      records(form, paths.dataFile(QStringLiteral("info.qx")),
              {state.hand.CurJuNum, state.table.HandMarks}, sideWindows, trap),
      settle{table, records, clock}, chuPai(&form),
      exitConfirmation(table, connection, leave, trap),
      soundSettings(state, form, sound, sideWindows, trap),
      rules(form, QDir(paths.programDir).filePath(QString::fromLatin1(kRulesFileName)), sideWindows,
            trap),
      playerCard(form, state, sideWindows, trap),
      emoticons(state, form, sideWindows, clock, trap, builtHooks, parts.timers),
      otherExitChoices(table, leave), instance(parts.instanceLock),
      speakBoxes(form, state.table, sideWindows, parts.timers, trap), talk(&form),
      phraseBook(QDir(paths.programDir).filePath(QStringLiteral("chat.ini"))),
      phraseWindow(form, state, phraseBook, sideWindows, trap),
      chatInput(state, form.Chat, talk.Text1, random, parts.timers), fetch(trap, parts.timers),
      goods(state, form, sideWindows, fetch, trap, builtHooks, parts.timers),
      urlOpener(PartOrOwn(parts.urlOpener, ownUrlOpener_)),
      webPages(
          ReadWebSettings(QDir(paths.programDir).filePath(QLatin1String(kWebSettingsFileName))),
          urlOpener),
      membership(state, form, webPages),
      exchange(state, form, sideWindows, webPages), prize{form, state, clock,
                                                          PrizeSteps(builtHooks)},
      afterHand(prize, builtHooks), matchFolder(paths.dataDir),
      matchDownload(fetch, matchFolder, trap), match{state,      matchDownload,
                                                     clock,      matchFolder,
                                                     &matchView, MatchChatSteps(builtHooks),
                                                     {}},
      matchPanels(form, sideWindows, parts.timers),
      matchControls(matchPanels, form.Pic1, state, clock, waits, builtHooks),
      matchView(matchPanels, matchControls, state.tournament, state.table), purchasePanel(form),
      purchase(purchasePanel, form, state, builtHooks), stakeBox(form, state, builtHooks) {
    // table is brace-built without chuPai, and chuPai is declared after table, so its pointer can
    // only be set once both exist.
    table.chuPai = &chuPai;
    // The registry gets these windows before any feature is wired.
    JoinOwnWindows();
    // With no factory in the parts, each advert pane comes from MakeProgramWebPane.
    WireAdverts(*this, parts.webPanes ? parts.webPanes : WebPaneFactory(MakeProgramWebPane));
    WireTable(*this);
    WireSeating(*this);
    WirePlay(*this);
    WireRecords(*this);
    WireChat(*this);
    WireSession(*this);
    WireExit(*this);
    WireSideWindows(*this);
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
    // WireMatchPanelControls only adds a rowsBuilt hook for the match rows; they are connected
    // later, when the panels build them.
    WireTournament(*this);
    WireMatchListPage(*this);
    WireMatchPanelControls(*this);
    WireTournamentStartup(*this);
    WireMatchTick(*this);
    WireMatchRoom(*this);
    WirePurchase(*this);
    WireStake(*this);
    // Every hook group the wiring above fills joined builtHooks; one left empty fails here and is
    // named.
    builtHooks.FailOnEmpty("after the client's construction");
}

// Defined here, where every member's type is complete; members go in reverse declaration order, so
// the own* parts outlive everything using them.
ClientAssembly::~ClientAssembly() = default;

// The side windows made here rather than by a feature's owner: the chat history, the
// illegal-play notice and the table window's own panels. The features' windows join as their
// owners make them.
void ClientAssembly::JoinOwnWindows() {
    sideWindows.Join(SideWindowId::Talk, talk);
    sideWindows.Join(SideWindowId::ChuPai, chuPai);
    // The table window's own panels join as form members, not as separate windows.
    sideWindows.Join(SideWindowId::Pic_buy, form.Pic_buy);
    sideWindows.Join(SideWindowId::Pic_chipinfo, form.Pic_chipinfo);
    sideWindows.Join(SideWindowId::Pic_prizesort, form.Pic_prizesort);
}

void ClientAssembly::Start(const QString& commandLine, QSize screenPixels) {
    // The services are references to this assembly's members, so they must not outlive it;
    // screenPixels is copied in.
    StartupServices services{instance,   boxes, lobby,  trap,  sound,
                             connection, proxy, random, paths, screenPixels};
    // Form_Load runs start-up with the lobby's command line and fills the startup steps' hooks,
    // such as the goods window's load.
    Form_Load(form, state, services, startup, commandLine);
    // Runs only after Form_Load, because the controls it wires are the ones the layout loads
    // during start-up.
    WireLaidOutControls();
}

void ClientAssembly::WireLaidOutControls() {
    WireLaidOutPlay(*this);
    WireLaidOutToolbar(*this);
    WireLaidOutAvatars(*this);
    // Here laidOutHooks is checked, including startClick's steps, so a laid-out hook left empty
    // fails once the layout's wiring is done.
    laidOutHooks.FailOnEmpty("once the layout's controls are wired");
}

} // namespace corvana
