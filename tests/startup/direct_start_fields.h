#pragma once

#include <QString>
#include <QStringList>

namespace corvana::test {

// The fifteen fields of a usable direct start: name "alice", token "tok3n", the server, the
// location "东城", proxy type 0 with proxy port 0, the custom-lobby flag, title and caption
// empty, site 7 and the game folder.
inline QStringList DirectStartFields(const QString& host, const QString& port,
                                     const QString& gameDir) {
    QStringList fields{
        QStringLiteral("alice"), QStringLiteral("tok3n"), host,      port,
        QStringLiteral("东城"),  QStringLiteral("0"),     QString(), QStringLiteral("0")};
    fields.append(QStringList(5, QString())); // fields 9 to 13
    fields.append({QStringLiteral("7"), gameDir});
    return fields;
}

} // namespace corvana::test
