// The program's start-up sequence. The steps that belong to the main window and to the
// database layer are handed in by the program's entry point, so the sequence itself stays
// free of them and can be run with stand-ins.
#pragma once
#include <functional>
#include <QList>

namespace zz {

struct StartupSteps {
    // Loads and shows the main window (its load step closes the splash window).
    std::function<void()> loadMainWindow;
    // Reads and tests the registered databases; runs only when at least one is registered.
    // True when a database is usable and the picker stands on the one to open.
    std::function<bool()> openRegisteredDatabases;
    // Run in order when a database is usable, else the others.
    QList<std::function<void()>> withDatabase;
    QList<std::function<void()>> withoutDatabase;
};

// Runs the start-up: splash window, the suite's registry keys and the program settings,
// the background colour, the single-instance test, the help file, the main window, the
// registered databases, then the steps with or without a usable database. A step that
// fails is skipped and the next one runs (each step reports its own errors). False when
// another copy runs and the user declined a second one: the program must end.
bool Main(const StartupSteps& steps);

} // namespace zz
