#pragma once

#include "platform/hooks.h"

#include <QObject>

namespace corvana {

struct ClientState;
class FaultTrap;
class LobbyLink;
class MainForm;
class SoundPlayer;

// The table window's own events: activating it focuses the chat box; minimising it unloads
// the speech bubbles and stops the sound; showing or restoring it brings it up over everything,
// minimises the lobby and ends away mode where the player asked for that; closing it stops the
// sound and ends the program. Each of them runs through the fault trap.
class FormEvents : public QObject {
    Q_OBJECT

public:
    // The hooks join check.
    FormEvents(MainForm& form, ClientState& state, LobbyLink& lobby, SoundPlayer& sound,
               FaultTrap& trap, HookCheck& check);

    void Form_Activate();
    void Form_Resize();
    void Form_Unload();

    HookGroup hooks;
    // Unloads every speech bubble; the chat subsystem fills it in.
    Required<void()> unloadSpeakBoxes{hooks, "FormEvents::unloadSpeakBoxes"};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MainForm& form_;
    ClientState& state_;
    LobbyLink& lobby_;
    SoundPlayer& sound_;
    FaultTrap& trap_;
};

} // namespace corvana
