#pragma once

#include <QString>
#include <array>

namespace corvana {

// Picture numbers for the chosen layout scale, each entry the number in decimal text; an
// entry never filled stays empty and names no picture.
struct ImageResTables {
    std::array<QString, 64> CardPicId;      // per card picture index (suit x 16 + face)
    std::array<QString, 20> AnNiuPicId;     // toolbar buttons
    std::array<QString, 8> ReconnectPicId;  // reconnection window
    std::array<QString, 15> OperationPicId; // action buttons
    std::array<QString, 20> HeadPicId;      // player heads by head number
    std::array<QString, 4> ReadyPicId;      // ready mark per display seat
    std::array<QString, 3> FinishPicId;     // first, second and third to empty the hand
};

// The large pictures at scale 1.0 exactly, the small ones at any other scale.
ImageResTables InitImageRes(double layoutScaleX);

} // namespace corvana
