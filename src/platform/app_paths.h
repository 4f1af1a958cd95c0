#pragma once

#include <QString>

namespace corvana {

// Where the program finds and keeps its files.
struct AppPaths {
    QString programDir; // the program's own folder
    QString commonDir;  // the shared sound folder beside the program's folder
    QString dataDir;    // files the program writes (hand history, stakes, downloads)

    QString dataFile(const QString& name) const;

    // The program's folder holds its data when it is writable, so a copied installation keeps
    // its files beside it; else the user's data folder does.
    static AppPaths Detect();
    // Everything under one folder (tests, portable runs).
    static AppPaths Under(const QString& programDir, const QString& dataDir);
};

} // namespace corvana
