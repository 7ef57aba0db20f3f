// Whether a second copy of the program may start (setting "Instancje"). A running copy is
// found through the local socket it listens on, named after its title in the user's
// runtime folder.
#pragma once
#include <QString>

namespace zz {

// The socket a copy titled `title` listens on.
QString instanceServerName(const QString& title);

// With "Instancje" other than "1" and another copy running under this program's title,
// asks whether to run a second copy. True means the user declined: the other copy has
// been asked to come to the front and this start-up must stop. Yes, or no other copy,
// answers false; after Yes this copy carries the title + "(1)" for the rest of its run.
// Any failure answers false with the title unchanged.
bool InstanceCheck();

// Makes this copy findable by later copies under its current title (see InstanceListener).
void InstanceListen();
// Stops listening (tests).
void instanceStopListening();

} // namespace zz
