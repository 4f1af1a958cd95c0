#pragma once

#include "chat/forms/frm_speak_box.h"
#include "chat/speak_box_fader.h"

#include <QPointer>
#include <QString>
#include <array>

namespace corvana {

class FaultTrap;
class SideWindowRegistry;
class TimerDriver;
struct TableState;

// The speech bubble windows of the four display seats. A seat's window is made by its first
// phrase and reused for every later one, parked off the screen between showings, until every
// bubble is unloaded (the table window minimised or the boss key); the next phrase then makes
// a new one. A parked window is hidden as well.
class SpeakBoxes {
public:
    // The stock phrase's showing: fade in to 210 by 8 a tick, hold 2000, fade out by 4.
    static constexpr qint16 kPhraseAlpha = 210;
    static constexpr qint16 kPhraseFadeIn = 8;
    static constexpr qint16 kPhraseFadeOut = 4;
    static constexpr qint16 kPhraseHold = 2000;

    // table: the table window the bubbles are placed by; layout: its scales.
    SpeakBoxes(const QWidget& table, const TableState& layout, SideWindowRegistry& windows,
               TimerDriver* timers, FaultTrap& trap);
    SpeakBoxes(const SpeakBoxes&) = delete;
    SpeakBoxes& operator=(const SpeakBoxes&) = delete;
    ~SpeakBoxes();

    // A player's stock phrase in the bubble of the display seat (0 to 3).
    void ShowSpeech(int seat, const QString& phrase);

    // Makes sure the seat's window exists: shaped, parked (hidden) off the screen, ticking.
    void CreateSpeakBox(int seat);
    // A showing of the phrase in the seat's window, placed beside the seat.
    void showMe(int seat, const QString& phrase, qint16 perc, qint16 fadeIn, qint16 fadeOut,
                qint16 showTime);
    // Destroys every bubble window.
    void UnloadAll();

    // The seat's window, or null while it has none.
    frmSpeakBox* Find(int seat) const;

private:
    struct Bubble {
        QPointer<frmSpeakBox> window;
        SpeakBoxFader fader;
    };

    // Makes the window the seat's, tagged "speak" and the seat, with the seat's picture as its
    // background, size and shape.
    void MakeSpeakBoxShape(frmSpeakBox& window, int seat);
    void Park(frmSpeakBox& window, int seat) const;
    void FadeTick(int seat);
    // A place given in twips of the designed window, on the table window's scale.
    double ScaledX(double twips) const;
    double ScaledY(double twips) const;

    const QWidget& table_;
    const TableState& layout_;
    TimerDriver* timers_;
    FaultTrap& trap_;
    std::array<Bubble, kSpeakBoxSeats> bubbles_;
};

} // namespace corvana
