#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace corvana {

// Where the goods pictures and the catalogue of a site live inside the lobby's game folder.
struct GoodsPaths {
    QString GoodsPicDir;  // GameDir/res/, created when missing
    QString GoodsXmlPath; // GameDir/site<SiteNo>/iteminfo.xml
};

GoodsPaths InitGoodsPic(const QString& gameDir, qint16 siteNo);

// Start-up's check of the catalogue: the file exists, parses, and names the base address of
// the goods pictures (the download element's res, blanks trimmed, not empty). Returns that
// address, or nothing when the catalogue is unusable and the program cannot go on.
std::optional<QString> GetAllGoods(const GoodsPaths& paths);

} // namespace corvana
