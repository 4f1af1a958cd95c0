#pragma once

#include "controls/kit/kit_control.h"
#include "protocol/player_detail.h"
#include "table/side_windows.h"

#include <QPoint>
#include <optional>

namespace corvana {

struct ClientState;
class FaultTrap;
class Information;
class MainForm;

// The name of a membership level 0 to 6; any other value, fractions and NaN included, has
// none.
std::optional<QString> MemberLevelName(double level);
// "男" for any sex byte but 0, "女" for 0.
QString SexText(quint8 sex);

// Where the card of display seat index goes, on the screen: the players' cards at 0, 1/3 and
// 2/3 of the table surface's width, 0.11 of its height down; the own card at its left edge,
// 0.42 of its height down (0.3 on the small layout). mainTopLeft: the table window's screen
// position; surface: the table surface in the window, in layout pixels.
QPoint PlayerCardPlace(int index, QPoint mainTopLeft, const DesignRect& surface, bool smallLayout);

// Puts a player's record into the card's rows; a membership level without a name leaves its
// row as it was.
void FillPlayerCard(Information& card, const PlayerDetail& detail);

// The player card of the table: created on the first hover, hidden rather than destroyed; the
// boss key and away mode may destroy it, and the next hover creates it anew. A pointer that
// comes onto the card takes it away.
class PlayerCard {
public:
    PlayerCard(MainForm& form, const ClientState& state, SideWindowRegistry& windows,
               FaultTrap& trap);
    ~PlayerCard();
    PlayerCard(const PlayerCard&) = delete;
    PlayerCard& operator=(const PlayerCard&) = delete;

    // The mouse moved over the head of display seat index (0 to 3; others are ignored): the
    // card shows that player, unless it is on show already or the seat is empty.
    void Tou_MouseMove(int index);

    // Null before the first hover and after the card was destroyed.
    Information* WindowIfCreated() const;

private:
    Information& Window();

    MainForm& form_;
    const ClientState& state_;
    FaultTrap& trap_;
    UnloadableWindow<Information> window_;
};

} // namespace corvana
