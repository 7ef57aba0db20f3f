// The ways a message can leave the program, chosen for the whole program by the setting
// "Bez MAPI", and what became of a message handed to one of them.
#pragma once
#include <QString>

namespace mail {

enum class Channel {
    Mailto,      // "1": a mailto link opened by the desktop
    Outlook,     // "2": the mail program, with a message of its own when it cannot start
    Outlook2010, // "3": the mail program, silently
    Mapi,        // any other value, "0" by default: the mail program's send dialog
};

// The channel the setting's value `mailMode` names: "1", "2", "3", else Mapi.
Channel channelForMode(const QString& mailMode);

enum class SendResult {
    Handed,     // the mail program (or the desktop) took the message
    Refused,    // the recipient is not one bare address; the user was told
    NotStarted, // the mail program or the desktop could not be started
};

} // namespace mail
