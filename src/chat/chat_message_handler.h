#pragma once

#include "protocol/game_packet.h"

namespace corvana {

struct ClientState;
class MainForm;
class Talk;
class SpeakBoxes;
class PhraseBook;
class SoundPlayer;

// What a received chat message reaches: the history and the ticker, the bubbles and the seats'
// voices, the emoticon spots and the history button's blink.
struct ChatReceiver {
    ClientState& state;
    MainForm& form;
    Talk& talk;
    SpeakBoxes& speakBoxes;
    PhraseBook& phrases;
    SoundPlayer& sound;
};

// MSG_CHAT from the server: a line without a sending seat goes to the history and the ticker as
// it is; a seat's typed line, whisper or stock phrase goes there filtered, with the own name
// shown as "你", a stock phrase also in the sender's bubble with its voice; an emoticon shows on
// the sender's seat. The sender is the seated player whose user name the message carries, else
// the seat it names.
void MsgDecode_19(const ChatReceiver& chat, const GamePacket& Msg);

} // namespace corvana
