/*
 * Turns fixed design-pixel places on the 1024 by 768 grid into window places by multiplying with
 * the layout scale. Per-seat places come from four-entry tables indexed by display seat, after
 * SeatIndex folds the seat into 0 to 3. Anchors and the hand-row top are rounded to qint16 for the
 * seat record, and the other places stay fractional QPointF. The calling clock's place is worked
 * out per seat, and the side seats also shift by the clock picture's width.
 */
#include "table_places.h"

#include <array>
#include <cmath>

namespace corvana {
namespace {

struct DesignPoint {
    double x;
    double y;
};

constexpr std::array<DesignPoint, 4> kAnchors{{{500, 390}, {250, 310}, {500, 205}, {774, 310}}};
constexpr std::array<DesignPoint, 4> kCalledCards{{{20, 525}, {20, 195}, {310, 115}, {920, 150}}};
constexpr std::array<DesignPoint, 4> kRoarMarkers{{{20, 560}, {20, 210}, {310, 100}, {920, 150}}};
constexpr std::array<int, 4> kRoarBubbles{0, 205, 206, 207};
constexpr std::array<int, 4> kPassBubbles{0, 232, 235, 238};

qint16 Rounded(double value) {
    return static_cast<qint16>(std::lround(value));
}

QPointF Scaled(DesignPoint point, LayoutScale scale) {
    return {point.x * scale.x, point.y * scale.y};
}

// Callers pass display seats 0 to 3; the modulo keeps a stray value inside the tables.
int SeatIndex(int seat) {
    // Example: seat -1 gives ((-1 % 4) + 4) % 4 = 3 and seat 5 gives 1; a plain % would leave -1
    // negative and index outside the table.
    return ((seat % 4) + 4) % 4;
}

} // namespace

qint16 SeatAnchorX(int seat, LayoutScale scale) {
    return Rounded(kAnchors[SeatIndex(seat)].x * scale.x);
}

qint16 SeatAnchorY(int seat, LayoutScale scale) {
    return Rounded(kAnchors[SeatIndex(seat)].y * scale.y);
}

qint16 CardTopOf(LayoutScale scale) {
    return Rounded(535 * scale.y);
}

QPointF CallClockPlace(int seat, LayoutScale scale, double clockWidth) {
    switch (SeatIndex(seat)) {
    case 0:
        return {800 * scale.x, 500 * scale.y};
    case 1:
        return {0.2 * clockWidth + 120 * scale.x, 260 * scale.y};
    case 2:
        return {595 * scale.x, 95 * scale.y};
    default:
        // The right seat mirrors the left: at scale 1 with a 100-pixel clock, left x is 20 + 120 =
        // 140 (right edge 240) and right x is 1024 - 120 - 120 = 784, which is 1024 - 240.
        return {1024 * scale.x - 1.2 * clockWidth - 120 * scale.x, 260 * scale.y};
    }
}

QPointF ClockNumberPlace(QPointF clock, LayoutScale scale) {
    return {clock.x() + 48 * scale.x, clock.y() + 5 * scale.y};
}

QPointF WaitingClockPlace(LayoutScale scale) {
    return {110 * scale.x, 500 * scale.y};
}

QPointF CalledCardPlace(int seat, LayoutScale scale) {
    return Scaled(kCalledCards[SeatIndex(seat)], scale);
}

QPointF RoarMarkerPlace(int seat, LayoutScale scale) {
    return Scaled(kRoarMarkers[SeatIndex(seat)], scale);
}

int RoarBubblePicture(int seat) {
    return kRoarBubbles[SeatIndex(seat)];
}

int PassBubblePicture(int seat) {
    return kPassBubbles[SeatIndex(seat)];
}

} // namespace corvana
