#include "settings/rules_text.h"

#include "platform/capped_file.h"
#include "platform/text_codec.h"

namespace corvana {

QString ReadRulesText(const QString& path) {
    const CappedFile file = ReadCappedFile(path, kMaxRulesBytes);
    if (!file.Read())
        return {};
    QString text = FromGbk(file.bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace corvana
