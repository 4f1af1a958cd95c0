#pragma once

#include <QList>
#include <QSize>
#include <QString>

namespace corvana::resgen {

enum class PictureFormat { Gif, AnimatedGif, Jpeg, Png };

// What a picture shows; the painters read the rest (label, look, position in its family) from
// the picture's entry.
enum class Art {
    LargeCard,        // id = suit x 16 + face; 16, 17 jokers, 18 the back
    SmallCard,        // 300 + 13 x suit + rank; 353, 354 jokers
    Button,           // rounded button with a label, in a colour scheme
    CutoutButton,     // button shape on pure white, which the image button cuts out
    Glyph,            // small button with a drawn sign
    Bubble,           // speech bubble pointing at a seat
    Head,             // player head; the second ten are women
    CardStack,        // face-down stack, depth in pixels
    SeatHand,         // face-down fan of another seat
    Mark,             // small plaque with a word (ready, finishing place)
    Stamp,            // round status stamp
    Badge,            // membership badge, level and shine phase
    Emoticon,         // animated face
    PrizeItem,        // prize catalogue item
    MembershipPanel,  // membership offer, per level
    MatchRow,         // match list row background
    MatchPanel,       // the tournament panels' backgrounds: 0 the list, 1 the ranking
    MatchCard,        // the card a match-list row opens into
    StakeInformation, // the stake and prize-draw explanation board
    PurchasePanel,    // the purchase panel's board
    PrizeRanking,     // the prize ranking's board with its column heads
    Pager,            // two-zone pager strip
    StakeItem,        // the per-game stake item
    TableIcon,        // match-room table
    PrizeDigits,      // sprite sheets
    PrizeBanner,
    JadeFinish,
    JadeDigits,
    JadeFrame,
    Placeholder, // a number with no known use: grey tile with the number
};

enum class Scheme { None, Wood, Green, Blue, Orange, Gold, Jade, Tab };

// One picture of the embedded set.
struct PictureSpec {
    int id = 0;
    QString type; // "GIF" or "APNG"; "FORM" for the windows' own pictures
    QSize size;
    PictureFormat format = PictureFormat::Gif;
    Art art = Art::Placeholder;
    QString label;   // the label of this picture within its family
    char look = 'n'; // n normal, h hover, d disabled; pager: n, < or >
    Scheme scheme = Scheme::None;
    int param = 0; // bubble seat, stack depth
    int index = 0; // position within its family
};

// Every picture, in id order within each type.
QList<PictureSpec> AllPictures();

} // namespace corvana::resgen
