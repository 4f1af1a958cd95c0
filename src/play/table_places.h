#pragma once

#include <QPointF>
#include <QtGlobal>

namespace corvana {

// Places on the table, in design pixels of the 1024 by 768 grid times the layout scale.
struct LayoutScale {
    double x = 1.0;
    double y = 1.0;
};

// Where display seat s (0 own, 1 left, 2 top, 3 right) centres its played cards, rounded to the
// whole pixels the seat record keeps.
qint16 SeatAnchorX(int seat, LayoutScale scale);
qint16 SeatAnchorY(int seat, LayoutScale scale);

// The top of the own hand row; a card whose picture lies above it is raised.
qint16 CardTopOf(LayoutScale scale);

// The turn clock's picture during a calling turn of seat s; clockWidth is the picture's width.
QPointF CallClockPlace(int seat, LayoutScale scale, double clockWidth);
// The seconds label beside the clock picture at clock.
QPointF ClockNumberPlace(QPointF clock, LayoutScale scale);
// The clock while the table waits for the next hand.
QPointF WaitingClockPlace(LayoutScale scale);

// Where a calling result of seat s shows the called card and the "吼" marker.
QPointF CalledCardPlace(int seat, LayoutScale scale);
QPointF RoarMarkerPlace(int seat, LayoutScale scale);

// Speech bubbles of the calling results for display seats 1 to 3; 0 for the own seat.
int RoarBubblePicture(int seat);
int PassBubblePicture(int seat);

} // namespace corvana
