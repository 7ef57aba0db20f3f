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

} // namespace vb
