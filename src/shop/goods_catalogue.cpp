/*
 * Reads the site's goods catalogue XML into GoodsState and prepares the goods pictures.
 * InitGoodsPic must run first: it sets the picture folder and the catalogue path. GetAllGoods then
 * reads the file under a byte cap, parses it within kCatalogueBounds, and takes the picture base
 * address, then the quality table and the item list. Both tables are indexed from 1, with slot 0
 * left as a default entry. For each item, FindPicture either loads the stored GIF or appends a
 * download job, keeping GoodsPicCount equal to the queue length for the picture pump.
 */
#include "goods_catalogue.h"

#include "platform/capped_file.h"
#include "platform/handler_fault.h"
#include "platform/web_url.h"
#include "shop/catalogue_numbers.h"
#include "shop/goods_pic_queue.h"
#include "shop/goods_picture.h"
#include "shop/goods_picture_name.h"

#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QUrl>
#include <string>

namespace corvana {
namespace {

// Every item gets this extension, whatever its element holds.
const QString kPictureExt = QStringLiteral(".gif");

QString Attribute(const QDomElement& element, const QString& name) {
    // A missing attribute throws rather than giving an empty text, so one malformed element ends
    // the whole read. An attribute that is present but empty passes.
    if (!element.hasAttribute(name))
        throw HandlerFault("goods catalogue: " + element.tagName().toStdString() + " lacks " +
                           name.toStdString());
    return element.attribute(name);
}

QDomElement Child(const QDomElement& parent, const QString& name) {
    // Gives a null element when there is none; callers test isNull.
    return parent.firstChildElement(name);
}

std::vector<GoodsQuality> ReadQualities(const QDomElement& quality) {
    const qint16 n = CatalogueCount(Attribute(quality, QStringLiteral("n")), "quality n");
    const QHash<QString, QDomElement> children = ChildElementsByName(quality);
    // The table has n + 1 slots so it can be indexed by k from 1. An absent q<k> leaves its slot
    // default-built: with n = 3 and only q1 and q3 present, slot 2 stays default.
    std::vector<GoodsQuality> qualities(static_cast<size_t>(n) + 1);
    for (int k = 1; k <= n; ++k) {
        const QDomElement q = children.value(QStringLiteral("q%1").arg(k));
        if (q.isNull())
            continue;
        qualities[static_cast<size_t>(k)] = {
            .Id = CatalogueNumber32(Attribute(q, QStringLiteral("id")), "quality id"),
            .Color = CatalogueNumber32(Attribute(q, QStringLiteral("color")), "color"),
            .Des = Attribute(q, QStringLiteral("des"))};
    }
    return qualities;
}

// Loads the entry's picture from the picture folder, or queues its download when the file is
// missing. A picture id that is not a plain name has no picture and no download.
void FindPicture(GoodsState& goods, GoodsEntry& entry, qint16 index) {
    // Checked before the id is joined into a path or a web address, so an id such as "../x" gets
    // neither a file nor a download.
    if (!IsGoodsPictureName(entry.Sid))
        return;
    const QString path = goods.GoodsPicDir + entry.Sid + entry.Ext;
    if (QFileInfo::exists(path)) {
        entry.Pic = LoadGoodsPictureFile(path);
        // A file that exists but does not decode throws instead of queuing a new download.
        if (entry.Pic.isNull())
            throw HandlerFault("goods catalogue: a goods picture is not readable");
        entry.HasPic = true;
        return;
    }
    // Index is the entry's slot in GoodsInfo, counted from 1. Status 0 marks the job as pending
    // for NextGoodsPic.
    goods.GoodsPicQueue.push_back({.PId = entry.PId,
                                   .Url = GoodsPictureUrl(goods.GoodsResUrl, entry.Sid, entry.Ext),
                                   .Sid = entry.Sid,
                                   .Ext = entry.Ext,
                                   .Status = 0,
                                   .Index = index});
    // Kept equal to the queue length; the pump switches its timer off when this is 0.
    goods.GoodsPicCount = static_cast<qint16>(goods.GoodsPicQueue.size());
}

GoodsEntry ReadItem(const QDomElement& item, const QString& priceName) {
    GoodsEntry entry;
    entry.PId = CatalogueNumber32(Attribute(item, QStringLiteral("id")), "id");
    entry.na = Attribute(item, QStringLiteral("na"));
    entry.des = Attribute(item, QStringLiteral("des"));
    entry.un = Attribute(item, QStringLiteral("un"));
    entry.Sid = Attribute(item, QStringLiteral("sid1"));
    entry.Ext = kPictureExt;
    entry.qlt = CatalogueQuality(Attribute(item, QStringLiteral("qlt")));
    entry.exchange = CatalogueNumber16(Attribute(item, QStringLiteral("exchange")), "exchange");
    // The price attribute is chosen per site: site 4 reads price4 and ignores the other sites'
    // prices.
    entry.PPrice = CatalogueNumber32(Attribute(item, priceName), "price");
    return entry;
}

void ReadItems(GoodsState& goods, const QDomElement& items, qint16 siteNo) {
    const qint16 n = CatalogueCount(Attribute(items, QStringLiteral("n")), "item n");
    const QString priceName = QStringLiteral("price%1").arg(siteNo);
    const QHash<QString, QDomElement> children = ChildElementsByName(items);
    // Resizing keeps slot 0, the default entry set by GetAllGoods; the items fill slots 1 to n.
    goods.GoodsInfo.resize(static_cast<size_t>(n) + 1);
    for (int k = 1; k <= n; ++k) {
        const QDomElement item = children.value(QStringLiteral("i%1").arg(k));
        // Unlike a missing quality, a missing item throws, so every slot from 1 to n holds a read
        // item.
        if (item.isNull())
            throw HandlerFault("goods catalogue: an item within n is missing");
        GoodsEntry& entry = goods.GoodsInfo[static_cast<size_t>(k)];
        entry = ReadItem(item, priceName);
        // Called after the slot is filled, so the entry already holds its id and picture name when
        // its job is queued.
        FindPicture(goods, entry, static_cast<qint16>(k));
    }
}

// The picture address of the catalogue, or an empty text when it names none usable.
QString PictureAddress(const QDomElement& root) {
    const QDomElement download = Child(root, QStringLiteral("download"));
    if (download.isNull())
        return {};
    // Trimmed before the check. An address that is not a web address counts as none, which
    // GetAllGoods turns into false.
    const QString res = Attribute(download, QStringLiteral("res")).trimmed();
    return IsWebUrl(QUrl(res)) ? res : QString();
}

} // namespace

void InitGoodsPic(GoodsState& goods, const QString& gameDir, qint16 siteNo) {
    // mkpath also succeeds when the folder already exists.
    goods.GoodsPicDir = gameDir + QStringLiteral("/res/");
    if (!QDir().mkpath(goods.GoodsPicDir))
        throw HandlerFault("the goods picture folder cannot be created");
    goods.GoodsXmlPath = gameDir + QStringLiteral("/site%1/iteminfo.xml").arg(siteNo);
    // Drops any jobs left from an earlier read.
    EmptyGoodsPicQueue(goods);
}

bool GetAllGoods(GoodsState& goods, qint16 siteNo) {
    // Reset to the single default slot first, so every false return below leaves no goods.
    goods.GoodsInfo.assign(1, GoodsEntry{});
    const CappedFile file = ReadCappedFile(goods.GoodsXmlPath, kMaxCatalogueBytes);
    if (!file.Read())
        return false;
    // Qt decodes by the XML declaration, so catalogues in gb2312 read as well as UTF-8 ones.
    const std::optional<QDomDocument> document = ReadBoundedXml(file.bytes, kCatalogueBounds);
    if (!document)
        return false;
    const QDomElement root = document->documentElement();
    // Read before the tables, so a catalogue without a usable address fails before any goods or
    // jobs are added.
    goods.GoodsResUrl = PictureAddress(root);
    if (goods.GoodsResUrl.isEmpty())
        return false;
    const QDomElement quality = Child(root, QStringLiteral("quality"));
    // Both sections are optional. A missing quality section leaves GoodsQualities as it was, and a
    // missing item section leaves only the default slot.
    if (!quality.isNull())
        goods.GoodsQualities = ReadQualities(quality);
    const QDomElement items = Child(root, QStringLiteral("item"));
    if (!items.isNull())
        ReadItems(goods, items, siteNo);
    return true;
}

} // namespace corvana
