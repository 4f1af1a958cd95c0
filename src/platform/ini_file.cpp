#include "ini_file.h"

#include "capped_file.h"
#include "folder_handle.h"
#include "text_codec.h"

#include <QFileInfo>
#include <QList>
#include <optional>

namespace corvana {

namespace {

// The value buffer of the profile reader holds 1024 bytes including its terminator.
constexpr qsizetype kMaxValueBytes = 1023;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

QByteArray TrimBlanks(QByteArrayView bytes) {
    qsizetype begin = 0;
    qsizetype end = bytes.size();
    while (begin < end && IsBlank(bytes[begin]))
        ++begin;
    while (end > begin && IsBlank(bytes[end - 1]))
        --end;
    return bytes.sliced(begin, end - begin).toByteArray();
}

// Section and key names match without regard to case.
QString FoldedName(QByteArrayView rawName) {
    return FromGbk(rawName).toCaseFolded();
}

bool SameName(QByteArrayView rawName, const QString& name) {
    return FoldedName(rawName) == name.toCaseFolded();
}

// The file as lines without their line ends, so that every line we do not touch is written
// back byte for byte. It is read through a handle of its folder, which writes it back too:
// whoever renames the folder meanwhile cannot send the write elsewhere.
class IniLines {
public:
    // None for what is there but was not read (a file over the cap or unreadable, a pipe, a
    // folder), so that it is never replaced, and when the folder cannot be opened; a missing
    // file, and a link, have no lines.
    static std::optional<IniLines> Load(const QString& folderPath, const QString& name,
                                        qint64 maxBytes) {
        QString error;
        std::optional<FolderHandle> folder = FolderHandle::Open(folderPath, &error);
        if (!folder)
            return std::nullopt;
        CappedFile file = folder->Read(name, maxBytes);
        if (file.status != CappedRead::Read && file.status != CappedRead::Missing &&
            file.status != CappedRead::Link)
            return std::nullopt;
        IniLines ini(std::move(*folder), name);
        QByteArray& content = file.bytes;
        if (content.isEmpty())
            return ini;
        if (content.endsWith('\n'))
            content.chop(1);
        for (QByteArray& line : content.split('\n')) {
            if (line.endsWith('\r'))
                line.chop(1);
            ini.lines_.append(line);
        }
        return ini;
    }

    bool Save() const {
        QByteArray content;
        for (const QByteArray& line : lines_)
            content += line + "\r\n";
        QString error;
        return folder_.Replace(name_, content, &error);
    }

    static std::optional<QByteArray> SectionName(const QByteArray& line) {
        const QByteArray trimmed = TrimBlanks(line);
        if (!trimmed.startsWith('['))
            return std::nullopt;
        const qsizetype close = trimmed.indexOf(']');
        return TrimBlanks(trimmed.mid(1, close < 0 ? -1 : close - 1));
    }

    // Key and value of a "key=value" line; nullopt for section lines and lines without "=".
    static std::optional<std::pair<QByteArray, QByteArray>> KeyValue(const QByteArray& line) {
        if (SectionName(line))
            return std::nullopt;
        const qsizetype eq = line.indexOf('=');
        if (eq < 0)
            return std::nullopt;
        return std::make_pair(TrimBlanks(line.left(eq)), TrimBlanks(line.mid(eq + 1)));
    }

    // Index of the first header naming the section, or -1.
    qsizetype FindSection(const QString& section) const {
        for (qsizetype i = 0; i < lines_.size(); ++i) {
            const auto name = SectionName(lines_[i]);
            if (name && SameName(*name, section))
                return i;
        }
        return -1;
    }

    // One past the last line belonging to the section whose header is at `header`.
    qsizetype SectionEnd(qsizetype header) const {
        qsizetype i = header + 1;
        while (i < lines_.size() && !SectionName(lines_[i]))
            ++i;
        return i;
    }

    qsizetype FindKey(qsizetype header, const QString& key) const {
        const qsizetype end = SectionEnd(header);
        for (qsizetype i = header + 1; i < end; ++i) {
            const auto kv = KeyValue(lines_[i]);
            if (kv && SameName(kv->first, key))
                return i;
        }
        return -1;
    }

    QList<QByteArray>& lines() { return lines_; }
    const QList<QByteArray>& lines() const { return lines_; }

private:
    IniLines(FolderHandle folder, QString name)
        : folder_(std::move(folder)), name_(std::move(name)) {}

