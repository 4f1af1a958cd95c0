/*
 * Rotates the match button's caption through the tournament's caption lines. The next index is
 * kept in the button's Tag, and the time of the last step in MatchBtnCaptionTick.
 */
#include "tournament/forms/match_button_caption.h"

#include "tournament/match_button_lines.h"

namespace corvana {
namespace {

constexpr qint64 kRotateMs = 14500; // a second tick runs every 1000 ms: a line shows 15 s

void RotationStep(inode_pic& ImgShowMatch, const std::vector<QString>& lines) {
    // With two lines or fewer, the caption is left as it is.
    if (lines.size() <= 2)
        return;
    const size_t index = ImgShowMatch.Tag().toULongLong() % lines.size();
    ImgShowMatch.setICaption(lines[index]);
    ImgShowMatch.setTag(QString::number((index + 1) % lines.size()));
}

} // namespace

void RotateMatchBtnCaption(inode_pic& ImgShowMatch, TournamentState& t, const QString& nowText,
                           qint64 now) {
    if (!ImgShowMatch.isEnabled())
        return;
    const bool changed = BuildMatchBtnCaptions(t, nowText);
    // When the lines change, the index is reset to 0 and the step runs at once, whatever the time.
    if (changed)
        ImgShowMatch.setTag(QStringLiteral("0"));
    else if (now - t.MatchBtnCaptionTick < kRotateMs)
        return;
    t.MatchBtnCaptionTick = now;
    RotationStep(ImgShowMatch, t.MatchBtnCaptions);
}

} // namespace corvana
