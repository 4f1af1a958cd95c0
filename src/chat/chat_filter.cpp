#include "chat/chat_filter.h"

namespace corvana {

QString FiltChatText(QString text) {
    for (QStringView word : kFilteredWords) {
        // An empty word would match between every two characters.
        if (!word.isEmpty())
            text.replace(word.toString(), QString(), Qt::CaseSensitive);
    }
    return text;
}

} // namespace corvana
