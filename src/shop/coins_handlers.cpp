/*
 * Applies coin change messages to the own seat or to the other seat with the matching uid,
 * updating the stored count and that seat's caption.
 */
#include "shop/coins_handlers.h"

#include "platform/run_if.h"
#include "protocol/coins_messages.h"
#include "state/client_state.h"
#include "table/main_form.h"

namespace corvana {
namespace {

constexpr int kOwnSeat = 0;
constexpr int kLastSeat = 3;

void ChangeCoins(ClientState& state, MainForm& form, int seat, const CoinChange& change) {
    quint64& coins = state.seating.Detail[static_cast<size_t>(seat)].Coins;
    coins = ApplyCoinChange(coins, change);
    // The caption is the new count followed by "金币".
    form.Cash[seat].setCaption(QString::number(coins) + QStringLiteral("金币"));
}

} // namespace

void MyCoins(ClientState& state, MainForm& form, const SysLineStep& addSysMsg,
             const GamePacket& Msg) {
    const MyCoinsMessage message = DecodeMyCoinsMessage(Msg);
    ChangeCoins(state, form, kOwnSeat, message.Change);
    QString line = message.Text;
    // The amount is the raw value sent in the change, not the new total.
    line.replace(QStringLiteral("%d"), QString::number(message.Change.Amount), Qt::CaseInsensitive);
    RunIf(addSysMsg, line);
}

void PlayerCoins(ClientState& state, MainForm& form, const GamePacket& Msg) {
    const PlayerCoinsMessage message = DecodePlayerCoinsMessage(Msg);
    for (int seat = kOwnSeat + 1; seat <= kLastSeat; ++seat) {
        // Seats 1 to 3 are searched in order; with no match the message changes nothing.
        if (state.seating.Detail[static_cast<size_t>(seat)].uid == message.uid) {
            ChangeCoins(state, form, seat, message.Change);
            return;
        }
    }
}

} // namespace corvana
