#include "goods_catalogue.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>

namespace corvana {

GoodsPaths InitGoodsPic(const QString& gameDir, qint16 siteNo) {
    GoodsPaths paths;
    paths.GoodsPicDir = gameDir + QStringLiteral("/res/");
    QDir().mkpath(paths.GoodsPicDir);
    paths.GoodsXmlPath =
        gameDir + QStringLiteral("/site%1/iteminfo.xml").arg(static_cast<int>(siteNo));
    return paths;
}

std::optional<QString> GetAllGoods(const GoodsPaths& paths) {
    QFile file(paths.GoodsXmlPath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QDomDocument document;
    if (!document.setContent(&file))
        return std::nullopt;
    const QDomElement root = document.documentElement();
    if (root.isNull())
        return std::nullopt;
    const QString res = root.firstChildElement(QStringLiteral("download"))
                            .attribute(QStringLiteral("res"))
                            .trimmed();
    if (res.isEmpty())
        return std::nullopt;
    return res;
}

} // namespace corvana
