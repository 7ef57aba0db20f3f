/*
 * Keeps the loaded windows in one static list of QPointers. A destroyed window reads as null
 * there, and dropDead prunes such entries before the list is read or added to. Windows are found
 * by object name or Tag, and members are called by name: findMethod matches a slot or invokable
 * method by name and argument count, and invokeMember converts the QVariant arguments to the
 * declared types. unloadWindow unregisters and deletes a window only after its close was accepted;
 * discardWindow skips the close.
 */
#include "app/shell/window_registry.h"

#include <array>
#include <QMdiSubWindow>
#include <QMetaMethod>
#include <QPointer>
#include <QWidget>

namespace zz {

namespace {

QList<QPointer<QWidget>>& windows()
{
    static QList<QPointer<QWidget>> list;
    return list;
}

void dropDead()
{
    windows().removeIf([](const QPointer<QWidget>& w) { return w.isNull(); });
}

int findMethod(const QObject* target, const char* member, int argumentCount)
{
    if (!target)
        return -1;
    const QMetaObject* meta = target->metaObject();
    const QByteArray name(member);
    // The search runs from the last method down, so a subclass's method is found before a
    // base-class method with the same name and count. Signals are never matched.
    for (int i = meta->methodCount() - 1; i >= 0; --i) {
        const QMetaMethod m = meta->method(i);
        if (m.name() == name && m.parameterCount() == argumentCount
            && (m.methodType() == QMetaMethod::Slot || m.methodType() == QMetaMethod::Method))
            return i;
    }
    return -1;
}

} // namespace

void registerWindow(QWidget* window)
{
    if (!window)
        return;
    dropDead();
    // A window already in the list keeps its first place and is not appended again.
    for (const QPointer<QWidget>& w : windows())
        if (w == window)
            return;
    windows().append(window);
}

void unregisterWindow(QWidget* window)
{
    // Dead entries are dropped in the same pass.
    windows().removeIf([window](const QPointer<QWidget>& w) { return w.isNull() || w == window; });
}

QList<QWidget*> loadedWindows()
{
    dropDead();
    QList<QWidget*> out;
    for (const QPointer<QWidget>& w : windows())
        out.append(w.data());
    return out;
}

QWidget* findLoadedWindow(const QString& name)
{
    // The list is in load order, so the earliest loaded window with that name wins.
    for (QWidget* w : loadedWindows())
        if (w->objectName() == name)
            return w;
    return nullptr;
}

QString windowTag(const QObject* window)
{
    return window ? window->property("Tag").toString() : QString();
}

bool hasMember(const QObject* target, const char* member, int argumentCount)
{
    return findMethod(target, member, argumentCount) >= 0;
}

namespace {

// Runs the member with its arguments converted to the declared types; its return value, if
// any, goes to `result`. False when the member is missing, an argument does not convert or
// the member throws.
bool invokeMember(QObject* target, const char* member, const QVariantList& arguments, QVariant* result)
{
    constexpr int MaxArguments = 10;
    // More than ten arguments fail before any lookup, because the call below passes exactly ten
    // argument slots.
    if (arguments.size() > MaxArguments)
        return false;
    const int index = findMethod(target, member, int(arguments.size()));
    if (index < 0)
        return false;
    const QMetaMethod method = target->metaObject()->method(index);
    // Each argument converted to the type the member declares; the converted values must
    // live until the call returns.
    QVariantList converted = arguments;
    std::array<QGenericArgument, MaxArguments> args{};
    for (int i = 0; i < converted.size(); ++i) {
        const QMetaType type = method.parameterMetaType(i);
        // A parameter declared as QVariant takes the argument as it is. Any other is converted
        // first; for example, the string "12" passed to an int parameter becomes 12.
        if (type.id() != QMetaType::QVariant) {
            if (!converted[i].convert(type))
                return false;
            // args hold pointers into converted, which stays alive until invoke returns.
            args[i] = QGenericArgument(type.name(), converted[i].constData());
        } else {
            args[i] = QGenericArgument("QVariant", &converted[i]);
        }
    }
    QGenericReturnArgument ret;
    const QMetaType returnType = method.returnMetaType();
    // result is preset to a default value of the return type so that invoke writes into its
    // storage. For a void member, result stays invalid.
    if (result && returnType.isValid() && returnType.id() != QMetaType::Void) {
        *result = QVariant(returnType);
        ret = returnType.id() == QMetaType::QVariant ? QGenericReturnArgument("QVariant", result)
                                                    : QGenericReturnArgument(returnType.name(), result->data());
    }
    try {
        // Trailing args left default are ignored by invoke. DirectConnection runs the member at
        // once, in this thread.
        return method.invoke(target, Qt::DirectConnection, ret, args[0], args[1], args[2], args[3], args[4], args[5],
                             args[6], args[7], args[8], args[9]);
    } catch (...) {
        return false;
    }
}

} // namespace

bool callMember(QObject* target, const char* member, const QVariantList& arguments)
{
    return invokeMember(target, member, arguments, nullptr);
}

bool askMember(QObject* target, const char* member, const QVariantList& arguments)
{
    QVariant result;
    // A member that returns nothing leaves result invalid, so askMember answers false even though
    // the member ran.
    return invokeMember(target, member, arguments, &result) && result.isValid() && result.toBool();
}

bool unloadWindow(QWidget* window)
{
    if (!window)
        return true;
    QPointer<QWidget> guard(window);
    // An MDI child is closed through its QMdiSubWindow frame, so the frame's close handling runs
    // and both go together.
    auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    const bool closed = frame ? frame->close() : window->close();
    // If the close was refused and the window is alive, the result is false and the window stays
    // registered. If closing already destroyed the window, the result is true whatever close
    // reported.
    if (!closed || guard.isNull())
        return guard.isNull() || closed;
    unregisterWindow(window);
    // Deletion is deferred to the event loop, so code further up the stack can still touch the
    // window.
    if (frame)
        frame->deleteLater();
    else
        window->deleteLater();
    return true;
}

void resetWindowRegistry()
{
    windows().clear();
}

} // namespace zz

namespace zz {

void discardWindow(QWidget* window)
{
    if (!window)
        return;
    unregisterWindow(window);
    // The window is hidden at once, because its deletion waits for the event loop.
    window->hide();
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
        frame->hide();
        frame->deleteLater();
    } else {
        window->deleteLater();
    }
}

} // namespace zz
