#pragma once

namespace corvana {

struct ClientState;
class MainForm;
struct TableContext;

// The seat-shuffle display comes on: the picture and its caption in front and the caption's
// animation from its first text. The advert pane stays hidden until it can show its page.
void ShowShuffleDisplay(TableContext& ctx);

// The display and its advert pane go, and nothing waits to show it.
void TakeShuffleDown(MainForm& form, ClientState& state);

} // namespace corvana
