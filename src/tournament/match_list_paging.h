#pragma once

#include <QtGlobal>

namespace corvana {

inline constexpr int kMatchListRowsPerPage = 5;

// A page of the match list: its number, the index of its first row (from 1) and how many
// pages the rows fill.
struct MatchListPage {
    qint16 page = 1;
    int first = 1;
    int pages = 1;
};

// The page a request for page lands on among rows (above 0) rows: a page before the first is
// the first, one past the last is the last.
MatchListPage ClampMatchListPage(qint16 page, int rows);

} // namespace corvana
