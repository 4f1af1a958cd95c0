// Start-up's check of the goods catalogue file of a site.
#include "shop/goods_catalogue.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace corvana {
namespace {

TEST(GoodsPaths, LieInTheGameFolderAndCreateThePictureFolder) {
    QTemporaryDir dir;
    const GoodsPaths paths = InitGoodsPic(dir.path(), 12);
    EXPECT_EQ(paths.GoodsXmlPath, dir.path() + QStringLiteral("/site12/iteminfo.xml"));
    EXPECT_EQ(paths.GoodsPicDir, dir.path() + QStringLiteral("/res/"));
    EXPECT_TRUE(QDir(paths.GoodsPicDir).exists());
}

struct CatalogueCase {
    const char* label;
    const char* content; // nullptr: no file
    const char* address; // nullptr: refused
};

class GoodsCatalogue : public testing::TestWithParam<CatalogueCase> {};

TEST_P(GoodsCatalogue, IsUsableOnlyWithAPictureAddress) {
    const CatalogueCase& c = GetParam();
    QTemporaryDir dir;
    const GoodsPaths paths = InitGoodsPic(dir.path(), 3);
    if (c.content) {
        ASSERT_TRUE(QDir().mkpath(dir.path() + QStringLiteral("/site3")));
        QFile file(paths.GoodsXmlPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.content);
    }
    const std::optional<QString> address = GetAllGoods(paths);
    if (c.address)
        EXPECT_EQ(address, QString::fromUtf8(c.address));
    else
        EXPECT_EQ(address, std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Files, GoodsCatalogue,
    testing::Values(
        CatalogueCase{"Missing", nullptr, nullptr}, CatalogueCase{"NotXml", "goods: none", nullptr},
        CatalogueCase{"Empty", "", nullptr},
        CatalogueCase{"NoDownload", "<items><item n=\"0\"/></items>", nullptr},
        CatalogueCase{"BlankAddress", "<items><download res=\"   \"/></items>", nullptr},
        CatalogueCase{"AddressOnly", "<x><download res=\" http://pics.example/g/ \"/></x>",
                      "http://pics.example/g/"},
        CatalogueCase{"WithItems",
                      "<?xml version=\"1.0\"?><root><download res=\"http://p/\"/>"
                      "<item n=\"1\"><i1 id=\"3\" na=\"x\" price3=\"5\"/></item></root>",
                      "http://p/"}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
} // namespace corvana
