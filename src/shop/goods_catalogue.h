#pragma once

#include "platform/bounded_xml.h"
#include "state/goods_state.h"

#include <QString>
#include <QtGlobal>

namespace corvana {

// The picture folder (GameDir/res/, created when missing), the catalogue path
// (GameDir/site<SiteNo>/iteminfo.xml) and an empty download queue. A picture folder that
// cannot be created throws HandlerFault.
void InitGoodsPic(GoodsState& goods, const QString& gameDir, qint16 siteNo);

// The largest catalogue read; real ones hold some dozens of goods in a few KiB each.
inline constexpr qint64 kMaxCatalogueBytes = 1 << 20;

// What the catalogue's XML may hold: its picture address, the qualities and the goods, each
// with a price for every site, and descriptions of a few lines.
inline constexpr XmlBounds kCatalogueBounds{
    .depth = 8, .nodes = 4096, .attributes = 128, .textSize = 8192};

// Reads the site's catalogue into goods: the qualities, the goods with this site's price, the
// pictures already in the picture folder, and a download job for each one missing. False,
// with no goods, when the file is missing, over kMaxCatalogueBytes, no XML within the bounds
// or names no http(s) picture address: the program cannot go on. A catalogue element that is
// present but malformed throws HandlerFault.
bool GetAllGoods(GoodsState& goods, qint16 siteNo);

} // namespace corvana
