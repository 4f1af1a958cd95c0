/*
 * Queues the tournament's outgoing requests: sign-up, ranking and server-time packets, the last
 * also stamping the request time from the monotonic clock.
 */
#include "tournament/match_requests.h"

#include "platform/clock.h"
#include "protocol/match_config_messages.h"
#include "protocol/send_msg.h"

namespace corvana {

void SignUpMatch(NetState& net, qint32 CId) {
    SendMatchCmd(net, BuildMatchSignUpPacket(CId));
}

void RequestSortList(NetState& net, qint32 CId) {
    SendMatchCmd(net, BuildMatchRankRequestPacket(CId));
}

void RequestServerTime(NetState& net, const MonotonicClock& clock, qint64& ServerTimeReqTick) {
    SendMatchCmd(net, BuildServerTimeRequestPacket());
    ServerTimeReqTick = StampOf(clock);
}

} // namespace corvana
