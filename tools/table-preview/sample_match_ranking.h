#pragma once

namespace corvana {

class ClientAssembly;

// A running match of 25 players on the open ranking panel, its first page painted and the
// player ranked fourth; page selects the page shown (1 to 3).
void ShowSampleMatchRanking(ClientAssembly& preview, int page);

} // namespace corvana
