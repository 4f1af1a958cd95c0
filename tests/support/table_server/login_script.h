#pragma once

#include "support/table_server/table_script.h"

namespace corvana::test {

// What a table server does for a client that comes to sit down: wait for its login and accept
// it with a login reply (turn seconds and sequence bytes of the server's choosing).
TableScript LoginScript();

} // namespace corvana::test
