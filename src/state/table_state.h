#pragma once

#include <QtGlobal>
#include <array>

namespace corvana {

// The toolbar's start button; the entries of the toolbar pictures it shows when it may act
// again after a leave, and its normal ("continue") look.
inline constexpr int kStartButton = 2;
inline constexpr int kStartButtonPicture = 4;
inline constexpr int kStartNormalPicture = 6;

// The values the table layout puts to their start values. The hand, the clock, the prize bar
// and the input handlers read and change them later.
struct TableState {
    static constexpr int kSeats = 4;
    static constexpr int kToolbarButtons = 9;
    static constexpr int kActionButtons = 6;
    static constexpr int kCallingButtons = 3;
    static constexpr int kRecordedHands = 201;

    // Both are 1.0, or both 0.78125 on screens below 1024 by 768.
    double LayoutScaleX = 1.0;
    double LayoutScaleY = 1.0;

    bool StartAnimRunning = false;
    // The start countdown's picture on show (0..2); its timer steps it.
    qint16 StartAnimStep = 0;
    // Seat badge animation, stepped by the pump while VipAnimOn is set.
    std::array<qint16, kSeats> VipTicks{};
    std::array<qint16, kSeats> VipPhase{};
    bool VipAnimOn = false;

    // A toolbar button whose flag is set ignores clicks; the start button (2) starts blocked.
    std::array<bool, kToolbarButtons> AnNiuBlocked{};
    std::array<bool, kToolbarButtons> AnNiuHover{};
    std::array<bool, kActionButtons> OperationHover{};
    std::array<bool, kCallingButtons> Img3Hover{};
    bool BankHover = false; // the goods button shows its hover look
    bool BossKeyDown = false;

    // Seat marks per finished hand, written by the settlement and read by the hand history.
    std::array<std::array<bool, kRecordedHands>, kSeats> HandMarks{};
    // The room's base stake until the server's configuration says otherwise.
    double roombase = 0;

    quint8 SortMode = 0;
    // Voice set (1..4) per seat for the stock phrases.
    std::array<qint16, kSeats> VoiceType{};

    // True while both title buttons show their normal pictures.
    bool TitleButtonsNormal = true;

    bool SmallLayout() const { return LayoutScaleX < 1.0; }
};

} // namespace corvana
