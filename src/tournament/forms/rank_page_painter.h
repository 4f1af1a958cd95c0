#pragma once

#include "controls/kit/picture_box.h"
#include "state/tournament_state.h"

#include <QPixmap>
#include <QString>
#include <vector>

namespace corvana {

// Ten places of a run's ranking to a page.
inline constexpr int kRanksPerPage = 10;

// Paints the ranking page that holds place first over the panel's background: the header, then
// up to ten places from first, the first three in their own colours. first is moved to the
// first place of the last page when it lies beyond the ranking or not at a page's start, and to
// 1 below 1. The page number, the page count and the counter ("2/3") are written out. Without
// any place the panel shows its background only and nothing else changes. True when the
// ranking has more than one page.
bool DrawSortList(PictureBox& pic, const QPixmap& background, const RankPageLayout& layout,
                  const std::vector<MatchRankRow>& rows, QString& pageText, QString& pageCountText,
                  QString& pagerText, int& first);

} // namespace corvana
