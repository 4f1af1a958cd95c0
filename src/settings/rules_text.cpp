/*
 * Reads the capped rules file and decodes its GBK bytes, with each line break made a single
 * newline.
 */
#include "settings/rules_text.h"

#include "platform/folder_handle.h"
#include "platform/text_codec.h"

namespace corvana {

QString ReadRulesText(const QString& path) {
    const CappedFile file = ReadFileInItsFolder(path, kMaxRulesBytes);
    if (!file.Read())
        return {};
    QString text = FromGbk(file.bytes);
    // CR LF must go first, else each pair would become two new lines.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace corvana
