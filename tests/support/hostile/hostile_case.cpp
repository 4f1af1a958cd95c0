/*
 * Saves and loads a kept failure of the hostile run as a line-oriented text file, so that a later
 * run can replay the same writes; SaveHostileCase writes the header line, the seed, packet and
 * reason lines, then one hex line per write, and LoadHostileCase reads that layout back and
 * rejects any file or line that does not fit it.
 */
#include "support/hostile/hostile_case.h"

#include <QFile>
#include <QSaveFile>

namespace corvana::test {
namespace {

// The header every case file must start with; loading refuses a file whose first line differs.
const QByteArray kFirstLine = "hostile-server case";

} // namespace

bool SaveHostileCase(const QString& path, const HostileCase& failure) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray text = kFirstLine + '\n';
    text += "seed " + QByteArray::number(failure.seed) + '\n';
    text += "packet " + QByteArray::number(failure.packet) + '\n';
    // simplified() turns every run of whitespace, newlines included, into one space, so a reason
    // can never break the one-line-per-field layout.
    text += "reason " + failure.reason.simplified().toUtf8() + '\n';
    for (const std::vector<QByteArray>& pieces : failure.writes) {
        text += "write";
        for (const QByteArray& piece : pieces)
            text += ' ' + piece.toHex();
        text += '\n';
    }
    file.write(text);
    // QSaveFile writes to a temporary file and only replaces the target on commit, so a failed
    // save leaves any earlier case at that path intact.
    return file.commit();
}

std::optional<HostileCase> LoadHostileCase(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read ") + path;
        return std::nullopt;
    }
    // A file ending in a newline yields a last empty element, which the final branch accepts.
    const QList<QByteArray> lines = file.readAll().split('\n');
    if (lines.isEmpty() || lines.front() != kFirstLine) {
        *error = path + QStringLiteral(" is no hostile-server case");
        return std::nullopt;
    }
    HostileCase failure;
    for (qsizetype n = 1; n < lines.size(); ++n) {
        const QByteArray& line = lines[n];
        const qsizetype space = line.indexOf(' ');
        const QByteArray word = space < 0 ? line : line.left(space);
        const QByteArray rest = space < 0 ? QByteArray() : line.mid(space + 1);
        bool ok = true;
        if (word == "seed") {
            failure.seed = rest.toUInt(&ok);
        } else if (word == "packet") {
            failure.packet = rest.toLongLong(&ok);
        } else if (word == "reason") {
            failure.reason = QString::fromUtf8(rest);
        } else if (word == "write") {
            std::vector<QByteArray> pieces;
            for (const QByteArray& hex : rest.split(' ')) {
                const QByteArray piece = QByteArray::fromHex(hex);
                // fromHex skips characters that are not hex digits, so each piece must be
                // non-empty and re-encode to its own text (compared in lowercase, so "AB" passes);
                // a stray character or an odd digit count fails here.
                ok = ok && !piece.isEmpty() && piece.toHex() == hex.toLower();
                pieces.push_back(piece);
            }
            failure.writes.push_back(std::move(pieces));
        } else {
            // An unknown word is only accepted as an empty line.
            ok = line.isEmpty();
        }
        if (!ok) {
            *error = QStringLiteral("%1: line %2 cannot be read").arg(path).arg(n + 1);
            return std::nullopt;
        }
    }
    return failure;
}

} // namespace corvana::test
