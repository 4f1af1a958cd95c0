#pragma once

#include <Qt>

class QWidget;

namespace corvana {

// A question the player must answer stands in front of every window of the program, those kept
// above the table (the goods, the exchange, the chat history, the phrases) included: the window
// system stacks a window kept above over every window that is not, and of those kept above it
// puts the one raised last in front.
inline constexpr Qt::WindowFlags kInFrontFlags = Qt::WindowStaysOnTopHint;

// Shows a window made with kInFrontFlags in front of every other window of the program, holding
// the keyboard.
void ShowInFront(QWidget& window);

} // namespace corvana
