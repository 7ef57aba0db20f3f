// A run-time error as VB raises it: a number, a source and a description. The program's
// procedures catch it (or a dao::DaoError, which derives from it) and hand it to ErrorShow.
#pragma once
#include <stdexcept>
#include <QString>

namespace vb {

class VbError : public std::runtime_error {
public:
    VbError(long number, QString source, QString description)
        : std::runtime_error(description.toStdString()), m_number(number),
          m_source(std::move(source)), m_description(std::move(description)) {}

    long number() const { return m_number; }
    const QString& source() const { return m_source; }
    const QString& description() const { return m_description; }

private:
    long m_number;
    QString m_source;
    QString m_description;
};

// The run-time errors of VB's own functions, with source "Zedezaz" (the project name VB puts
// into Err.Source) and VB's description:
//   5 "Invalid procedure call or argument", 6 "Overflow", 11 "Division by zero",
//   13 "Type mismatch", 94 "Invalid use of Null".
VbError runtimeError(long number);
[[noreturn]] void raise(long number);

namespace err {
constexpr long InvalidCall = 5;
constexpr long Overflow = 6;
constexpr long DivisionByZero = 11;
constexpr long TypeMismatch = 13;
constexpr long InvalidUseOfNull = 94;
}

} // namespace vb
