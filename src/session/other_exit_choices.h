#pragma once

#include <QObject>

namespace corvana {

class OtherExitNotice;
class TableLeave;
struct TableContext;

// What the notice window's two buttons do: back to the lobby at once, or stay and look at the
// table until the next start click leaves it.
class OtherExitChoices : public QObject {
    Q_OBJECT
public:
    OtherExitChoices(TableContext& table, TableLeave& leave);

    // The session and the table are reset as they stand, with no leave message, the notice is
    // unloaded and the screen handed to the lobby; with no lobby the program ends. The start
    // click of a player who chose to look at the table leaves the same way.
    void ReturnToLobby();
    // The next start click leaves the table, unless a deal comes first.
    void LookAtTable();

private:
    TableContext& table_;
    TableLeave& leave_;
    OtherExitNotice& notice_;
};

} // namespace corvana
