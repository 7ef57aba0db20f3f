/*
 * Maps a VB run-time error number to a VbError that carries the fixed source and VB's description
 * text, and raise throws that value.
 */
#include "platform/vb/vb_error.h"

namespace vb {

VbError runtimeError(long number)
{
    QString text;
    switch (number) {
    case 5: text = QStringLiteral("Invalid procedure call or argument"); break;
    case 6: text = QStringLiteral("Overflow"); break;
    case 11: text = QStringLiteral("Division by zero"); break;
    case 13: text = QStringLiteral("Type mismatch"); break;
    case 94: text = QStringLiteral("Invalid use of Null"); break;
    // Any number other than 5, 6, 11, 13 and 94 gets the generic application-defined text but
    // keeps its own number in the error.
    default: text = QStringLiteral("Application-defined or object-defined error"); break;
    }
    return VbError(number, QStringLiteral("Zedezaz"), text);
}

void raise(long number)
{
    // The thrown VbError can be caught as VbError or as std::runtime_error, whose what() is the
    // description; raise never returns.
    throw runtimeError(number);
}

} // namespace vb
