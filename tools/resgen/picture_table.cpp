/*
 * Expands the compact table kRows into one PictureSpec per picture id. Each Row covers an
 * inclusive run of ids that share size, format and art. AllPictures walks the rows in table order
 * and, for each id, derives its position in the run and from it the label and the look; it takes
 * the type from the row or, failing that, from the format. A PictureSpec is all that PaintPicture
 * and EncodePicture take, so editing a row changes both how a picture is painted and how it is
 * encoded. Ids repeat across types: id 3 is both a large card of type GIF and a FORM picture, so
 * an id alone does not single out one picture.
 */
#include "picture_table.h"

namespace corvana::resgen {
namespace {

using enum Art;
using enum PictureFormat;

// A run of numbers that share size, format and kind of art. Labels are separated by "|"; each
// label takes as many numbers as there are looks, one per look.
struct Row {
    // First id of the run. The run includes both ends, so a single picture has first equal to
    // last.
    int first;
    // Last id, inclusive. A row whose last is below first yields no pictures, because the loop in
    // AllPictures never runs.
    int last;
    // Width and height are shared by every id of the run and copied unchanged into
    // PictureSpec::size.
    int width;
    int height;
    // Chooses the encoder in EncodePicture. When type is absent it also sets the type: Png gives
    // "APNG" and every other format "GIF", so a Jpeg row without a type still counts as GIF.
    PictureFormat format;
    // Picks the painter in PaintPicture for every id of the run.
    Art art;
    // Labels are consumed one per group of looks. With looks "nh", the labels "重连|取消" fill four
    // ids: two looks of the first label, then two of the second. Ids beyond labels times looks,
    // and every id of a row left at "", get an empty label.
    const char* labels = "";
    // Each character is one look, cycled along the run. The string must not be empty, since
    // AllPictures divides by its length and takes the remainder.
    const char* looks = "n";
    // Passed through unchanged to every picture of the run; None for rows whose painter takes no
    // colour scheme.
    Scheme scheme = Scheme::None;
    // The same value for every id of the run, for example a depth of 24 for the single stack at
    // 450.
    int param = 0;
    // Only the window rows at the end of the table set it, all to "FORM".
    const char* type = nullptr; // by the format when absent: "APNG" for PNG, else "GIF"
};

// Nine labels shared by two rows. With looks "nh", each label takes two ids, so 152 to 169 and 283
// to 300 each hold eighteen pictures in the same label order.
constexpr const char* kToolbar = "记录|开始|继续|音效|缩小|积分|英雄|规则|退出";

// The whole embedded set. The numbers, sizes and formats are fixed by the callers; the labels
// and looks are this program's choice.
const Row kRows[] = {
    {3, 18, 86, 118, Gif, LargeCard},
    {19, 31, 86, 118, Gif, LargeCard},
    {35, 47, 86, 118, Gif, LargeCard},
    {51, 63, 86, 118, Gif, LargeCard},
    {130, 130, 78, 103, Gif, Placeholder},
    {131, 131, 92, 107, Gif, Placeholder},
    {132, 132, 108, 113, Gif, Placeholder},
    {133, 133, 119, 116, Gif, Placeholder},
    {134, 134, 132, 122, Gif, Placeholder},
    {135, 135, 142, 123, Gif, Placeholder},
    {136, 136, 154, 128, Gif, Placeholder},
    {137, 137, 166, 129, Gif, Placeholder},
    {138, 138, 175, 132, Gif, Placeholder},
    {139, 139, 183, 135, Gif, Placeholder},
    {140, 140, 193, 136, Gif, Placeholder},
    {141, 141, 197, 137, Gif, Placeholder},
    {142, 142, 204, 141, Gif, Placeholder},
    {143, 143, 209, 140, Gif, Placeholder},
    {144, 144, 211, 143, Gif, Placeholder},
    {145, 145, 213, 144, Gif, Placeholder},
    {146, 146, 214, 145, Gif, Placeholder},
    {147, 147, 215, 147, Gif, Placeholder},
    {148, 149, 215, 148, Gif, Placeholder},
    {150, 151, 48, 30, Gif, Button, "发送", "nh", Scheme::Wood},
    {152, 169, 55, 31, Gif, Button, kToolbar, "nh", Scheme::Wood},
    {170, 173, 70, 29, Gif, Button, "重连|取消", "nh", Scheme::Blue},
    {174, 177, 64, 26, Gif, Button, "重连|取消", "nh", Scheme::Blue},
    {178, 186, 66, 38, Gif, Button, "出牌|提示|不出", "nhd", Scheme::Green},
    {187, 192, 62, 25, Gif, Button, "理牌|上一轮|放下", "nh", Scheme::Wood},
    {193, 196, 66, 38, Gif, Button, "叫|吼", "nh", Scheme::Orange},
    {205, 205, 135, 81, Gif, Bubble, "吼", "n", Scheme::None, 1},
    {206, 206, 115, 83, Gif, Bubble, "吼", "n", Scheme::None, 2},
    {207, 207, 115, 83, Gif, Bubble, "吼", "n", Scheme::None, 3},
    {212, 217, 62, 34, Gif, Placeholder},
    {218, 218, 135, 81, Gif, Bubble, "轰炸", "n", Scheme::None, 1},
    {219, 219, 135, 81, Gif, Bubble, "炸", "n", Scheme::None, 1},
    {220, 221, 135, 81, Gif, Placeholder},
    {222, 222, 115, 83, Gif, Bubble, "轰炸", "n", Scheme::None, 2},
    {223, 223, 115, 83, Gif, Bubble, "炸", "n", Scheme::None, 2},
    {224, 225, 115, 83, Gif, Placeholder},
    {226, 226, 115, 83, Gif, Bubble, "轰炸", "n", Scheme::None, 3},
    {227, 227, 135, 81, Gif, Bubble, "炸", "n", Scheme::None, 3},
    {228, 231, 135, 81, Gif, Placeholder},
    {232, 232, 135, 81, Gif, Bubble, "过", "n", Scheme::None, 1},
    {233, 234, 115, 83, Gif, Placeholder},
    {235, 235, 115, 83, Gif, Bubble, "过", "n", Scheme::None, 2},
    {236, 237, 115, 83, Gif, Placeholder},
    {238, 238, 115, 83, Gif, Bubble, "过", "n", Scheme::None, 3},
    {240, 240, 85, 90, Gif, Head},
    {241, 241, 87, 92, Gif, Head},
    {242, 259, 85, 90, Gif, Head},
    {260, 260, 78, 104, Gif, Placeholder},
    {261, 261, 76, 103, Gif, CardStack, "", "n", Scheme::None, 4},
    {262, 262, 78, 108, Gif, CardStack, "", "n", Scheme::None, 8},
    {264, 264, 157, 165, Gif, Placeholder},
    {280, 282, 70, 29, Gif, Mark, "准备|准备|准备"},
    {283, 300, 43, 24, Gif, Button, kToolbar, "nh", Scheme::Wood},
    {301, 354, 72, 95, Gif, SmallCard},
    {360, 362, 70, 29, Gif, Mark, "第一名|第二名|第三名"},
    {400, 419, 157, 165, Gif, SeatHand},
    {420, 420, 124, 153, Gif, SeatHand},
    {421, 428, 183, 159, Gif, SeatHand},
    {450, 450, 110, 146, Gif, CardStack, "", "n", Scheme::None, 24},
    {451, 451, 82, 113, Gif, CardStack, "", "n", Scheme::None, 12},
    {454, 455, 101, 30, Gif, Button, "开通会员", "nh", Scheme::Gold},
    {456, 457, 223, 32, Gif, Button, "立即购买", "nh", Scheme::Orange},
    {458, 459, 55, 31, Gif, Button, "道具", "hn", Scheme::Orange},
    {501, 502, 93, 29, Jpeg, Button, "翡翠任务", "nh", Scheme::Jade},
    {506, 509, 57, 13, Gif, Placeholder},
    {510, 513, 95, 36, Gif, CutoutButton, "plain|podium", "nh", Scheme::Wood},
    {514, 515, 21, 21, Gif, Glyph, "x", "nh"},
    {520, 520, 85, 32, Gif, CutoutButton, "", "n", Scheme::Blue},
    {522, 523, 324, 52, Gif, MatchRow, "", "nh"},
    {524, 525, 211, 77, Gif, Placeholder},
    {526, 526, 128, 101, Gif, Stamp, "已报名", "n", Scheme::Green},
    {527, 528, 113, 33, Gif, Button, "报名", "nh", Scheme::Orange},
    {529, 530, 13, 13, Gif, Glyph, "^", "nh"},
    {531, 531, 13, 13, Gif, Placeholder},
    {532, 533, 13, 13, Gif, Glyph, "v", "nh"},
    {534, 534, 13, 13, Gif, Placeholder},
    {535, 535, 46, 24, Gif, Button, "上页", "n", Scheme::Blue},
    {536, 536, 47, 24, Gif, Button, "上页", "h", Scheme::Blue},
    {537, 537, 46, 24, Gif, Button, "上页", "d", Scheme::Blue},
    {538, 538, 46, 24, Gif, Button, "下页", "n", Scheme::Blue},
    {539, 539, 47, 24, Gif, Button, "下页", "h", Scheme::Blue},
    {540, 540, 46, 24, Gif, Button, "下页", "d", Scheme::Blue},
    {542, 542, 129, 102, Gif, Stamp, "进行中", "n", Scheme::Orange},
    {543, 543, 129, 102, Gif, Stamp, "已结束", "n", Scheme::None},
    {544, 544, 113, 33, Gif, Button, "报名", "d", Scheme::Orange},
    {550, 551, 16, 16, Gif, Placeholder},
    {552, 554, 47, 23, Gif, Button, "刷新", "nhd", Scheme::Blue},
    {560, 561, 93, 29, Gif, Button, "翡翠兑换", "nh", Scheme::Jade},
    {562, 563, 27, 36, Gif, Glyph, ">", "nh"},
    {564, 565, 27, 36, Gif, Glyph, "<", "nh"},
    {567, 571, 47, 43, Gif, Placeholder},
    {576, 576, 47, 43, Gif, Placeholder},
    {577, 577, 47, 43, Jpeg, TableIcon},
    {578, 578, 47, 43, Jpeg, Placeholder},
    {579, 580, 28, 30, Gif, StakeItem, "", "nh"},
    {581, 582, 96, 30, Gif, Button, "奖金排行", "nh", Scheme::Gold},
    {591, 596, 308, 292, Gif, MembershipPanel},
    {640, 643, 43, 17, Gif, Button, "上页|下页", "nh", Scheme::Wood},
    {644, 645, 24, 26, Gif, Button, "买", "nh", Scheme::Orange},
    {646, 647, 24, 26, Gif, Placeholder},
    {648, 649, 19, 19, Gif, Glyph, "+", "nh"},
    {650, 651, 19, 19, Gif, Glyph, "-", "nh"},
    {652, 654, 47, 25, Gif, Button, "确定", "nhd", Scheme::Green},
    {655, 655, 47, 25, Gif, Placeholder},
    {656, 657, 80, 36, Gif, Button, "购买", "nh", Scheme::Orange},
    {658, 659, 71, 30, Gif, Placeholder},
    {660, 660, 21, 22, Gif, Glyph, "smile", "n"},
    {661, 661, 21, 22, Gif, Placeholder},
    {662, 662, 21, 22, Gif, Glyph, "smile", "h"},
    {663, 663, 21, 22, Gif, Placeholder},
    {664, 664, 27, 24, Gif, Glyph, "speech", "n"},
    {665, 665, 27, 24, Gif, Placeholder},
    {666, 666, 27, 24, Gif, Glyph, "speech", "h"},
    {667, 667, 27, 24, Gif, Placeholder},
    {668, 685, 85, 85, AnimatedGif, Emoticon},
    {765, 768, 81, 21, Gif, Placeholder},
    {769, 776, 30, 15, Gif, Placeholder},
    {806, 827, 19, 26, Gif, Placeholder},
    {830, 830, 78, 25, Gif, Placeholder},
    {831, 831, 78, 26, Gif, Placeholder},
    {832, 835, 83, 17, Gif, Placeholder},
    // The stock-phrase tabs: the left one names the list the window opens on.
    {846, 847, 56, 19, Gif, Button, "常用", "nh", Scheme::Tab},
    {848, 849, 56, 19, Gif, Button, "更多", "nh", Scheme::Tab},
    {876, 887, 47, 43, Gif, Placeholder},
    {888, 907, 100, 100, Gif, PrizeItem},
    {910, 925, 38, 31, Gif, Badge},
    {926, 933, 31, 31, Gif, Badge},
    {1018, 1021, 95, 63, Gif, Button, "银行充值|点卡充值", "nh", Scheme::Gold},
    {1024, 1024, 47, 43, Gif, Placeholder},
    {1030, 1031, 101, 30, Gif, Button, "兑换", "nh", Scheme::Jade},
    {1092, 1092, 33, 20, Gif, Button, "上页", "n", Scheme::Blue},
    {1093, 1093, 33, 20, Gif, Placeholder},
    {1094, 1094, 33, 20, Gif, Button, "上页", "h", Scheme::Blue},
    {1095, 1095, 33, 20, Gif, Button, "上页", "d", Scheme::Blue},
    {1096, 1096, 33, 20, Gif, Button, "下页", "n", Scheme::Blue},
    {1097, 1097, 33, 20, Gif, Placeholder},
    {1098, 1098, 33, 20, Gif, Button, "下页", "h", Scheme::Blue},
    {1099, 1099, 33, 20, Gif, Button, "下页", "d", Scheme::Blue},
    {1100, 1102, 150, 45, Gif, Pager, "", "n<>"},
    {1103, 1104, 31, 31, Gif, Glyph, "-", "nh"},
    {1105, 1106, 31, 31, Gif, Glyph, "+", "nh"},
    {1107, 1108, 31, 31, Gif, Glyph, "x", "nh"},
    {1109, 1116, 67, 27, Gif, Placeholder},
    {1117, 1118, 46, 18, Gif, Placeholder},
    {1119, 1120, 18, 18, Gif, Glyph, "x", "nh"},
    {1121, 1128, 67, 27, Gif, Button, "开启|关闭|确定|取消", "nh", Scheme::Blue},
    {1129, 1129, 67, 27, Gif, Button, "蓝底", "n", Scheme::Blue},
    {1130, 1130, 67, 27, Gif, Placeholder},
    {1131, 1131, 67, 27, Gif, Button, "绿底", "n", Scheme::Green},
    {1132, 1132, 67, 27, Gif, Placeholder},
    {801, 801, 38, 530, Png, PrizeDigits},
    {802, 802, 603, 345, Png, PrizeBanner},
    {803, 803, 1400, 1400, Png, JadeFinish},
    {804, 804, 22, 290, Png, JadeDigits},
    {805, 805, 418, 83, Png, JadeFrame},
    // The windows' own pictures, which no caller asks for by a number of the set above.
    {1, 2, 620, 400, Jpeg, MatchPanel, "", "n", Scheme::None, 0, "FORM"},
    {3, 3, 324, 166, Gif, MatchCard, "", "n", Scheme::None, 0, "FORM"},
    {4, 4, 520, 484, Jpeg, StakeInformation, "", "n", Scheme::None, 0, "FORM"},
    {5, 5, 351, 295, Gif, PurchasePanel, "", "n", Scheme::None, 0, "FORM"},
    {6, 6, 717, 293, Jpeg, PrizeRanking, "", "n", Scheme::None, 0, "FORM"},
};

} // namespace

// Appends row by row in the order of kRows, and within a row by ascending id. Nothing is sorted
// afterwards, so the list order is exactly the table order.
QList<PictureSpec> AllPictures() {
    QList<PictureSpec> pictures;
    for (const Row& row : kRows) {
        // split keeps empty parts, so "" becomes one empty label rather than none, and every row
        // has at least one label to index.
        const QStringList labels = QString::fromUtf8(row.labels).split(QLatin1Char('|'));
        const auto looks = static_cast<int>(qstrlen(row.looks));
        for (int id = row.first; id <= row.last; ++id) {
            // The position counts from 0 within this row only. The heads at 242 to 259 start again
            // at 0, even though 240 and 241 are heads too.
            const int index = id - row.first;
            PictureSpec desc;
            desc.id = id;
            // An explicit row type wins. Otherwise Png rows become "APNG" and all others, Jpeg
            // ones included, "GIF".
            desc.type = row.type            ? QString::fromLatin1(row.type)
                        : row.format == Png ? QStringLiteral("APNG")
                                            : QStringLiteral("GIF");
            desc.size = QSize(row.width, row.height);
            desc.format = row.format;
            desc.art = row.art;
            // Integer division groups consecutive ids by label. For 152 to 169 with "nh", id 155
            // has index 3, so it takes label 3 / 2 = 1, 开始, with look 'h'. value() returns an
            // empty string past the end of the list, which is how the unlabelled card and head
            // rows get an empty label at every index.
            desc.label = labels.value(index / looks);
            // The remainder cycles through the looks. For the pager at 1100 to 1102 with "n<>",
            // indices 0, 1 and 2 give 'n', '<' and '>'.
            desc.look = row.looks[index % looks];
            desc.scheme = row.scheme;
            desc.param = row.param;
            // Painters use this position to tell siblings apart; the membership panel, for one,
            // turns it into a level.
            desc.index = index;
            pictures.append(desc);
        }
    }
    return pictures;
}

} // namespace corvana::resgen
