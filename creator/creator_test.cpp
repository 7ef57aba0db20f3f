// daroduv as the program and the user run it: a child process with the test's private
// registry. New files carry the schema; an upgrade restores what an older file lacks and
// keeps every row; every failure answers "Error" and leaves the file byte for byte.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "app/schema/schema.h"
#include "app/shell/registry_routines.h"
#include "creator/testdb/structure_check.h"
#include "creator/testdb/test_database.h"
#include "creator/update_status.h"
#include "platform/dao/db_engine.h"

namespace {

// What a finished child left behind: its exit code, or -1 when it did not end normally, and its
// output and error text.
struct ChildRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Starts the built daroduv with the arguments, writes any input, then closes its standard input. A
// child that reads a password therefore sees the end of input instead of waiting. A run longer
// than two minutes fails the test.
ChildRun runDaroduv(const QStringList& args, const QByteArray& input = {})
{
    QProcess process;
    process.start(QStringLiteral(DARODUV_PATH), args);
    EXPECT_TRUE(process.waitForStarted());
    if (!input.isEmpty())
        process.write(input);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(120000));
    ChildRun run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The status the child records in the registry; the tests expect Ok or Error.
QString status()
{
    return zz::RegValueRead(creator::updateStatusKey(), creator::UpdateStatusValue).toString();
}

void resetStatus()
{
    // Sets the status to "?" before each run, so a status found afterwards can only have been
    // written by that run.
    zz::RegSaveString(creator::updateStatusKey(), creator::UpdateStatusValue, QStringLiteral("?"));
}

QByteArray bytes(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads as empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The folder's files apart from the lock files, which any open leaves behind.
QStringList filesIn(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    names.removeIf([](const QString& n) { return n.endsWith(QLatin1String(".lck")); });
    return names;
}

dao::Workspace workspace()
{
    // A workspace for the Admin user with no password. Each helper closes its own.
    return dao::dbEngine().CreateWorkspace(QString(), QStringLiteral("Admin"));
}

std::string joined(const QStringList& lines)
{
    return lines.join(QLatin1Char('\n')).toStdString();
}

QString cell(const vb::Variant& v)
{
    // Null cells show as <Null> so they cannot be mistaken for empty text.
    return v.isNull() ? QStringLiteral("<Null>") : v.toString();
}

// Every row of each table, read through the columns given, as text.
QStringList dumpRows(const QString& path, const QString& password,
                     const std::vector<std::pair<QString, QStringList>>& tables)
{
    dao::Workspace ws = workspace();
    dao::Database db = ws.OpenDatabase(path, false, true, password);
    QStringList dump;
    for (const auto& [table, columns] : tables) {
        // Columns are selected by name, so the same list reads a file both before and after an
        // upgrade adds columns. Rows come in the order the snapshot returns them, each written as
        // "table: a | b".
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT %1 FROM %2").arg(columns.join(", "), table),
                                             dao::RecordsetType::Snapshot);
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList row;
            for (const QString& c : columns)
                row << cell(rs.value(c));
            dump << table + QStringLiteral(": ") + row.join(QStringLiteral(" | "));
        }
    }
    ws.Close();
    return dump;
}

QStringList programRows(const QString& path, const QString& password = {})
{
    // The dbprg rows: program code, program name and structure version.
    return dumpRows(path, password, {{"dbprg", {"Indprg", "Nazwa", "VerMajor", "VerMinor"}}});
}

// The columns a lot's place is kept in (mgkar.Kolejnosc, mgpoz.ZKolejnosc).
bool placeColumn(const QString& name)
{
    return name == QLatin1String("Kolejnosc") || name == QLatin1String("ZKolejnosc");
}

// Whether the index is one of the name indexes of the contractors and products, which files
// of structure 2.4 and older lack.
bool nameIndex(const dao::TableDef& table, const dao::IndexDef& index)
{
    return (table.name == QLatin1String("swkon") || table.name == QLatin1String("swpro"))
        && index.name == QLatin1String("Nazwa");
}

