#pragma once

#include <QString>
#include <QtGlobal>

namespace corvana {

struct ClientState;

// Entries of the saved-stakes file looked at, at most: a damaged count cannot stall the client.
inline constexpr int kMaxStakeEntries = 2000;

// The saved per-game stake of userName in the saved-stakes file ("user" section: "num", then
// "username<i>" and "chip<i>" for i = 1..num; the first entry with exactly that name wins).
// 1 when the file, the entry or a usable stake is missing; a stake above 32767 is unusable.
qint16 GetUserChip(const QString& stakeFile, const QString& userName);

// Puts the saved stake, limited by the owned stake goods, into the stake box (0 when none
// are owned, 1 when the saved stake is more than is owned) and declares it to the server when
// it is above 0 and changed, or always when force is set.
void ApplyUserChip(ClientState& state, bool force);

// Declares the stake again, unless the goods messages have just applied it (that once).
void ResendStake(ClientState& state);

// After each settlement message: sends the order placed during the hand and declares the stake
// again, unless the goods messages have just applied it.
void SendSettlementOrders(ClientState& state);

} // namespace corvana
