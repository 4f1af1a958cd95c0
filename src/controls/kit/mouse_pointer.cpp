#include "controls/kit/mouse_pointer.h"

#include <QCursor>
#include <array>

namespace corvana {

namespace {

// Stock shapes 1..15 in their numbering. 4, a small square inside a square, has no counterpart
// among Qt's shapes and shows the arrow.
constexpr std::array<Qt::CursorShape, 15> kStockShapes = {
    Qt::ArrowCursor,   Qt::CrossCursor,     Qt::IBeamCursor,   Qt::ArrowCursor,
    Qt::SizeAllCursor, Qt::SizeBDiagCursor, Qt::SizeVerCursor, Qt::SizeFDiagCursor,
    Qt::SizeHorCursor, Qt::UpArrowCursor,   Qt::WaitCursor,    Qt::ForbiddenCursor,
    Qt::BusyCursor,    Qt::WhatsThisCursor, Qt::SizeAllCursor,
};

} // namespace

bool IsMousePointer(int pointer) {
    return (pointer >= 0 && pointer <= int(kStockShapes.size())) || pointer == kCustomMousePointer;
}

void ApplyMousePointer(QWidget& widget, int pointer, const QPixmap& icon) {
    if (pointer >= 1 && pointer <= int(kStockShapes.size()))
        widget.setCursor(kStockShapes[size_t(pointer - 1)]);
    else if (pointer == kCustomMousePointer && !icon.isNull())
        widget.setCursor(QCursor(icon));
    else
        widget.unsetCursor();
}

} // namespace corvana
