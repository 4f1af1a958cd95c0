#pragma once

#include "controls/pictures/picture_resources.h"

#include <QByteArray>

namespace corvana {

// The animated emoticons, numbered 1 to 18; emoticon n is the embedded "GIF" picture 667 + n.
inline constexpr int kFirstEmoticon = 1;
inline constexpr int kLastEmoticon = 18;

inline constexpr bool IsEmoticonNumber(int number) {
    return number >= kFirstEmoticon && number <= kLastEmoticon;
}

// The GIF file of emoticon number (1 to 18); empty when it cannot be read.
inline QByteArray EmoticonPicture(int number) {
    constexpr int kPictureBase = 667;
    return ReadResourceBytes(static_cast<quint16>(kPictureBase + number), u"GIF");
}

} // namespace corvana
