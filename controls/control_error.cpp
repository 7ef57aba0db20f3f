// Descriptions of the control errors as VB words them, so that the host's error window
// shows the familiar text next to the number.
#include "controls/control_error.h"

namespace zan {
namespace {

QString describe(long number)
{
    switch (number) {
    case InvalidPropertyValue: return QStringLiteral("Invalid property value");
    case InvalidPropertyArrayIndex: return QStringLiteral("Invalid property array index");
    case SetNotSupportedAtRuntime: return QStringLiteral("Set not supported at runtime");
    case SetNotPermitted: return QStringLiteral("Set not permitted");
    case GetNotSupportedAtRuntime: return QStringLiteral("Get not supported at runtime");
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

} // namespace

ControlError::ControlError(long number)
    : vb::VbError(number, QStringLiteral("ZanDaoUC"), describe(number))
{
}

} // namespace zan
