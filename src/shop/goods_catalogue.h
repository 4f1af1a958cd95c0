#pragma once

#include "state/goods_state.h"

#include <QString>
#include <QtGlobal>

namespace corvana {

// The picture folder (GameDir/res/, created when missing), the catalogue path
// (GameDir/site<SiteNo>/iteminfo.xml) and an empty download queue. A picture folder that
// cannot be created throws HandlerFault.
void InitGoodsPic(GoodsState& goods, const QString& gameDir, qint16 siteNo);

// Reads the site's catalogue into goods: the qualities, the goods with this site's price, the
// pictures already in the picture folder, and a download job for each one missing. False,
// with no goods, when the file is missing, is not XML or names no http(s) picture address: the
// program cannot go on. A catalogue element that is present but malformed throws HandlerFault.
bool GetAllGoods(GoodsState& goods, qint16 siteNo);

} // namespace corvana
