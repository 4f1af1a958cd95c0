#pragma once

#include <QList>
#include <QString>
#include <utility>

namespace corvana {

// Reads and writes single keys of a profile (INI) file in GBK. Every call opens the file anew;
// nothing is cached. Section and key names match case-insensitively, the first match wins, and
// a missing file, section or key reads as the empty string. Writes replace the file through a
// temporary file, so an interrupted write leaves the previous file whole.
class classIniFile {
public:
    void setINIFileName(const QString& path) { path_ = path; }
    QString INIFileName() const { return path_; }

    // Line breaks in the value become spaces; a section or key name that could open another
    // section or key (line breaks, "]" in a section, "=" or a leading "[" in a key) is refused.
    void WriteIniKey(const QString& strSection, const QString& strKey, const QString& strValue);

    // Writes several keys of one section in order, as one replacement of the file: the same
    // result as writing them one by one, for the cost of one write.
    using IniEntry = std::pair<QString, QString>;
    void WriteIniKeys(const QString& strSection, const QList<IniEntry>& entries);
    // At most 1023 GBK bytes of the value come back, trimmed of surrounding spaces.
    QString GetIniKey(const QString& strSection, const QString& strKey) const;

    void DelIniKey(const QString& SectionName, const QString& KeyWord);
    void DelIniSec(const QString& SectionName);

private:
    QString path_;
};

} // namespace corvana
