// The font of a report object. Families are pinned to fonts the program installs (DejaVu
// and Liberation), so that a report lays out and prints the same on every machine.
#pragma once
#include <QString>

namespace report {

inline const QString fontSans = QStringLiteral("DejaVu Sans");
inline const QString fontLiberationSans = QStringLiteral("Liberation Sans");
inline const QString fontLiberationSerif = QStringLiteral("Liberation Serif");

struct ReportFont {
    QString family = fontSans;
    double Size = 9; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    friend bool operator==(const ReportFont&, const ReportFont&) = default;
};

} // namespace report
