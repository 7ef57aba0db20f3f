// The hand-off of a message to the user's mail program through xdg-email (xdg-utils),
// which composes it in whatever mail program the desktop is set up with.
#pragma once
#include <QString>
#include <QStringList>

#include "platform/mail/mail_message.h"

namespace mail {

// "xdg-email"
QString xdgEmailProgram();

// The arguments for xdg-email, each value its own argument: "--utf8", then "--subject" and
// "--body" with their texts when not empty, "--attach" with each file, and the recipient
// last when there is one. The recipient must have passed isBareAddress.
QStringList xdgEmailArguments(const Message& message);

} // namespace mail
