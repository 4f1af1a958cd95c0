// Draws every embedded picture into a folder, with the resource list that embeds them.
#include "picture_painter.h"
#include "picture_table.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>

namespace {

// QSaveFile replaces the target only when open, the full write and commit all succeed; any failing
// step returns false.
bool Write(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// Jpeg and Png get their own extensions; any other format is written as gif.
QString Extension(corvana::resgen::PictureFormat format) {
    using enum corvana::resgen::PictureFormat;
    return format == Jpeg  ? QStringLiteral("jpg")
           : format == Png ? QStringLiteral("png")
                           : QStringLiteral("gif");
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: resgen <output folder> <resource list name>\n");
        return 2;
    }
    // Stops with exit code 1, before any picture is drawn, when the named CJK font family is not
    // installed.
    if (!QFontDatabase::families().contains(QStringLiteral("WenQuanYi Micro Hei"))) {
        std::fprintf(stderr, "resgen: the CJK font WenQuanYi Micro Hei is not installed\n");
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString listName = QString::fromLocal8Bit(argv[2]);
    QByteArray qrc = "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/corvana\">\n";
    for (const corvana::resgen::PictureSpec& desc : corvana::resgen::AllPictures()) {
        const QByteArray bytes = corvana::resgen::EncodePicture(desc);
        const QString file =
            QStringLiteral("%1/%2.%3").arg(desc.type).arg(desc.id).arg(Extension(desc.format));
        // The first picture that fails to encode, or whose folder or file cannot be written, ends
        // the run with code 1 and no resource list.
        if (bytes.isEmpty() || !out.mkpath(desc.type) || !Write(out.filePath(file), bytes)) {
            std::fprintf(stderr, "resgen: could not make picture %s %d\n", qPrintable(desc.type),
                         desc.id);
            return 1;
        }
        // The alias drops the extension: type T, id 12 in Png gives alias T/12 for file T/12.png.
        qrc += QStringLiteral("  <file alias=\"%1/%2\">%3</file>\n")
                   .arg(desc.type)
                   .arg(desc.id)
                   .arg(file)
                   .toUtf8();
    }
    qrc += "</qresource>\n</RCC>\n";
    // The list is written last, so it names only pictures already on disk.
    return Write(out.filePath(listName), qrc) ? 0 : 1;
}
