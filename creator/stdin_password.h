// The database password of an upgrade started from the command line, read from standard
// input: the first line when input comes from a pipe or a file, typed without echo when it
// comes from a terminal. Never from the arguments, never echoed, never logged.
#pragma once
#include <QString>

namespace creator {

// The password, or an empty text when standard input is closed or empty. The caller wipes
// it (dao::wipePassword) once it has been used.
QString readPasswordFromStdin();

} // namespace creator
