// What daroduv was asked to do, read from its arguments:
//   daroduv                                   the window
//   daroduv new FILE [--programs MG,FA,SP,ZM] [--no-register]
//   daroduv "A|FILE"                          upgrade the structure of FILE
// A password is never taken from the arguments (they are visible to every user of the
// machine); the upgrade reads it from standard input or asks in its window.
#pragma once
#include <QString>
#include <QStringList>

namespace creator {

struct Command {
    enum class Kind { Window, Create, Upgrade, Invalid };
    Kind kind = Kind::Window;
    QString file;                  // Create, Upgrade
    QStringList programs;          // Create: program codes in upper case, "MG" by default
    bool registerFile = true;      // Create: add the file to the user's list of databases
    QString error;                 // Invalid: what is wrong, for the usage text
};

Command parseCommandLine(const QStringList& arguments); // without the program name

// The usage text printed with an invalid command.
QString usageText();

} // namespace creator
