/*
 * Holds the geometry of the deal flights. Each target gets one direction flag, a line on the
 * scaled layout where its flight ends, and a card-back picture per pass. StepCard moves the card
 * by kCardMoveStep for each set flag, and Fly in the deal code combines these pieces.
 */
#include "deal_flights.h"

namespace corvana {
namespace {

constexpr std::array<std::array<int, 3>, 4> kBackPictures{{
    {261, 262, 451}, // own card-back stack
    {417, 418, 419}, // right fan
    {426, 427, 428}, // top fan
    {407, 408, 409}, // left fan
}};

} // namespace

CardMotion MotionOf(FlightTarget target) {
    CardMotion motion;
    switch (target) {
    case FlightTarget::Own:
        motion.CardMoveDown = true;
        break;
    case FlightTarget::Right:
        motion.CardMoveRight = true;
        break;
    case FlightTarget::Top:
        motion.CardMoveUp = true;
        break;
    case FlightTarget::Left:
        motion.CardMoveLeft = true;
        break;
    }
    return motion;
}

bool FlightRunning(FlightTarget target, QPointF position, LayoutScale scale) {
    switch (target) {
    case FlightTarget::Own:
        // The own flight ends once y reaches 450 scaled; with scale.y 1.2 that is at 540.
        return position.y() < 450 * scale.y;
    case FlightTarget::Right:
        return position.x() < 780 * scale.x;
    case FlightTarget::Top:
        return position.y() > 200 * scale.y;
    case FlightTarget::Left:
        return position.x() > 160 * scale.x;
    }
    return false;
}

QPointF FlightStart(QPointF pile, LayoutScale scale) {
    // Both offsets scale with the layout: at scale 1 the start is 50 left of and 40 above the
    // pile.
    return {pile.x() - 50 * scale.x, pile.y() - 40 * scale.y};
}

int SeatBackPicture(FlightTarget target, int pass) {
    // The rows follow the FlightTarget order, and pass % 3 keeps the column in range for any
    // non-negative pass.
    return kBackPictures[static_cast<size_t>(target)][static_cast<size_t>(pass % 3)];
}

// The flags add up independently, so opposite flags cancel out and two flags move the card
// diagonally.
QPointF StepCard(QPointF position, const CardMotion& motion) {
    if (motion.CardMoveUp)
        position.ry() -= kCardMoveStep;
    if (motion.CardMoveDown)
        position.ry() += kCardMoveStep;
    if (motion.CardMoveLeft)
        position.rx() -= kCardMoveStep;
    if (motion.CardMoveRight)
        position.rx() += kCardMoveStep;
    return position;
}

} // namespace corvana
