#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <utility>

namespace corvana {

// The two lists of stock phrases; the value is the list's number in a chat message.
enum class PhraseList : quint8 {
    List1 = 1,
    List2 = 2,
};

// The stock phrases of the phrase file, read once, on the first use of either list, and kept
// for the run: the window shows them and the chat handler finds a received phrase in them.
// The file is never written. Its sections "Phrase1" and "Phrase2" give the number of lines
// under "num" and the lines under "1", "2", ...; a key missing below the number is an empty
// line, and a missing file gives two empty lists.
class PhraseBook {
public:
    // A chat message names a line in one byte, so no list holds more lines than that.
    static constexpr int kMaxLines = 255;
    // The phrase file is read whole up to this size: two full lists of phrases of a chat line's
    // length take some 40 KiB. A larger file reads as missing.
    static constexpr qint64 kMaxFileBytes = 256 * 1024;

    explicit PhraseBook(QString path) : path_(std::move(path)) {}

    const QStringList& Lines(PhraseList list);
    // Line number (counted from 1) of the list; empty when the list has no such line.
    QString Phrase(PhraseList list, int lineNumber);

private:
    void Load();

    QString path_;
    bool loaded_ = false;
    std::array<QStringList, 2> lists_;
};

// The number of lines a "num" value gives: its leading number rounded, a half to the even
// neighbour; 0 when that is negative or does not fit 16 bits; at most PhraseBook::kMaxLines.
int PhraseCount(const QString& num);

} // namespace corvana
