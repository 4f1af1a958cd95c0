#pragma once

namespace corvana {

class ClientAssembly;

// Two tournaments and six of their runs, one with its previous match over, listed on the match
// list's first page with the card of its first row.
void ShowSampleMatchRuns(ClientAssembly& client);

} // namespace corvana
