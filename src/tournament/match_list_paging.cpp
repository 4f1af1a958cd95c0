/*
 * Works out which match-list page to show and its first row, clamping the request. E.g. 12 rows
 * and page 9 give 3 pages, page 3 and first row 11.
 */
#include "tournament/match_list_paging.h"

#include <algorithm>

namespace corvana {

MatchListPage ClampMatchListPage(qint16 page, int rows) {
    MatchListPage shown;
    shown.pages = std::max(1, (rows + kMatchListRowsPerPage - 1) / kMatchListRowsPerPage);
    shown.page = static_cast<qint16>(std::clamp<int>(page, 1, shown.pages));
    shown.first = (shown.page - 1) * kMatchListRowsPerPage + 1;
    return shown;
}

} // namespace corvana