// A file as an older creator made it: without mgrem, swkon.Uwagi, the key of dbfir, the
// lot and month indexes of mgpoz, the index of emptied lots of mgkar, the places of lots and
// their indexes (the lots of a product indexed by date alone), the name indexes of the
// contractors and products, and the relation of document lines to products, at structure
// version 2.2, with rows.
void makeOlderDatabase(const QString& path, const QString& password)
{
    dao::Workspace ws = workspace();
    dao::Database db = ws.CreateDatabase(path);
    // Each table of the current MG schema is cut back to the older shape before it is created.
    for (dao::TableDef t : zz::schemaTables({"MG"})) {
        if (t.name == QLatin1String("mgrem"))
            continue;
        std::erase_if(t.indexes, [&t](const dao::IndexDef& ix) { return nameIndex(t, ix); });
        if (t.name == QLatin1String("swkon"))
            std::erase_if(t.fields, [](const dao::FieldDef& f) { return f.name == QLatin1String("Uwagi"); });
        if (t.name == QLatin1String("dbfir")) {
            // Indfir is the first field of dbfir. Removing it together with the table's indexes
            // leaves dbfir without a key.
            t.fields.erase(t.fields.begin()); // Indfir, the key
            t.indexes.clear();
        }
        if (t.name == QLatin1String("mgpoz"))
            std::erase_if(t.indexes, [](const dao::IndexDef& ix) {
                return ix.name == QLatin1String("Partia") || ix.name == QLatin1String("Okres");
            });
        if (t.name == QLatin1String("mgkar"))
            std::erase_if(t.indexes, [](const dao::IndexDef& ix) { return ix.name == QLatin1String("Pusta"); });
        // The lots of a product were indexed by date alone.
        std::erase_if(t.fields, [](const dao::FieldDef& f) { return placeColumn(f.name); });
        // Produkt is stripped of the place columns first, so it survives the next step, which
        // drops every index still naming one of them.
        for (dao::IndexDef& ix : t.indexes)
            if (ix.name == QLatin1String("Produkt"))
                ix.fields.removeIf(placeColumn);
        std::erase_if(t.indexes, [](const dao::IndexDef& ix) {
            return std::any_of(ix.fields.begin(), ix.fields.end(), placeColumn);
        });
        db.createTable(t);
    }
    // Relations whose foreign table is mgrem or mgpoz are left out. mgrem is not created, and the
    // older file lacks the relation of the document lines.
    for (const dao::RelationDef& r : zz::schemaRelations({"MG"})) {
        if (r.foreignTable != QLatin1String("mgrem") && r.foreignTable != QLatin1String("mgpoz"))
            db.createRelation(r);
    }
    const QStringList rows = {
        "INSERT INTO dbprg (Indprg, Nazwa, VerMajor, VerMinor) VALUES ('MG', 'Zedezaz', 2, 2)",
        "INSERT INTO dbfir (Nazwa, NIP) VALUES ('Hurtownia \"Żuraw\"', '123-456-78-90')",
        "INSERT INTO swgko (Nazwa) VALUES ('Odbiorcy')",
        "INSERT INTO swjed (Indjed, Nazwa) VALUES ('szt', 'sztuki')",
        "INSERT INTO swvat (Indvat, Nazwa, Wartosc, Wymksp) VALUES ('23', 'Podstawowa', 23, False)",
        "INSERT INTO swgpr (Nazwa, Rodzaj) VALUES ('Śruby', 'Towary')",
        "INSERT INTO swkon (Symbol, Aktywny, Indgko, Nazwa) VALUES ('ABC', True, 1, 'Firma ''ABC''')",
        "INSERT INTO swpko (Indkon, Imie, Nazwisko) VALUES (1, 'Jan', 'Kowalski')",
        "INSERT INTO swpro (Symbol, Indgpr, Nazwa, Indjed, Indvat, Cenazak) VALUES ('Ś-1', 1, 'Śruba M6', 'szt', '23', 1.25)",
        "INSERT INTO swrmg (Nazwa, Metoda) VALUES ('Główny', 'FIFO')",
        "INSERT INTO mgdok (Indrmg, Inddok, Numer, Rodzaj, WartNetto, Miesiac, Rok) VALUES (1, 'PZ', '1', 1, 12.5, 3, 2024)",
        "INSERT INTO mgpoz (Indrmg, Inddok, Numer, Pozycja, Indpro, Ilosc, Cenazak, WartNetto) VALUES (1, 'PZ', '1', 1, 1, 10, 1.25, 12.5)",
        "INSERT INTO mgkar (Indrmg, Inddok, Numer, Pozycja, Indpro, Ilosc, Iloscpocz, Cenazak) VALUES (1, 'PZ', '2', 1, 1, 5, 5, 1.5)",
        "INSERT INTO mgkar (Indrmg, Inddok, Numer, Pozycja, Indpro, Ilosc, Iloscpocz, Cenazak) VALUES (1, 'PZ', '1', 1, 1, 8, 10, 1.25)",
        "INSERT INTO mgpoz (Indrmg, Inddok, Numer, Pozycja, Rodzaj, Indpro, Ilosc, Cenazak, WartNetto, ZInddok, ZNumer, "
        "ZPozycja) VALUES (1, 'WZ', '1', 1, -1, 1, 2, 1.25, 2.5, 'PZ', '1', 1)",
        "INSERT INTO mgrea (Indrmg, Inddok, Numer, Nazwa) VALUES (1, 'BO', '0', 'Remanent początkowy')",
    };
    for (const QString& sql : rows)
        db.Execute(sql);
    // The password is set last, on a database that had none, after all rows are in.
    if (!password.isEmpty())
        db.NewPassword(QString(), password);
    ws.Close();
}

