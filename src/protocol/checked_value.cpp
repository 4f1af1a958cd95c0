/*
 * Reads signed little-endian fields and wraps each one in a CheckedValue. A negative value is kept
 * as a refusal with the caller's reason, so the fault is raised only when a handler calls Get().
 */
#include "checked_value.h"

namespace corvana {

CheckedValue<qint32> ReadNonNegativeI32Le(const GamePacket& Msg, int at, const char* why) {
    const qint32 value = ReadI32Le(Msg, at);
    return value < 0 ? CheckedValue<qint32>::Refused(value, why)
                     : CheckedValue<qint32>::Valid(value);
}

CheckedValue<qint16> ReadNonNegativeI16Le(const GamePacket& Msg, int at, const char* why) {
    // The 16 bits are read unsigned, so this cast turns a high byte of 0x80 or more negative; for
    // example, bytes FF FF become -1.
    const auto value = static_cast<qint16>(ReadU16Le(Msg, at));
    return value < 0 ? CheckedValue<qint16>::Refused(value, why)
                     : CheckedValue<qint16>::Valid(value);
}

} // namespace corvana
