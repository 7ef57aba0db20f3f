// Explanations of errors for the error window.
#include "app/shell/error_text.h"

#include <QFileInfo>

#include "app/shell/error_files.h"
#include "app/shell/program_info.h"
#include "platform/registry/ini_file.h"

namespace zz {

QString ErrorReportAddress()
{
    return QStringLiteral("pomoc@zedezaz.pl");
}

QString errorSection(const QString& source)
{
    // The prefix test is case-sensitive. "DAO.Recordset" and plain "DAO" give "DAO", while
    // "dao.Database" is returned unchanged.
    if (source.left(3) == QLatin1String("DAO"))
        return QStringLiteral("DAO");
    // Only the exact product name maps to "Program". The same name with " (1)" appended keeps its
    // own section.
    if (source == productName())
        return QStringLiteral("Program");
    return source;
}

QString ErrorTextRead(const QString& section, long number)
{
    const QString file = errorMessagesPath();
    // This check comes first so that a missing file is named by its full path instead of being
    // hidden behind the general text.
    if (!QFileInfo(file).isFile())
        return QStringLiteral("Brak dostępu do pliku opisów błędów: ") + file
            + QStringLiteral(" - sprawdź czy we wskazanym folderze znaduje się plik Errormsg.txt.");
    const QString text = registry::IniFile(file).read(section, QString::number(number), QString(), 4000);
    // The default is empty, so a number missing from the section, a section missing from the file,
    // or an empty entry all lead to the general text.
    if (!text.isEmpty())
        return text;
    // Only the exact section name "DAO" gets the data-access wording. Every other section,
    // including one the file lacks, gets the program wording.
    const QString general = section == QLatin1String("DAO") ? QStringLiteral("Błąd dostępu lub przetwarzania danych. ")
                                                            : QStringLiteral("Błąd programu. ");
    return general
        + QStringLiteral("Jeżeli nie jesteś w stanie określić przyczyny błędu wyślij informację o okolicznościach "
                         "jego występowania na adres: ")
        + ErrorReportAddress() + QStringLiteral("\r\n Do poczty załącz plik dziennika błędów: Error.log.");
}

} // namespace zz
