// Keeps every test process away from the user's own files: the registry store, XDG folders
// and working folders all point into one temporary folder per test process.
#pragma once
#include <QString>

namespace zz::testing {

// Points HOME, the XDG folders and ZEDEZAZ_CONFIG_DIR into `root`. Call before QApplication.
void isolateProcess(const QString& root);

// The temporary root given to isolateProcess.
QString isolatedRoot();

// Registers the GoogleTest listeners that every suite shares (for example the check that
// no scripted message box was left unanswered at the end of a test).
void installListeners();

} // namespace zz::testing
