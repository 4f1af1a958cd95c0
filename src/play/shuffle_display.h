#pragma once

namespace corvana {

struct TableContext;

// The seat-shuffle display comes on: the picture and its caption in front, the caption's
// animation from its first text, and the advert pane when there is an address for it.
void ShowShuffleDisplay(TableContext& ctx);

} // namespace corvana
