// The Polish explanation of an error, looked up by section and number in "Errormsg.txt".
#pragma once
#include <QString>

namespace zz {

// The support's address for error reports.
QString ErrorReportAddress();

// The section of "Errormsg.txt" for an error's source: "DAO" when the source begins "DAO"
// (the database engine), "Program" when it is the product name "Zedezaz", else the source.
QString errorSection(const QString& source);

// The explanation stored under the number (in decimal) in the section. When the file is
// missing, a text saying so with the file's full path; when the number has no entry, a
// general text ("Błąd dostępu lub przetwarzania danych. " for "DAO", "Błąd programu. "
// otherwise) followed by the hint to mail the circumstances and Error.log to the support.
QString ErrorTextRead(const QString& section, long number);

} // namespace zz
