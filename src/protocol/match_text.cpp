/*
 * Finds where a tournament text ends by stepping over two-byte GBK characters, then hands the
 * bytes before that point to ReadGbkText.
 */
#include "protocol/match_text.h"

#include "protocol/packet_text.h"

namespace corvana {

QString ReadMatchText(const GamePacket& Msg, int first, int last, int* end) {
    int at = first;
    while (at <= last && Msg[static_cast<size_t>(at)] != 0)
        at += Msg[static_cast<size_t>(at)] >= 0x80 ? 2 : 1;
    if (end)
        *end = at;
    return at == first ? QString() : ReadGbkText(Msg, first, at - 1);
}

} // namespace corvana
