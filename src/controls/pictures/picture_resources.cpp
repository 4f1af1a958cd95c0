#include "picture_resources.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

// The generated pictures are a static library's resource; registering them by hand keeps the
// linker from dropping them.
static void RegisterEmbeddedPictures() {
    Q_INIT_RESOURCE(corvana_pictures);
}

namespace corvana {
namespace {

QString ResourcePath(quint16 id, QStringView resType) {
    static const bool registered = (RegisterEmbeddedPictures(), true);
    Q_UNUSED(registered);
    return QStringLiteral(":/corvana/%1/%2").arg(resType.toString().toUpper()).arg(id);
}

} // namespace

QByteArray ReadResourceBytes(quint16 id, QStringView resType) {
    QFile resource(ResourcePath(id, resType));
    if (!resource.open(QIODevice::ReadOnly))
        return {};
    return resource.readAll();
}

namespace {

// Runs read on a reader of the resource's bytes; a missing resource gives Result's empty value.
template <typename Result, typename Read>
Result ReadResourcePicture(quint16 id, QStringView resType, Read read) {
    QByteArray bytes = ReadResourceBytes(id, resType);
    if (bytes.isEmpty())
        return {};
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    return read(reader);
}

} // namespace

QPixmap GetResPicture(quint16 id, QStringView resType) {
    return ReadResourcePicture<QPixmap>(
        id, resType, [](QImageReader& reader) { return QPixmap::fromImage(reader.read()); });
}

QSize ResPictureSize(quint16 id, QStringView resType) {
    const QSize size =
        ReadResourcePicture<QSize>(id, resType, [](QImageReader& reader) { return reader.size(); });
    return size.isValid() ? size : QSize();
}

std::optional<quint16> PictureIdFromEntry(const QString& entry) {
    bool ok = false;
    const uint value = entry.trimmed().toUInt(&ok);
    if (!ok || value > 0xFFFF)
        return std::nullopt;
    return static_cast<quint16>(value);
}

} // namespace corvana
