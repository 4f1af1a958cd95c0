#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <utility>

namespace corvana {

// One reading of a profile (INI) file, for looking up many keys at the cost of one read.
// Section and key names match case-insensitively, the first match wins, and a missing file,
// section or key reads as the empty string.
class IniSnapshot {
public:
    // At most 1023 GBK bytes of the value come back, trimmed of surrounding spaces.
    QString GetIniKey(const QString& strSection, const QString& strKey) const;

private:
    friend class classIniFile;
    // By case-folded name: the first section of each name, and in it the first value of each
    // key as the file holds it.
    QHash<QString, QHash<QString, QByteArray>> sections_;
};

// Reads and writes keys of a profile (INI) file in GBK. Every call opens the file anew; nothing
// is cached. The file is found through a handle of the folder that holds it (FolderHandle), which
// each call opens by its path and writes the file back through. It is read whole up to
// maxBytes: a larger one, an unreadable one and what is no regular file (a pipe, a folder) read
// as missing and are never written, so what the client cannot read is not replaced either. A
// link where the file belongs is not followed: it reads as missing, and a write replaces it, so
// nothing of the file it names is ever read or written. Writes replace the file through a
// temporary file (FolderHandle::Replace), so an interrupted write leaves the previous file whole,
// and the file keeps its permissions.
class classIniFile {
public:
    classIniFile(const QString& path, qint64 maxBytes);

    // Line breaks in the value become spaces; a section or key name that could open another
    // section or key (line breaks, "]" in a section, "=" or a leading "[" in a key) is refused.
    void WriteIniKey(const QString& strSection, const QString& strKey, const QString& strValue);

    // Writes several keys of one section in order, as one replacement of the file: the same
    // result as writing them one by one, for the cost of one write.
    using IniEntry = std::pair<QString, QString>;
    void WriteIniKeys(const QString& strSection, const QList<IniEntry>& entries);

    IniSnapshot Read() const;
    QString GetIniKey(const QString& strSection, const QString& strKey) const {
        return Read().GetIniKey(strSection, strKey);
    }

    void DelIniKey(const QString& SectionName, const QString& KeyWord);
    void DelIniSec(const QString& SectionName);

private:
    QString folder_; // the path of the folder that holds the file
    QString name_;
    qint64 maxBytes_;
};

} // namespace corvana
