#pragma once

#include "platform/app_paths.h"
#include "platform/hooks.h"

#include <QSize>
#include <QString>
#include <random>

namespace corvana {

struct ClientState;
class FaultTrap;
class GameConnection;
class LobbyLink;
class MainForm;
class MessageBoxes;
class SingleInstance;
class Socks5Connector;
class SoundPlayer;

// What start-up works with; the composition root builds each once.
struct StartupServices {
    SingleInstance& instance;
    MessageBoxes& boxes;
    LobbyLink& lobby;
    FaultTrap& trap;
    SoundPlayer& sound;
    GameConnection& connection;
    Socks5Connector& proxy;
    std::mt19937& random;
    AppPaths paths;
    QSize screenPixels;
};

// Start-up steps that the tournament, prize and jade parts of the client carry out.
struct StartupSteps : HookGroup {
    using HookGroup::HookGroup;

    Required<void()> initMatchData{*this, "StartupSteps::initMatchData"};
    Required<void()> initPrizeUI{*this, "StartupSteps::initPrizeUI"};
    Required<void()> loadGoodsWindow{*this, "StartupSteps::loadGoodsWindow"};
    Required<void()> initJadeTask{*this, "StartupSteps::initJadeTask"};
    // The room's match type looked up and the window laid out for it.
    Required<void()> chooseMatchLayout{*this, "StartupSteps::chooseMatchLayout"};
};

// The seat-shuffle display hidden and its four texts filled, as start-up leaves them.
void ResetShuffleDisplay(MainForm& form, ClientState& state);

// The whole start-up of the client, run once: one copy only, the window's size and scale, the
// start values, sound and pictures, the seat layout, the lobby's command line, the goods
// catalogue, the login packet and the connection, then the window is shown and the rest
// of the table laid out. Ends the program (after its message box, where there is one) when
// it cannot go on; any other failure hands the screen back to the lobby and ends.
void Form_Load(MainForm& form, ClientState& state, StartupServices& services,
               const StartupSteps& steps, const QString& commandLine);

} // namespace corvana
