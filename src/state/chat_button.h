#pragma once

namespace corvana {

// The toolbar's send button.
inline constexpr int kSendButton = 0;

// The toolbar's chat button and the entries of its normal and lit pictures while it blinks.
inline constexpr int kChatButton = 1;
inline constexpr int kChatButtonNormalPicture = 2;
inline constexpr int kChatButtonLitPicture = 3;

} // namespace corvana
