#pragma once

namespace corvana {

struct TableContext;

// The seat-shuffle display comes on: the picture and its caption in front and the caption's
// animation from its first text. The advert pane stays hidden until it can show its page.
void ShowShuffleDisplay(TableContext& ctx);

} // namespace corvana
