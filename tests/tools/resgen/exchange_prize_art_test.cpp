// The prize-exchange pictures against the catalogue the client shows them with.
#include "exchange_prize_art.h"
#include "shop/exchange_catalog.h"

#include <gtest/gtest.h>

namespace corvana::resgen {
namespace {

// A picture must not name another prize than its entry: every character of its caption is one
// of the entry's name, price or further line.
TEST(ExchangePrizeArt, EachPictureNamesThePrizeOfItsEntry) {
    const auto entries = ExchangeCatalogEntries();
    for (int k = 0; k < kExchangePrizes; ++k) {
        const ExchangePrize& entry = entries[static_cast<size_t>(k)];
        ASSERT_EQ(entry.picture, 888 + k);
        const QString texts = entry.texts.join(QString());
        const QString caption = PrizeItemCaption(k);
        ASSERT_FALSE(caption.isEmpty()) << k;
        for (const QChar letter : caption)
            EXPECT_TRUE(texts.contains(letter))
                << "picture " << entry.picture << " says " << caption.toStdString() << " of "
                << entry.texts.join(u' ').toStdString();
    }
}

} // namespace
} // namespace corvana::resgen
