// The e-mail buttons of the contractor editor (the firm's address and a contact person's):
// a new message to the address, with an empty subject and body and no attachment, handed to
// the mail channel the setting "Bez MAPI" chooses, for the user to complete and send.
#pragma once
#include <QString>

namespace zz {

// Nothing for an empty address. Otherwise the message goes out through MailChannel() and its
// sender; a recipient that is not one bare address is refused by the channel, which tells
// the user. Every other failure is passed over.
void contractorMail(const QString& address);

} // namespace zz
