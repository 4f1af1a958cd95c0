#include "chat/speak_boxes.h"

#include "chat/speak_box_shape.h"
#include "controls/kit/vb_units.h"
#include "platform/fault_trap.h"
#include "platform/handler_fault.h"
#include "state/table_state.h"
#include "table/side_windows.h"

#include <algorithm>

namespace corvana {
namespace {

struct TwipsPoint {
    double x;
    double y;
};

// Where the phrase sits on each seat's picture.
constexpr std::array<TwipsPoint, kSpeakBoxSeats> kPhrasePlaces{
    {{260, 180}, {570, 350}, {450, 620}, {270, 470}}};
// Where a showing puts each seat's bubble on the table window.
constexpr std::array<TwipsPoint, kSpeakBoxSeats> kShowPlaces{
    {{1500, 8550}, {1050, 3000}, {6150, 1050}, {11400, 3000}}};

QString SpeakTag(int seat) {
    return QStringLiteral("speak%1").arg(seat);
}

// Display seats come from the display-seat rule; another value is a fault of the caller.
size_t SeatIndex(int seat) {
    if (seat < 0 || seat >= kSpeakBoxSeats)
        throw HandlerFault("speech bubble seat");
    return static_cast<size_t>(seat);
}

} // namespace

SpeakBoxes::SpeakBoxes(const QWidget& table, const TableState& layout, SideWindowRegistry& windows,
                       TimerDriver* timers, FaultTrap& trap)
    : table_(table), layout_(layout), timers_(timers), trap_(trap) {
    windows.JoinSpeakBoxes([this] { UnloadAll(); });
}

SpeakBoxes::~SpeakBoxes() {
    for (Bubble& bubble : bubbles_)
        delete bubble.window.data();
}

frmSpeakBox* SpeakBoxes::Find(int seat) const {
    return bubbles_[SeatIndex(seat)].window.data();
}

double SpeakBoxes::ScaledX(double twips) const {
    return TwipsToPixels(twips) * layout_.LayoutScaleX;
}

double SpeakBoxes::ScaledY(double twips) const {
    return TwipsToPixels(twips) * layout_.LayoutScaleY;
}

void SpeakBoxes::ShowSpeech(int seat, const QString& phrase) {
    CreateSpeakBox(seat);
    showMe(seat, phrase, kPhraseAlpha, kPhraseFadeIn, kPhraseFadeOut, kPhraseHold);
}

void SpeakBoxes::CreateSpeakBox(int seat) {
    if (Find(seat))
        return;
    auto* window = new frmSpeakBox(timers_);
    MakeSpeakBoxShape(*window, seat);
    const TwipsPoint phrase = kPhrasePlaces[SeatIndex(seat)];
    window->labPhrase.setCaption(QStringLiteral("  "));
    window->labPhrase.Move(ScaledX(phrase.x), ScaledY(phrase.y));
    Park(*window, seat);
    trap_.Connect(
        &window->tmrFadeIn, &VbTimer::Timer, window, [this, seat] { FadeTick(seat); },
        "speech bubble fade");
    window->tmrFadeIn.setEnabled(true);
}

void SpeakBoxes::MakeSpeakBoxShape(frmSpeakBox& window, int seat) {
    bubbles_[SeatIndex(seat)] = {&window, {}};
    window.setObjectName(SpeakTag(seat));
    const QImage& picture = window.imgSpeakBox[SeatIndex(seat)];
    window.setPicture(QPixmap::fromImage(picture));
    window.setMask(SpeakBoxRegion(picture));
}

// Out of sight beside the screen's edge nearest the seat, level with where it shows; hidden
// too, as a window manager keeps a strip of any window on the screen and, without a
// compositor, draws it opaque.
void SpeakBoxes::Park(frmSpeakBox& window, int seat) const {
    window.hide();
    const QPoint table = table_.pos();
    switch (seat) {
    case 0:
    case 1: {
        const double top = seat == 0 ? 8550 : 3000;
        window.move(-window.width(), RoundToPixel(table.y() + ScaledY(top)));
        break;
    }
    default: {
        const double left = seat == 2 ? 6150 : 11400;
        window.move(RoundToPixel(table.x() + ScaledX(left)), -window.height());
        break;
    }
    }
}

void SpeakBoxes::showMe(int seat, const QString& phrase, qint16 perc, qint16 fadeIn, qint16 fadeOut,
                        qint16 showTime) {
    Bubble& bubble = bubbles_[SeatIndex(seat)];
    if (!bubble.window)
        return;
    frmSpeakBox& window = *bubble.window;
    const TwipsPoint place = kShowPlaces[SeatIndex(seat)];
    const QPoint table = table_.pos();
    window.move(RoundToPixel(table.x() + ScaledX(place.x)),
                RoundToPixel(table.y() + ScaledY(place.y)));
    bubble.fader.Start(perc, fadeIn, fadeOut, showTime);
    window.labPhrase.setCaption(phrase);
    window.show();
    window.tmrFadeIn.setEnabled(true);
}

void SpeakBoxes::FadeTick(int seat) {
    Bubble& bubble = bubbles_[SeatIndex(seat)];
    if (!bubble.window)
        return;
    frmSpeakBox& window = *bubble.window;
    const SpeakBoxFadeStep step = bubble.fader.Tick();
    if (step.alpha) {
        window.setWindowOpacity(*step.alpha / 255.0);
        // The new alpha goes out to the display with the window's next drawing; nothing else
        // sends it while the bubble changes nothing else.
        window.update();
    }
    if (step.parked) {
        window.tmrFadeIn.setEnabled(false);
        window.labPhrase.setCaption(QString());
        window.move(-2 * window.width(), window.y());
        window.hide();
    }
}

// A bubble may be unloaded from inside another window's event, so it goes once no handler runs;
// its timer stops now, so no tick reaches it meanwhile.
void SpeakBoxes::UnloadAll() {
    for (Bubble& bubble : bubbles_) {
        if (!bubble.window)
            continue;
        bubble.window->tmrFadeIn.setEnabled(false);
        bubble.window->hide();
        trap_.DestroyAfterEntries(bubble.window.data());
        bubble = {};
    }
}

} // namespace corvana
