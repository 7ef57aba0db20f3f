// "Mam pytanie... (E-Mail)": a message to the support, prepared in the user's mail program
// through the channel of the setting "Bez MAPI".
#pragma once

namespace zz {

// Starts the question: subject "Pytanie BRV " + title + " wersja " + version ("Pytanie "
// without "BRV" in a mailto link), on the Outlook channels with the body "<Tutaj wpisz
// treść pytania>". Without a mail program on the desktop, or when the desktop does not take
// the message, the user is told so with the support's address (the Outlook channel "2"
// tells of a mail program that cannot start itself); other failures pass silently.
void MailQuestion();

} // namespace zz