// The columns of the older file, table by table, to read its rows before and after.
std::vector<std::pair<QString, QStringList>> olderColumns()
{
    // Only the columns the older file has, so the same SELECTs can be run both before and after
    // the upgrade.
    std::vector<std::pair<QString, QStringList>> tables;
    for (const dao::TableDef& t : zz::schemaTables({"MG"})) {
        // mgrem is missing; dbprg gets its new version
        if (t.name == QLatin1String("mgrem") || t.name == QLatin1String("dbprg"))
            continue;
        QStringList columns;
        for (const dao::FieldDef& f : t.fields) {
            if (!(t.name == QLatin1String("swkon") && f.name == QLatin1String("Uwagi"))
                && !(t.name == QLatin1String("dbfir") && f.name == QLatin1String("Indfir")) && !placeColumn(f.name))
                columns << f.name;
        }
        tables.emplace_back(t.name, columns);
    }
    return tables;
}

// Each test works in its own temporary folder, removed together with the fixture.
class Daroduv : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString file(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }
};

// A name without an extension gets .mdb, and a name with one is kept as given, upper case
// included. Only the first case registers its file.
TEST_F(Daroduv, NewMakesTheSchemaOfTheProgramsNamed)
{
    struct Case {
        QStringList args;
        QString file;
        QStringList programs;
        bool registered;
    };
    const std::vector<Case> cases = {
        {{"new", file("firma")}, file("firma.mdb"), {"MG"}, true},
        {{"new", file("Sklep.MDB"), "--programs", "MG,FA,ZM", "--no-register"}, file("Sklep.MDB"), {"MG", "FA", "ZM"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const ChildRun run = runDaroduv(c.args);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        ASSERT_TRUE(QFile::exists(c.file));
        zz::testing::expectSchemaStructure(c.file, c.programs);

        QStringList expectedRows;
        for (const QString& code : c.programs)
            expectedRows << QStringLiteral("dbprg: %1 | %2 | 2 | 5").arg(code, zz::schemaProgram(code)->name);
        QStringList rows = programRows(c.file);
        // Both lists are sorted, so the order in which the rows were written does not matter.
        rows.sort();
        expectedRows.sort();
        EXPECT_EQ(joined(rows), joined(expectedRows));
        // The new file holds a single firm row with no name and OsobaFizyczna False.
        EXPECT_EQ(joined(dumpRows(c.file, {}, {{"dbfir", {"Nazwa", "OsobaFizyczna"}}})), "dbfir: <Null> | False");

        // The register entry is named after the file without its extension and sits under the
        // suite key. Its Folder value is the full path of the file, and Aktywna is 1.
        const QString key = zz::SuiteKey() + QStringLiteral("\\Bazy danych\\") + QFileInfo(c.file).completeBaseName();
        EXPECT_EQ(zz::RegKeyExists(key), c.registered);
        if (c.registered) {
            EXPECT_EQ(zz::RegValueRead(key, "Folder").toString(), c.file);
            EXPECT_EQ(zz::RegValueRead(key, "Aktywna").toString(), "1");
        }
    }
}

// An existing database is refused with a nonzero exit and is not rewritten, even in part.
TEST_F(Daroduv, NewNeverReplacesAnExistingFile)
{
    const QString path = zz::testing::makeTestDatabase();
    const QByteArray before = bytes(path);
    const ChildRun run = runDaroduv({"new", path, "--no-register"});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_EQ(bytes(path), before);
}

TEST_F(Daroduv, UpgradeRestoresTheStructureAndKeepsEveryRow)
{
    // Runs once without and once with a password. The password goes to standard input followed by
    // a newline.
    for (const QString& password : {QString(), QStringLiteral("Tajne hasło")}) {
        SCOPED_TRACE(password.isEmpty() ? "no password" : "password on standard input");
        const QString path = file(password.isEmpty() ? "stara.mdb" : "chroniona.mdb");
        makeOlderDatabase(path, password);
        // Rows before the upgrade, read through the older columns, to compare with the rows
        // afterwards.
        const QStringList rowsBefore = dumpRows(path, password, olderColumns());
        ASSERT_FALSE(rowsBefore.isEmpty());

        resetStatus();
        const ChildRun run = runDaroduv({"A|" + path}, password.isEmpty() ? QByteArray() : (password + "\n").toUtf8());
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(status(), "Ok");
        // Neither standard output nor the error output may contain the password.
        EXPECT_FALSE(run.out.contains(password.isEmpty() ? "\x01" : password));
        EXPECT_FALSE(run.err.contains(password.isEmpty() ? "\x01" : password));

        zz::testing::expectSchemaStructure(path, {"MG"}, password);
        // Every older row survives with the same values in the same columns.
        EXPECT_EQ(joined(dumpRows(path, password, olderColumns())), joined(rowsBefore));
        EXPECT_EQ(joined(programRows(path, password)), "dbprg: MG | Zedezaz | 2 | 5");
        // The lots keep the order of their row ids as their places, and the issue line the
        // place of its lot; the receipt line names no place.
        EXPECT_EQ(joined(dumpRows(path, password, {{"mgkar", {"Numer", "Kolejnosc"}}, {"mgpoz", {"Inddok", "ZKolejnosc"}}})),
                  "mgkar: 2 | 1\nmgkar: 1 | 2\nmgpoz: PZ | <Null>\nmgpoz: WZ | 2");
        // The file is still in the folder under its own name.
        EXPECT_EQ(filesIn(dir.path()).count(QFileInfo(path).fileName()), 1);

        // a second run finds nothing to do and leaves the file exactly as it is
        const QByteArray upgraded = bytes(path);
        resetStatus();
        // The second run always sends a line on standard input, just a newline when there is no
        // password. Equal bytes show that nothing was rewritten.
        EXPECT_EQ(runDaroduv({"A|" + path}, (password + "\n").toUtf8()).exitCode, 0);
        EXPECT_EQ(status(), "Ok");
        EXPECT_EQ(bytes(path), upgraded);
    }
}

// A 2.4 file differs from the schema only in the two name indexes. The upgrade must name each
// index it adds on standard output and keep the rows those indexes cover.
TEST_F(Daroduv, UpgradeOfAFileOfStructure24AddsTheNameIndexes)
{
    // The file as the creator of 2.4.0 made it, with a product and a contractor.
    const QString path = file("firma24.mdb");
    {
        dao::Workspace ws = workspace();
        dao::Database db = ws.CreateDatabase(path);
        for (dao::TableDef t : zz::schemaTables({"MG"})) {
            std::erase_if(t.indexes, [&t](const dao::IndexDef& ix) { return nameIndex(t, ix); });
            db.createTable(t);
        }
        for (const dao::RelationDef& r : zz::schemaRelations({"MG"}))
            db.createRelation(r);
        for (const char* sql :
             {"INSERT INTO dbprg (Indprg, Nazwa, VerMajor, VerMinor) VALUES ('MG', 'Zedezaz', 2, 4)",
              "INSERT INTO swgko (Nazwa) VALUES ('Odbiorcy')", "INSERT INTO swgpr (Nazwa, Rodzaj) VALUES ('Śruby', 'Towary')",
              "INSERT INTO swjed (Indjed, Nazwa) VALUES ('szt', 'sztuki')",
              "INSERT INTO swvat (Indvat, Nazwa, Wartosc) VALUES ('23', 'Podstawowa', 23)",
              "INSERT INTO swkon (Symbol, Aktywny, Indgko, Nazwa) VALUES ('ABC', True, 1, 'Przedsiębiorstwo Handlowo-Usługowe')",
              "INSERT INTO swpro (Symbol, Indgpr, Nazwa, Indjed, Indvat) VALUES ('Ś-1', 1, 'Śruba sześciokątna', 'szt', '23')"})
            db.Execute(QString::fromUtf8(sql));
        ws.Close();
    }
    const std::vector<std::pair<QString, QStringList>> names = {{"swkon", {"Indkon", "Nazwa"}}, {"swpro", {"Indpro", "Nazwa"}}};
    const QStringList rowsBefore = dumpRows(path, {}, names);

    resetStatus();
    const ChildRun run = runDaroduv({"A|" + path});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(status(), "Ok");
    EXPECT_TRUE(run.out.contains("Dodano indeks swkon.Nazwa")) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("Dodano indeks swpro.Nazwa")) << run.out.toStdString();
    zz::testing::expectSchemaStructure(path, {"MG"});
    EXPECT_EQ(joined(programRows(path)), "dbprg: MG | Zedezaz | 2 | 5");
    EXPECT_EQ(joined(dumpRows(path, {}, names)), joined(rowsBefore));
}

// The path given is a link into another folder. The target must get the new structure, and the
// link must stay a link rather than be replaced by a file.
TEST_F(Daroduv, UpgradeThroughALinkUpgradesTheFileAndKeepsTheLink)
{
    QDir(dir.path()).mkdir("dane");
    const QString target = file("dane/stara.mdb");
    makeOlderDatabase(target, {});
    const QString link = file("skrot.mdb");
    ASSERT_TRUE(QFile::link(target, link));

    resetStatus();
    const ChildRun run = runDaroduv({"A|" + link});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(status(), "Ok");
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    zz::testing::expectSchemaStructure(target, {"MG"});
}

// A current 2.5 file whose swjed.Nazwa is narrower than in the schema. The upgrade warns about the
// column on standard output and still answers Ok. It also writes nothing and leaves no other file
// in the folder.
TEST_F(Daroduv, UpgradeReportsAColumnItCannotChangeAndLeavesACurrentFileUntouched)
{
    const QString path = file("waska.mdb");
    {
        dao::Workspace ws = workspace();
        dao::Database db = ws.CreateDatabase(path);
        for (dao::TableDef t : zz::schemaTables({"MG"})) {
            if (t.name == QLatin1String("swjed"))
                t.fields[1].size = 20; // Nazwa, 30 in the schema
            db.createTable(t);
        }
        for (const dao::RelationDef& r : zz::schemaRelations({"MG"}))
            db.createRelation(r);
        db.Execute("INSERT INTO dbprg (Indprg, Nazwa, VerMajor, VerMinor) VALUES ('MG', 'Zedezaz', 2, 5)");
        ws.Close();
    }
    const QByteArray before = bytes(path);
    resetStatus();
    const ChildRun run = runDaroduv({"A|" + path});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(status(), "Ok");
    EXPECT_TRUE(run.out.contains("Uwaga: Pole swjed.Nazwa")) << run.out.toStdString();
    EXPECT_EQ(bytes(path), before);
    EXPECT_EQ(filesIn(dir.path()), QStringList{"waska.mdb"});
}

// Each case builds a file the upgrade must refuse, the standard input to send, and the error
// number expected after "błąd" on the error output. Every case must end with a nonzero exit, the
// status Error, the same bytes and the same files in the folder. Neither password may appear on
// the error output.
TEST_F(Daroduv, UpgradeFailureAnswersErrorAndLeavesTheFileAsItWas)
{
    struct Case {
        const char* label;
        std::function<QString()> prepare; // makes the file, returns its path
        QByteArray input;
        long error;
    };
    std::optional<dao::Workspace> holder; // keeps a file open for "in use"
    const std::vector<Case> cases = {
        {"not a database", [&] {
             QFile f(file("smieci.mdb"));
             f.open(QIODevice::WriteOnly);
             // 200 lines of text give a file that is not empty but is not a database either.
             for (int i = 0; i < 200; ++i)
                 f.write("To nie jest baza danych.\n");
             return f.fileName();
         }, {}, 3343},
        {"damaged database", [&] {
             const QByteArray whole = bytes(zz::testing::makeTestDatabase());
             QFile f(file("uszkodzona.mdb"));
             f.open(QIODevice::WriteOnly);
             // The first third of a real database's bytes.
             f.write(whole.left(whole.size() / 3));
             return f.fileName();
         }, {}, 3049},
        {"wrong password", [&] {
             // The file's password is "dobre", but "złe" is sent on standard input.
             makeOlderDatabase(file("haslo.mdb"), "dobre");
             return file("haslo.mdb");
         }, "złe\n", 3031},
        {"no password given", [&] {
             makeOlderDatabase(file("bez.mdb"), "dobre");
             // Same password, but standard input closes with nothing on it.
             return file("bez.mdb");
         }, {}, 3031},
        {"in use by another process", [&] {
             const QString path = zz::testing::makeTestDatabase();
             // This process keeps the database open while the child runs, so the child finds it in
             // use.
             holder = workspace();
             holder->OpenDatabase(path);
             return path;
         }, {}, 3045},
        {"no database of the suite", [&] {
             dao::Workspace ws = workspace();
             dao::Database db = ws.CreateDatabase(file("obca.mdb"));
             dao::FieldDef id;
             id.name = "Id";
             id.type = dao::DataType::Long;
             // A database with one table of its own and none of the suite's.
             db.createTable(dao::TableDef{"inne", {id}, {}});
             ws.Close();
             return file("obca.mdb");
         }, {}, 3078},
        {"a change refused half way", [&] {
             // an older swpko without its required Indkon, holding a row: the column
             // cannot be added, after the missing tables before it were already made
             dao::Workspace ws = workspace();
             dao::Database db = ws.CreateDatabase(file("polowa.mdb"));
             for (dao::TableDef t : zz::schemaTables({})) {
                 if (t.name == QLatin1String("swpko"))
                     std::erase_if(t.fields, [](const dao::FieldDef& f) { return f.name == QLatin1String("Indkon"); });
                 db.createTable(t);
             }
             // Version 2.2, so the upgrade tries to add Indkon to swpko, whose existing row has no
             // value for it. The case expects that failure to come after earlier changes, and the
             // file still to match its old bytes.
             db.Execute("INSERT INTO dbprg (Indprg, Nazwa, VerMajor, VerMinor) VALUES ('MG', 'Zedezaz', 2, 2)");
             db.Execute("INSERT INTO swpko (Imie) VALUES ('Jan')");
             ws.Close();
             return file("polowa.mdb");
         }, {}, 3314},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const QString path = c.prepare();
        const QByteArray before = bytes(path);
        // makeTestDatabase's file may lie outside the fixture's folder, so the folder is taken
        // from each path.
        const QStringList filesBefore = filesIn(QFileInfo(path).absolutePath());
        ASSERT_FALSE(before.isEmpty());

        resetStatus();
        const ChildRun run = runDaroduv({"A|" + path}, c.input);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_EQ(status(), "Error");
        EXPECT_TRUE(run.err.contains(QStringLiteral("błąd %1:").arg(c.error))) << run.err.toStdString();
        EXPECT_EQ(bytes(path), before);
        EXPECT_EQ(filesIn(QFileInfo(path).absolutePath()), filesBefore);
        EXPECT_FALSE(run.err.contains("dobre"));
        EXPECT_FALSE(run.err.contains("złe"));
        // Releases the held database so later cases find their files free.
        if (holder) {
            holder->Close();
            holder.reset();
        }
    }

    // a missing file is not made
    resetStatus();
    // A missing file is refused, and no file is created in its place.
    EXPECT_NE(runDaroduv({"A|" + file("brak.mdb")}).exitCode, 0);
    EXPECT_EQ(status(), "Error");
    EXPECT_FALSE(QFile::exists(file("brak.mdb")));

    // an upgrade command without a file still answers
    resetStatus();
    // A bare A| is refused by the argument reader, yet the status Error is still written.
    EXPECT_NE(runDaroduv({"A|"}).exitCode, 0);
    EXPECT_EQ(status(), "Error");
}

} // namespace
