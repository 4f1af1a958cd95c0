#pragma once

#include "platform/ini_file.h"
#include "protocol/message_catalogue.h"
#include "protocol/packet_rings.h"
#include "shop/goods_requests.h"
#include "shop/user_chip.h"
#include "support/table_fixture.h"

#include <gtest/gtest.h>

namespace corvana::test {

// What the client has queued: (kind, goods id, count) of a purchase message.
struct Purchase {
    quint8 kind;
    qint32 goodsId;
    qint32 count;
    bool operator==(const Purchase&) const = default;
};

inline void PrintTo(const Purchase& p, std::ostream* os) {
    *os << "(kind " << int{p.kind} << ", goods " << p.goodsId << ", count " << p.count << ")";
}

// The assembled client's table with a user name, its saved-stakes file in the fixture's folder
// and the purchase panel's opening from the stake box counted.
struct StakeTable : TableFixture {
    StakeTable() : TableFixture(kLargeTableScreen) {
        state.seats[0].UserName = kUser;
        app.stakeBox.Steps().openPurchaseFromStake = [this] { ++purchaseOpened; };
    }

    // The purchase messages queued since the last call; other messages are passed over.
    std::vector<Purchase> Purchases() {
        std::vector<Purchase> sent;
        while (HeldBytes(state.net.sendRing) >= kPacketSize) {
            const GamePacket packet = TakePacket(state.net.sendRing);
            if (packet[kTypeByte] == MSG_BUY_GOODS)
                sent.push_back({packet[16], ReadI32Le(packet, 17), ReadI32Le(packet, 21)});
        }
        return sent;
    }

    // The saved-stakes file with "num" and the entries (user name, stake) in order.
    void WriteStakes(const QString& num, const QList<std::pair<QString, QString>>& entries) {
        QFile::remove(StakeFile());
        QList<classIniFile::IniEntry> keys{{QStringLiteral("num"), num}};
        for (int i = 0; i < entries.size(); ++i) {
            keys.append({QStringLiteral("username%1").arg(i + 1), entries[i].first});
            keys.append({QStringLiteral("chip%1").arg(i + 1), entries[i].second});
        }
        StakeIni().WriteIniKeys(QStringLiteral("user"), keys);
    }

    QString StakeKey(const QString& key) const {
        return StakeIni().GetIniKey(QStringLiteral("user"), key);
    }

    const QString& StakeFile() const { return state.shop.UserStakeFile; }

    classIniFile StakeIni() const { return classIniFile(StakeFile(), kMaxStakeFileBytes); }

    // Owned cigarettes, 0 for none in the list; the box's rule reads them at its next run.
    void SetOwned(qint32 count) {
        state.goods.MyGoods.clear();
        if (count > 0)
            state.goods.MyGoods = {{7, 100}, {kCigarettes, count}};
    }

    // The own room and the room table, the limit looked up again at the next use.
    void SetRoom(double roomValue, std::vector<RoomChip> rows) {
        state.seating.Detail[0].RoomValue = roomValue;
        state.match.RoomChipTab = std::move(rows);
        state.prize.RoomChipMax = 0;
    }

    QString Box() const { return form.Txt_chip.text(); }

    inline static const QString kUser = QStringLiteral("东风ab");
    int purchaseOpened = 0;
};

} // namespace corvana::test
