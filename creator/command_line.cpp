// Reads daroduv's arguments into a Command.
#include "creator/command_line.h"

#include "app/schema/schema.h"

namespace creator {

namespace {

// An Invalid command holding only the message; every other field keeps its default.
Command invalid(const QString& error)
{
    Command c;
    c.kind = Command::Kind::Invalid;
    c.error = error;
    return c;
}

// Reads the arguments after "new": at most one file name, with options in any place. The first
// refused argument ends the reading and discards what was read so far.
Command parseCreate(const QStringList& args)
{
    Command c;
    c.kind = Command::Kind::Create;
    // MG is the default. The list is cleared each time --programs is read, so the last --programs
    // given wins.
    c.programs = {QStringLiteral("MG")};
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args.at(i);
        if (a == QLatin1String("--no-register")) {
            c.registerFile = false;
        } else if (a == QLatin1String("--programs") || a.startsWith(QLatin1String("--programs="))) {
            QString list;
            if (a.contains(QLatin1Char('=')))
                list = a.section(QLatin1Char('='), 1);
            else if (i + 1 < args.size())
                list = args.at(++i);
            c.programs.clear();
            for (const QString& code : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                // Codes are looked up trimmed, and the schema's own code is stored, so "mg"
                // becomes "MG". A code named twice is kept once, in the order first given.
                const zz::SchemaProgram* p = zz::schemaProgram(code.trimmed());
                if (!p)
                    return invalid(QStringLiteral("Nieznany program: %1").arg(code.trimmed()));
                if (!c.programs.contains(p->code))
                    c.programs << p->code;
            }
            if (c.programs.isEmpty())
                return invalid(QStringLiteral("Brak listy programów po --programs"));
        } else if (a.startsWith(QLatin1String("--"))) {
            // Refused before any value after it is read, so for "--pwd tajne" only "--pwd" appears
            // in the message.
            return invalid(QStringLiteral("Nieznana opcja: %1").arg(a));
        } else if (c.file.isEmpty()) {
            c.file = a;
        } else {
            return invalid(QStringLiteral("Za dużo argumentów"));
        }
    }
    // Options alone are not enough; a file name is required.
    if (c.file.isEmpty())
        return invalid(QStringLiteral("Brak nazwy pliku bazy"));
    return c;
}

} // namespace

// No arguments mean the window and "new" means create. A first argument starting with A| or a|
// means upgrade. Anything else is refused.
Command parseCommandLine(const QStringList& args)
{
    if (args.isEmpty())
        return Command{};
    const QString first = args.first();
    if (first == QLatin1String("new"))
        return parseCreate(args);
    if (first.startsWith(QLatin1String("A|"), Qt::CaseInsensitive)) {
        Command c;
        c.kind = Command::Kind::Upgrade;
        // The path may follow A| in the same argument, or be the only argument after a bare A|. A
        // bare A| alone is refused as a missing file. "A|file" followed by anything is refused as
        // too many arguments, and the extra argument is not echoed.
        c.file = first.mid(2);
        // "A|" and the path given as two arguments
        if (c.file.isEmpty() && args.size() == 2)
            c.file = args.at(1);
        else if (args.size() > 1)
            return invalid(QStringLiteral("Za dużo argumentów"));
        if (c.file.isEmpty())
            return invalid(QStringLiteral("Brak nazwy pliku bazy"));
        return c;
    }
    return invalid(QStringLiteral("Nieznane polecenie: %1").arg(first));
}

QString usageText()
{
    return QStringLiteral(
        "Użycie:\n"
        "  daroduv                         okno programu\n"
        "  daroduv new PLIK [--programs MG,FA,SP,ZM] [--no-register]\n"
        "                                  tworzy nową bazę (domyślnie programu MG)\n"
        "  daroduv \"A|PLIK\"                aktualizuje strukturę bazy; hasło bazy,\n"
        "                                  gdy jest potrzebne, w pierwszym wierszu\n"
        "                                  standardowego wejścia\n");
}

} // namespace creator
