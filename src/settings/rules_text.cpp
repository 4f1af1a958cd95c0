#include "settings/rules_text.h"

#include "platform/text_codec.h"

#include <QFile>

namespace corvana {

QString ReadRulesText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = FromGbk(file.read(kMaxRulesBytes));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace corvana
