/*
 * Works out the program folder, the shared folder beside it and the folder for written files,
 * which dataFile joins names onto.
 */
#include "app_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace corvana {

QString AppPaths::dataFile(const QString& name) const {
    return QDir(dataDir).filePath(name);
}

AppPaths AppPaths::Under(const QString& programDir, const QString& dataDir) {
    const QDir program(programDir);
    // From "/opt/app/bin", the common folder is "/opt/app/common".
    return AppPaths{programDir, QDir::cleanPath(program.filePath(QStringLiteral("../common"))),
                    dataDir};
}

AppPaths AppPaths::Detect() {
    const QString programDir = QCoreApplication::applicationDirPath();
    if (QFileInfo(programDir).isWritable())
        return Under(programDir, programDir);
    QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The program folder was not writable, so the data folder is created before use.
    QDir().mkpath(dataDir);
    return Under(programDir, dataDir);
}

} // namespace corvana
