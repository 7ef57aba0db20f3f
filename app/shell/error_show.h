// Error reporting of the whole program: every procedure that does work catches its own
// errors and, inside its catch block, calls ErrorShow with a label naming itself. The error
// travels as the pending exception (a vb::VbError, a dao::DaoError derived from it, or any
// std::exception) and is handed, with its Polish explanation, to the current ErrorReporter:
// the error window dlgError in the running program, a recording reporter in tests.
#pragma once
#include <QString>
#include <QStringList>
#include <vector>

namespace zz {

// One reported error as the error window and the log see it.
struct ErrorReport {
    QString label;       // the failing procedure, e.g. "BaseConnect" or caption + ":KarZapisz"
    long number = 0;     // the error number (Jet numbers for database errors)
    QString source;      // "DAO.Database", "Zedezaz", or a component's own name
    QString description; // the raised description (never carries a password)
    QString explanation; // the Polish explanation from "Errormsg.txt"
};

// Receives every error that ErrorShow reports.
class ErrorReporter {
public:
    virtual ~ErrorReporter() = default;
    // Shows or records the error; returns when the user is done with it.
    virtual void report(const ErrorReport& error) = 0;
};

// Keeps every report instead of showing it; for tests and for callers that collect errors.
class RecordingErrorReporter : public ErrorReporter {
public:
    void report(const ErrorReport& error) override { m_reports.push_back(error); }
    const std::vector<ErrorReport>& reports() const { return m_reports; }
    void clear() { m_reports.clear(); }

private:
    std::vector<ErrorReport> m_reports;
};

// The reporter ErrorShow uses now. Until the program installs the error window (or a test
// installs its own), errors are shown as a plain critical message box through ui::prompt(),
// so a test that meets an error nobody expected fails on an unexpected box.
ErrorReporter& errorReporter();
// Installs `reporter` (not owned; nullptr restores the fall-back) and returns the previous
// one, or nullptr when the fall-back was in use.
ErrorReporter* setErrorReporter(ErrorReporter* reporter);

// Installs a reporter for the lifetime of the object and restores the previous one after.
class ScopedErrorReporter {
public:
    explicit ScopedErrorReporter(ErrorReporter* reporter) : m_previous(setErrorReporter(reporter)) {}
    ~ScopedErrorReporter() { setErrorReporter(m_previous); }
    ScopedErrorReporter(const ScopedErrorReporter&) = delete;
    ScopedErrorReporter& operator=(const ScopedErrorReporter&) = delete;

private:
    ErrorReporter* m_previous;
};

// Reports the pending error (std::current_exception(): call it inside a catch block) with
// `label` naming the failing procedure. `unused` is accepted for the callers that pass a
// second text and is ignored. Returns when the reporter is done (the error window closed).
// Outside a catch block it reports error 0 with an empty description.
void ErrorShow(const QString& label, const QString& unused = QString());

} // namespace zz
