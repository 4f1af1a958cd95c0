#pragma once

#include <stdexcept>

namespace corvana {

// A handler met input it cannot use: a packet read past its end, an index from the server
// outside its table, a control-array element that is not loaded, a number that does not fit.
// Thrown by the checked accessors; the fault trap catches it, keeps what the handler already
// did and goes on with the next event.
class HandlerFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace corvana
