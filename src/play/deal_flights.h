#pragma once

#include "play/table_places.h"
#include "state/hand_table_state.h"

#include <QPointF>
#include <array>

namespace corvana {

// Pixels the moving card travels per timer tick, at every layout scale.
inline constexpr double kCardMoveStep = 75;

enum class FlightTarget { Own, Right, Top, Left };

// One pass of the deal sends a card back to each seat in this order.
inline constexpr std::array<FlightTarget, 4> kFlightOrder{FlightTarget::Own, FlightTarget::Right,
                                                          FlightTarget::Top, FlightTarget::Left};

// The direction flags of a flight to target.
CardMotion MotionOf(FlightTarget target);

// True while a card at position has not yet reached target's line.
bool FlightRunning(FlightTarget target, QPointF position, LayoutScale scale);

// Where each flight starts: up and left of the deal pile's corner.
QPointF FlightStart(QPointF pile, LayoutScale scale);

// The card-back picture the seat shows after pass (0 to 2).
int SeatBackPicture(FlightTarget target, int pass);

// One timer step of the moving card, the flags tested up, down, left, right.
QPointF StepCard(QPointF position, const CardMotion& motion);

} // namespace corvana
