#include "checked_value.h"

namespace corvana {

CheckedValue<qint32> ReadNonNegativeI32Le(const GamePacket& Msg, int at, const char* why) {
    const qint32 value = ReadI32Le(Msg, at);
    return value < 0 ? CheckedValue<qint32>::Refused(value, why)
                     : CheckedValue<qint32>::Valid(value);
}

} // namespace corvana