    FolderHandle folder_;
    QString name_;
    QList<QByteArray> lines_;
};

bool HasLineBreak(const QString& text) {
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

bool IsSafeSectionName(const QString& section) {
    return !HasLineBreak(section) && !section.contains(QLatin1Char(']'));
}

bool IsSafeKeyName(const QString& key) {
    return !key.trimmed().isEmpty() && !HasLineBreak(key) && !key.contains(QLatin1Char('=')) &&
           !key.trimmed().startsWith(QLatin1Char('['));
}

QString WithoutLineBreaks(QString value) {
    value.replace(QLatin1Char('\r'), QLatin1Char(' '));
    value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return value;
}

// Drops a lead byte whose trail byte was cut off, so the cut never yields half a character.
QByteArray CutToWholeCharacters(const QByteArray& bytes, qsizetype limit) {
    if (bytes.size() <= limit)
        return bytes;
    qsizetype i = 0;
    while (i < limit) {
        const qsizetype width = static_cast<unsigned char>(bytes[i]) >= 0x81 ? 2 : 1;
        if (i + width > limit)
            break;
        i += width;
    }
    return bytes.left(i);
}

} // namespace

namespace {

void PutKey(IniLines& ini, const QString& section, const QString& key, const QString& value) {
    auto& lines = ini.lines();
    const QByteArray entry = ToGbk(key) + '=' + ToGbk(WithoutLineBreaks(value));
    const qsizetype header = ini.FindSection(section);
    if (header < 0) {
        lines.append('[' + ToGbk(section) + ']');
        lines.append(entry);
    } else if (const qsizetype keyLine = ini.FindKey(header, key); keyLine >= 0) {
        lines[keyLine] = entry;
    } else {
        qsizetype insertAt = ini.SectionEnd(header);
        while (insertAt > header + 1 && TrimBlanks(lines[insertAt - 1]).isEmpty())
            --insertAt;
        lines.insert(insertAt, entry);
    }
}

} // namespace

void classIniFile::WriteIniKey(const QString& strSection, const QString& strKey,
                               const QString& strValue) {
    WriteIniKeys(strSection, {{strKey, strValue}});
}

classIniFile::classIniFile(const QString& path, qint64 maxBytes)
    : folder_(QFileInfo(path).path()), name_(QFileInfo(path).fileName()), maxBytes_(maxBytes) {}

void classIniFile::WriteIniKeys(const QString& strSection, const QList<IniEntry>& entries) {
    if (!IsSafeSectionName(strSection))
        return;
    std::optional<IniLines> ini = IniLines::Load(folder_, name_, maxBytes_);
    if (!ini)
        return;
    bool changed = false;
    for (const auto& [key, value] : entries) {
        if (IsSafeKeyName(key)) {
            PutKey(*ini, strSection, key, value);
            changed = true;
        }
    }
    if (changed)
        ini->Save();
}

IniSnapshot classIniFile::Read() const {
    IniSnapshot snapshot;
    const std::optional<IniLines> ini = IniLines::Load(folder_, name_, maxBytes_);
    if (!ini)
        return snapshot;
    QHash<QString, QByteArray>* section = nullptr; // null outside a section's first header
    for (const QByteArray& line : ini->lines()) {
        if (const auto name = IniLines::SectionName(line)) {
            const QString folded = FoldedName(*name);
            section = snapshot.sections_.contains(folded) ? nullptr : &snapshot.sections_[folded];
        } else if (const auto kv = IniLines::KeyValue(line); kv && section) {
            const QString key = FoldedName(kv->first);
            if (!section->contains(key))
                section->insert(key, kv->second);
        }
    }
    return snapshot;
}

QString IniSnapshot::GetIniKey(const QString& strSection, const QString& strKey) const {
    const auto section = sections_.constFind(strSection.toCaseFolded());
    if (section == sections_.cend())
        return {};
    const auto found = section->constFind(strKey.toCaseFolded());
    if (found == section->cend())
        return {};
    QByteArray value = *found;
    if (const qsizetype nul = value.indexOf('\0'); nul >= 0)
        value.truncate(nul);
    QString text = FromGbk(CutToWholeCharacters(value, kMaxValueBytes));
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == QLatin1Char(' '))
        ++begin;
    while (end > begin && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

void classIniFile::DelIniKey(const QString& SectionName, const QString& KeyWord) {
    std::optional<IniLines> ini = IniLines::Load(folder_, name_, maxBytes_);
    if (!ini)
        return;
    const qsizetype header = ini->FindSection(SectionName);
    if (header < 0)
        return;
    const qsizetype keyLine = ini->FindKey(header, KeyWord);
    if (keyLine < 0)
        return;
    ini->lines().removeAt(keyLine);
    ini->Save();
}

void classIniFile::DelIniSec(const QString& SectionName) {
    std::optional<IniLines> ini = IniLines::Load(folder_, name_, maxBytes_);
    if (!ini)
        return;
    const qsizetype header = ini->FindSection(SectionName);
    if (header < 0)
        return;
    ini->lines().remove(header, ini->SectionEnd(header) - header);
    ini->Save();
}

} // namespace corvana
