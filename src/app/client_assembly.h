#pragma once

#include "app/qt_message_boxes.h"
#include "chat/chat_input.h"
#include "chat/emoticon_picker.h"
#include "chat/forms/talk.h"
#include "chat/phrase_book.h"
#include "chat/phrase_window.h"
#include "chat/player_card.h"
#include "chat/speak_boxes.h"
#include "controls/sound/qt_sound_backend.h"
#include "controls/sound/sound_player.h"
#include "controls/web_pane.h"
#include "net/fetch_service.h"
#include "net/game_connection.h"
#include "net/msg_decode.h"
#include "net/pump.h"
#include "net/socks5_connector.h"
#include "platform/app_paths.h"
#include "platform/clock.h"
#include "platform/desktop_url_opener.h"
#include "platform/fault_trap.h"
#include "platform/lobby_link.h"
#include "platform/lobby_wire.h"
#include "platform/single_instance.h"
#include "platform/waits.h"
#include "play/start_button.h"
#include "play/table_context.h"
#include "play/turn_clock_view.h"
#include "records/records_windows.h"
#include "records/settle_message.h"
#include "seating/seating_steps.h"
#include "session/exit_confirmation.h"
#include "session/leave.h"
#include "session/lobby_requests.h"
#include "session/other_exit_choices.h"
#include "session/reconnection.h"
#include "settings/rules_window.h"
#include "settings/sound_settings.h"
#include "shop/after_hand_sequence.h"
#include "shop/exchange_window.h"
#include "shop/forms/purchase_panel.h"
#include "shop/goods_steps.h"
#include "shop/goods_window.h"
#include "shop/item_purchase.h"
#include "shop/membership_panel.h"
#include "shop/prize_context.h"
#include "shop/server_notice.h"
#include "shop/stake_box.h"
#include "shop/web_pages.h"
#include "startup/form_events.h"
#include "startup/form_load.h"
#include "state/client_state.h"
#include "table/chu_pai.h"
#include "table/main_form.h"
#include "table/other_exit_notice.h"
#include "table/side_windows.h"
#include "table/title_bar.h"
#include "tournament/forms/match_panel_controls.h"
#include "tournament/forms/match_panels.h"
#include "tournament/forms/match_panels_view.h"
#include "tournament/match_config_download.h"
#include "tournament/match_config_folder.h"
#include "tournament/match_config_handler.h"

#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

namespace corvana {

class TimerDriver;

// The parts of the client a test swaps for its own; an empty part is the program's.
struct AssemblyParts {
    SoundBackend* soundBackend = nullptr; // the Qt sound output
    MessageBoxes* boxes = nullptr;        // modal Qt boxes
    MonotonicClock* clock = nullptr;      // the steady clock
    TimerDriver* timers = nullptr;        // Qt's event loop
    WaitService* waits = nullptr;         // waits on Qt's event loop
    QString lobbyDir = DefaultLobbyDir(); // where the lobby's endpoint lies
    std::optional<AppPaths> paths;        // beside the program, else the user's data folder
    QString instanceLock = SingleInstance::DefaultLockPath();
    UrlOpener* urlOpener = nullptr; // the desktop's browser
    // The advert panes' pages: WebEngine's panes (or empty ones, see MakeProgramWebPane).
    std::function<std::unique_ptr<WebPane>()> webPanes{};
};

// The whole client: every service once, built in the order they depend on each other, and
// every feature wired to them (see the *_wiring.cpp files beside this one). The program builds
// one in main; tests build theirs with the parts they swap.
class ClientAssembly {
public:
    explicit ClientAssembly(AssemblyParts parts = {});
    ClientAssembly(const ClientAssembly&) = delete;
    ClientAssembly& operator=(const ClientAssembly&) = delete;
    ~ClientAssembly();

    // The program's start: start-up on the lobby's command line and a screen of this size,
    // then the controls the layout loaded are wired.
    void Start(const QString& commandLine, QSize screenPixels);

    // Wires the card, button and toolbar elements the layout loads; start-up calls it, tests
    // that lay the window out themselves call it once they have.
    void WireLaidOutControls();

private:
    void JoinOwnWindows();

    // Owners of the program's own parts where a test did not swap one in; declared first so
    // they outlive everything that uses them.
    std::unique_ptr<ClientState> ownState_;
    std::unique_ptr<QtSoundBackend> ownSoundBackend_;
    std::unique_ptr<QtMessageBoxes> ownBoxes_;
    std::unique_ptr<SteadyClock> ownClock_;
    std::unique_ptr<EventLoopWaits> ownWaits_;
    std::unique_ptr<DesktopUrlOpener> ownUrlOpener_;

public:
    // Every hook group joins one of these as it is built: the groups the construction fills, and
    // those WireLaidOutControls fills. Each check fails loudly, naming every empty hook.
    HookCheck builtHooks;
    HookCheck laidOutHooks;
    ClientState& state;
    MainForm form;
    LobbyLink lobby;
    FaultTrap trap;
    SideWindowRegistry sideWindows;
    WaitService& waits;
    GameConnection connection;
    MessageBoxes& boxes;
    MonotonicClock& clock;
    Socks5Connector proxy;
    Dispatcher dispatcher;
    Pump pump;
    // Every feature adds its reset here in its wiring; the leave and the login run them.
    SessionResets resets;
    Reconnection reconnection;
    TableLeave leave;
    LobbyRequests lobbyRequests;
    SoundPlayer sound;
    FormEvents events;
    TitleBar titleBar;
    OtherExitNotice otherExit;
    TableContext table;
    AppPaths paths;
    RecordsWindows records;
    SettleContext settle;
    ChuPai chuPai;
    ExitConfirmation exitConfirmation;
    SoundSettings soundSettings;
    RulesWindow rules;
    PlayerCard playerCard;
    EmoticonPicker emoticons;
    OtherExitChoices otherExitChoices;
    SingleInstance instance;
    std::mt19937 random;
    SpeakBoxes speakBoxes;
    Talk talk;
    PhraseBook phraseBook;
    PhraseWindow phraseWindow;
    ChatInput chatInput;
    GoodsSteps goodsSteps{builtHooks};
    FetchService fetch;
    GoodsWindow goods;
    UrlOpener& urlOpener;
    WebPages webPages;
    MembershipPanel membership;
    ExchangeWindow exchange;
    ServerNoticeSteps noticeSteps{builtHooks};
    PrizeContext prize;
    AfterHandSequence afterHand;
    MatchConfigFolder matchFolder;
    MatchConfigDownload matchDownload;
    MatchContext match;
    MatchPanels matchPanels;
    MatchPanelControls matchControls;
    MatchPanelsView matchView;
    PurchasePanel purchasePanel;
    ItemPurchase purchase;
    StakeBox stakeBox;
    StartupSteps startup{builtHooks};
    SeatingSteps seating{builtHooks};
    NextHandSteps nextHand{builtHooks};
    StartClickSteps startClick{laidOutHooks};
};

} // namespace corvana
