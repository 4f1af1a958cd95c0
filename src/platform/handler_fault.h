#pragma once

#include <stdexcept>

namespace corvana {

// A handler met input it cannot use: a packet read past its end, an index from the server
// outside its table, a number that does not fit. Thrown by the checked accessors; the message
// dispatcher catches it, keeps what the handler already did and goes on with the next message.
class HandlerFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace corvana
