#pragma once

#include "platform/handler_fault.h"
#include "protocol/game_packet.h"

#include <QtGlobal>

namespace corvana {

// A value from the server that holds only when it passed its check. Decoding keeps the verdict
// instead of throwing, and Get() throws the HandlerFault where the handler takes the value, so
// whatever the handler did before that stays done.
template <typename T> class CheckedValue {
public:
    CheckedValue() = default;
    static CheckedValue Valid(T value) { return CheckedValue(value, nullptr); }
    static CheckedValue Refused(T raw, const char* why) { return CheckedValue(raw, why); }

    T Get() const {
        if (why_)
            throw HandlerFault(why_);
        return value_;
    }
    bool IsValid() const { return why_ == nullptr; }
    // The bytes as they came, whatever the verdict; for checks and messages only.
    T Raw() const { return value_; }

private:
    CheckedValue(T value, const char* why) : value_(value), why_(why) {}

    T value_{};
    const char* why_ = nullptr;
};

// A little-endian signed 32-bit field whose top byte the server must keep below 128: the client
// reads it as a count or an identity that cannot be negative.
CheckedValue<qint32> ReadNonNegativeI32Le(const GamePacket& Msg, int at, const char* why);
// The same for a little-endian signed 16-bit field (a count or a stake the client keeps in 16
// bits): its high byte must stay below 128.
CheckedValue<qint16> ReadNonNegativeI16Le(const GamePacket& Msg, int at, const char* why);

} // namespace corvana
