#pragma once

#include <QString>
#include <QStringView>
#include <array>

namespace corvana {

// The words taken out of every chat line, in the order they are taken out. The first five
// places are kept for names the operator fills in; an empty place takes nothing out.
inline constexpr std::array<QStringView, 15> kFilteredWords{
    u"",         u"",     u"",   u"",     u"",     u"他妈的", u"她妈的", u"它妈的",
    u"婊子养的", u"婊子", u"淫", u"色情", u"黄色", u"shit",   u"fuck"};

// text with each word of kFilteredWords deleted in turn: one left-to-right pass per word,
// letter case counting, the result of one word the input of the next.
QString FiltChatText(QString text);

} // namespace corvana
