/*
 * Decodes the two rank messages into four checked 32-bit fields, and narrows a place to the 16
 * bits it is stored in, throwing when it would not fit.
 */
#include "protocol/match_result_messages.h"

#include <limits>

namespace corvana {

MatchRankMessage DecodeMatchRankMessage(const GamePacket& Msg) {
    return {ReadNonNegativeI32Le(Msg, 16, "run id above 2147483647"),
            ReadNonNegativeI32Le(Msg, 20, "start time above 2147483647"),
            ReadNonNegativeI32Le(Msg, 24, "place above 2147483647"),
            ReadNonNegativeI32Le(Msg, 28, "score above 2147483647")};
}

qint16 PlaceToStore(qint32 place) {
    // For example, 40000 throws, while 32767 passes and is cast unchanged.
    if (place > std::numeric_limits<qint16>::max())
        throw HandlerFault("place above 32767");
    return static_cast<qint16>(place);
}

} // namespace corvana
