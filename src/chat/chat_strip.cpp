/*
 * Toggles the chat history window from the side mark and from the toolbar. It also returns the
 * emoticon and speech buttons to their normal pictures. A button's tag is "1" while it shows its
 * hover picture and "0" otherwise, which is the same tag the emoticon picker sets on hover.
 */
#include "chat/chat_strip.h"

#include "chat/forms/talk.h"
#include "table/main_form.h"
#include "table/side_windows.h"
#include "table/table_pictures.h"

namespace corvana {
namespace {

constexpr quint16 kEmoticonButtonNormal = 660;
constexpr quint16 kSpeechButtonNormal = 664;

void ResetHover(ImageControl& button, quint16 normalPicture) {
    // A button already at "0" is left alone, so each mouse move does not reload its picture.
    if (button.Tag() != u"1")
        return;
    button.setTag(QStringLiteral("0"));
    LoadGifPicture(button, normalPicture);
}

} // namespace

void Lbchat_Click(Talk& talk, const MainForm& form, const SideWindowRegistry& windows) {
    if (talk.isVisible()) {
        talk.hide();
        return;
    }
    talk.ShowAbovePrizeBar(form);
    // Only the opening path hides the reply window and raises the history; closing touches nothing
    // else.
    windows.Hide(SideWindowId::huifu);
    talk.raise();
}

void ToolbarTalk_Click(Talk& talk, const MainForm& form) {
    if (talk.isVisible())
        talk.hide();
    else
        talk.ShowAbovePrizeBar(form);
}

void imgLocation_MouseMove(MainForm& form) {
    ResetHover(form.imgword1, kEmoticonButtonNormal);
    ResetHover(form.imgword2, kSpeechButtonNormal);
}

} // namespace corvana
