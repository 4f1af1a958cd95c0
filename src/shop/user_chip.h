#pragma once

#include <QString>
#include <QtGlobal>

namespace corvana {

struct ClientState;
class MainForm;

// Entries of the saved-stakes file looked at, at most: a damaged count cannot stall the client,
// and a file that holds this many takes no new user.
inline constexpr int kMaxStakeEntries = 2000;
// The saved-stakes file is read whole up to this size. A full file of names of the login's 16
// bytes takes under 100 KiB; a larger file reads as missing and is left as it is.
inline constexpr qint64 kMaxStakeFileBytes = 256 * 1024;

// The saved per-game stake of userName in the saved-stakes file ("user" section: "num", then
// "username<i>" and "chip<i>" for i = 1..num; the first entry with that name wins, names
// compared without surrounding blanks, as the file gives them back). 1 when the file, the entry
// or a usable stake is missing; a stake above 32767 is unusable.
qint16 GetUserChip(const QString& stakeFile, const QString& userName);

// Saves the stake of userName: into its entry when it has one, else as a new last entry. A name
// with a line break is never written (the file could not give it back), nor a new entry into a
// full file.
void SaveUserChip(const QString& stakeFile, const QString& userName, qint64 stake);

// Puts the saved stake, limited by the owned stake goods, into the stake box (0 when none are
// owned, 1 when the saved stake is more than is owned), where the box's rule may lower it further,
// and declares the box's stake to the server when it is above 0 and changed, or always when force
// is set.
void ApplyUserChip(MainForm& form, ClientState& state, bool force);

// Declares the stake again, unless the goods messages have just applied it (that once).
void ResendStake(MainForm& form, ClientState& state);

// After each settlement message: sends the order placed during the hand, enables the stake's
// confirm button again and declares the stake again, unless the goods messages have just
// applied it.
void SendSettlementOrders(MainForm& form, ClientState& state);

} // namespace corvana
