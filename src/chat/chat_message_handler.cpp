#include "chat/chat_message_handler.h"

#include "chat/chat_filter.h"
#include "chat/forms/talk.h"
#include "chat/phrase_book.h"
#include "chat/seat_emoticon.h"
#include "chat/speak_boxes.h"
#include "chat/sys_messages.h"
#include "controls/sound/sound_player.h"
#include "protocol/chat_message.h"
#include "protocol/chat_packets.h"
#include "state/client_state.h"
#include "table/main_form.h"

namespace corvana {
namespace {

constexpr int kSeatlessColumnsSmall = 31;
constexpr qint16 kBlinkSteps = 8;
constexpr int kVoiceLineOfTwoDigits = 10;
constexpr quint8 kSeatBits = 0x0F;

QString OwnNameAsYou(QString line, const QString& ownName) {
    // An empty name would put "你" between every two characters.
    if (ownName.isEmpty())
        return line;
    return line.replace(ownName, QStringLiteral("你"));
}

void ShowLine(const ChatReceiver& chat, const QString& line, int columns) {
    AddToHistory(chat.talk.Text1, line, columns);
    ShowOnTicker(chat.form.Sysmsg, FirstChars(line, kTickerChars));
}

// The voice of stock phrase line of list by the voice set and sex of the speaker: line 10 is
// "10", any other line "0" and its number ("03", "011").
QString PhraseVoiceFile(const QString& pkSoundDir, int voiceType, int sex, int list, int line) {
    const QString linePart =
        line == kVoiceLineOfTwoDigits ? QStringLiteral("10") : QStringLiteral("0%1").arg(line);
    return pkSoundDir + QStringLiteral("v%1").arg(voiceType) + QStringLiteral("0%1").arg(sex) +
           QStringLiteral("0%1").arg(list) + linePart + QStringLiteral(".wav");
}

void SayPhrase(const ChatReceiver& chat, const ChatMessage& message, int seat) {
    const auto list = message.Kind == static_cast<quint8>(PhraseList::List2) ? PhraseList::List2
                                                                             : PhraseList::List1;
    const QString phrase = chat.phrases.Phrase(list, message.PhraseLine);
    if (phrase.isEmpty() || chat.form.isMinimized())
        return;
    ClientState& state = chat.state;
    chat.speakBoxes.CreateSpeakBox(seat);
    chat.form.Chat.setFocus();
    chat.speakBoxes.showMe(seat, phrase, SpeakBoxes::kPhraseAlpha, SpeakBoxes::kPhraseFadeIn,
                           SpeakBoxes::kPhraseFadeOut, SpeakBoxes::kPhraseHold);
    if (!state.sounds.VoiceOn)
        return;
    const auto index = static_cast<size_t>(seat);
    chat.sound.PlaySeatSound(PhraseVoiceFile(state.sounds.PkSoundDir, state.table.VoiceType[index],
                                             state.seating.Detail[index].Sex,
                                             static_cast<int>(list), message.PhraseLine),
                             seat);
}

void ShowEmoticon(const ChatReceiver& chat, const ChatMessage& message, int seat) {
    if (seat == 0) {
        QString cost = QStringLiteral("您使用动态表情，消耗50金币!");
        AddSysMsg(ChatLines{chat.talk.Text1, chat.form.Sysmsg}, cost);
    }
    // Another seat's emoticon prolongs a running blink but starts none.
    if (ShowSeatEmoticon(chat.form, chat.state, seat, message.Emoticon) && seat != 0)
        chat.state.chat.ChatBlinkSteps = kBlinkSteps;
}

// A seat's line as the receiver reads it: a whisper names both sides, and the own name reads
// "你" wherever it stands in a line the player said or was told.
QString SeatLine(const ClientState& state, const ChatMessage& message, int seat) {
    const auto& detail = state.seating.Detail;
    const QString& ownName = detail[0].username;
    if (message.WhisperMask == 0)
        return seat == 0 ? OwnNameAsYou(message.Text, ownName) : message.Text;
    const int target = DisplaySeat(state.seats, message.WhisperMask);
    QString line = detail[static_cast<size_t>(seat)].username + QStringLiteral("对") +
                   detail[static_cast<size_t>(target)].username + QStringLiteral("说道： ") +
                   message.Text;
    if (seat == 0)
        line = OwnNameAsYou(line, ownName);
    if (target == 0)
        line = OwnNameAsYou(line, ownName);
    return line;
}

// The seat of the player whose user name the message carries, the first in seat order; else the
// seat the message names.
quint8 SenderMaskOf(const ClientState& state, const ChatMessage& message) {
    if (message.SenderName.isEmpty())
        return message.SenderMask;
    for (const SeatRecord& seat : state.seats)
        if (seat.UserName == message.SenderName)
            return seat.SeatMask & kSeatBits;
    return message.SenderMask;
}

} // namespace

void MsgDecode_19(const ChatReceiver& chat, const GamePacket& Msg) {
    ChatMessage message = DecodeChatMessage(Msg);
    ClientState& state = chat.state;
    message.SenderMask = SenderMaskOf(state, message);
    if (message.SenderMask == 0) {
        ShowLine(chat, message.Text,
                 state.table.SmallLayout() ? kSeatlessColumnsSmall : kSysMsgColumns);
        return;
    }
    const int seat = DisplaySeat(state.seats, message.SenderMask);
    if (message.Kind == kChatKindEmoticon) {
        ShowEmoticon(chat, message, seat);
        return;
    }
    if (message.Kind == static_cast<quint8>(PhraseList::List1) ||
        message.Kind == static_cast<quint8>(PhraseList::List2))
        SayPhrase(chat, message, seat);
    ShowLine(chat, FiltChatText(SeatLine(state, message, seat)), kSysMsgColumns);
    if (seat != 0) {
        state.chat.ChatBlinkSteps = kBlinkSteps;
        state.chat.ChatBlink = true;
        state.pump.ChatBlinkTicks = 0;
    }
}

} // namespace corvana
