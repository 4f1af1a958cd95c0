#pragma once

#include <QImage>
#include <QString>
#include <QtGlobal>
#include <vector>

namespace corvana {

// One entry of the goods catalogue, as the site's catalogue file gives it.
struct GoodsEntry {
    qint32 PId = 0;    // the id the server names the goods by
    QString na;        // name
    QString des;       // description
    QString Sid;       // picture file name without its extension
    qint32 PPrice = 0; // price of one piece on this site
    QString un;        // unit word written after a count
    QString Ext;       // picture file extension
    qint16 qlt = 0;
    qint16 exchange = 0; // non-zero: can be exchanged on the exchange page
    QImage Pic;
    bool HasPic = false;
};

struct GoodsQuality {
    qint32 Id = 0;
    qint32 Color = 0;
    QString Des;
};

// A goods picture missing from the picture folder, to be downloaded.
struct GoodsPicJob {
    qint32 PId = 0;
    QString Url;
    QString Sid;
    QString Ext;
    qint16 Status = 0; // 0 pending, -1 finished
    qint16 Index = 0;  // catalogue index of the goods
};

// One kind of goods the player owns; CatIndex is its catalogue index, 0 when the catalogue does
// not know the id.
struct OwnedGoods {
    qint32 Id = 0;
    qint32 Count = 0;
    qint16 CatIndex = 0;
};

// The catalogue, read once at start-up, and its picture downloads; what the player owns.
struct GoodsState {
    // Entry 0 is an empty record: a catalogue index of 0 means "no such goods".
    std::vector<GoodsEntry> GoodsInfo{1};
    std::vector<GoodsQuality> GoodsQualities{1};
    // Jobs in catalogue order; GoodsPicCount 0 means there is no work.
    std::vector<GoodsPicJob> GoodsPicQueue;
    qint16 GoodsPicCount = 0;
    GoodsPicJob CurGoodsPic;
    qint16 CurGoodsPicIdx = 0;
    // 0 idle, -1 a transfer runs, above 0 the id of the goods whose picture was just stored.
    qint32 GoodsPicState = 0;
    QString GoodsPicDir;
    QString GoodsXmlPath;
    QString GoodsResUrl;

    std::vector<OwnedGoods> MyGoods;       // empty until the goods list arrives
    std::vector<OwnedGoods> MyGoodsStacks; // MyGoods cut into stacks for the goods window

    qint16 GoodsNum() const { return static_cast<qint16>(GoodsInfo.size() - 1); }
};

} // namespace corvana
