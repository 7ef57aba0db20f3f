// The one list of the program's loaded windows, in the order in which they were loaded.
// Windows call each other's public members by name: a broadcast walks this list, picks the
// windows by their object name (the window name, such as "karMGDOK") or their "Tag"
// property ("kartoteka", "dokument", "mdi"), and calls the member through Qt's meta-object
// system. A window that lacks the member, or fails in it, is passed over.
#pragma once
#include <QList>
#include <QString>
#include <QVariant>

class QObject;
class QWidget;

namespace zz {

// Adds `window` at the end of the load order; it leaves the list by itself when it is
// destroyed (or through unregisterWindow). Adding a window twice keeps its first place.
void registerWindow(QWidget* window);
void unregisterWindow(QWidget* window);

// The loaded windows in load order (only live ones).
QList<QWidget*> loadedWindows();

// The first loaded window whose object name equals `name` exactly; nullptr when none.
QWidget* findLoadedWindow(const QString& name);

// The window's "Tag" property as text ("" when it has none).
QString windowTag(const QObject* window);

// Calls the member `member` (a slot or Q_INVOKABLE method taking the given arguments) of
// `target`. False when the target lacks a member of that name and argument count, or when
// the member throws; true when it ran.
bool callMember(QObject* target, const char* member, const QVariantList& arguments = {});
// Calls the member as callMember does and answers what it returned, as a Boolean: false when
// the member is missing, throws, or returns nothing that converts to true. For the callers
// that need the receiver's answer (a pick accepted, a reload that ran).
bool askMember(QObject* target, const char* member, const QVariantList& arguments = {});
// True when `target` has a member `member` taking `argumentCount` arguments.
bool hasMember(const QObject* target, const char* member, int argumentCount = 0);

// Closes and destroys a loaded window (an MDI child with its frame). False when the window
// refused to close (its own closing question was answered Cancel); it then stays loaded.
bool unloadWindow(QWidget* window);

// Forgets every window (tests).
void resetWindowRegistry();

} // namespace zz

namespace zz {
// Destroys a loaded window without its closing steps (no closing question): for a window
// whose data belong to a database that is no longer open.
void discardWindow(QWidget* window);
} // namespace zz
