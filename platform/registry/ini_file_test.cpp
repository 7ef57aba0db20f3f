// Reading the error explanations and appending to the error log.
#include <gtest/gtest.h>
#include "platform/registry/ini_file.h"

#include <QFile>
#include <QTemporaryDir>

using namespace registry;

namespace {

// Gives an empty array when the file cannot be opened, so a missing file compares as having no
// content.
QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes the bytes exactly as given and replaces any earlier file, so each test controls the line
// endings and the leading bytes.
void store(const QString& path, const QByteArray& data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

TEST(IniFileTest, ReadsKeysOfTheGivenSection)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Errormsg.txt"));
    const QString longText(5000, QLatin1Char('x'));
    // The reader must cope with each of these: a comment line before any section, CRLF endings in
    // the first sections and LF in the last, blanks around a key and its value, a quoted value, a
    // value that itself holds '=', a key commented out with ';', and a 5000-character value.
    store(path, "\xEF\xBB\xBF; opisy b\xC5\x82\xC4\x99" "d\xC3\xB3w\r\n"
                "[DAO]\r\n3021=Brak bie\xC5\xbc\xC4\x85" "cego rekordu.\r\n"
                "[Program]\r\n  13 =  Niezgodno\xC5\x9B\xC4\x87 typ\xC3\xB3w  \r\n"
                "20=\"  w cudzys\xC5\x82owie  \"\r\n21=a=b\r\n; 22=komentarz\r\n"
                "[Inna sekcja]\n13=inny\n5=" + longText.toUtf8() + "\n");
    const IniFile ini(path);
    // Section names match in any letter case. Key 3021 exists only under DAO, so asking for it
    // under Program gives the default, and the commented-out key counts as missing.
    struct Case { const char* section; const char* key; QString expected; } cases[] = {
        {"DAO", "3021", QStringLiteral("Brak bieżącego rekordu.")},
        {"program", "13", QStringLiteral("Niezgodność typów")},
        {"PROGRAM", "20", QStringLiteral("  w cudzysłowie  ")},
        {"Program", "21", QStringLiteral("a=b")},
        {"Program", "22", QStringLiteral("brak")},
        {"Program", "3021", QStringLiteral("brak")},
        {"Inna sekcja", "13", QStringLiteral("inny")},
        {"Brak sekcji", "13", QStringLiteral("brak")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ini.read(QLatin1String(c.section), QLatin1String(c.key), QStringLiteral("brak")), c.expected)
            << c.section << " " << c.key;
    // With the default maxLength of 4000, the 5000-character value comes back cut to its first
    // 4000 characters.
    EXPECT_EQ(ini.read(QStringLiteral("Inna sekcja"), QStringLiteral("5")), longText.left(4000));
    EXPECT_TRUE(ini.hasSection(QStringLiteral("inna SEKCJA")));
    // A section name must match as a whole; its leading part is not enough.
    EXPECT_FALSE(ini.hasSection(QStringLiteral("Inna")));
    EXPECT_EQ(IniFile(dir.filePath(QStringLiteral("brak.txt"))).read(QStringLiteral("DAO"), QStringLiteral("1"), QStringLiteral("d")),
              QStringLiteral("d"));
}

TEST(IniFileTest, WritesIntoSectionsCreatingFileAndSection)
{
    QTemporaryDir dir;
    // The file's folder does not exist yet, so a successful write also creates that folder.
    const QString path = dir.filePath(QStringLiteral("log/Error.log"));
    IniFile log(path);
    EXPECT_FALSE(log.hasSection(QStringLiteral("14-12-2026 10:15")));
    ASSERT_TRUE(log.write(QStringLiteral("14-12-2026 10:15"), QStringLiteral("Program"), QStringLiteral("Zedezaz ver. 2.3.30")));
    ASSERT_TRUE(log.write(QStringLiteral("14-12-2026 10:15"), QStringLiteral("Źródło"), QStringLiteral("DAO.Database")));
    // Each line break becomes one blank, and a CRLF pair counts as one break, so the three lines
    // come back as one line with two blanks.
    ASSERT_TRUE(log.write(QStringLiteral("14-12-2026 10:16"), QStringLiteral("Opis"), QStringLiteral("pierwsza\r\ndruga\nlinia")));
    // The same key in the same section replaces the earlier entry in place.
    ASSERT_TRUE(log.write(QStringLiteral("14-12-2026 10:15"), QStringLiteral("program"), QStringLiteral("Zedezaz(1) ver. 2.3.30")));
    ASSERT_TRUE(log.write(QStringLiteral("14-12-2026 10:15"), QStringLiteral("Numer"), QStringLiteral("3021")));

    // The written file has LF endings. A key named again in other case keeps its first spelling
    // and stays where it was, and a new key goes at the end of its section.
    EXPECT_EQ(contents(path), QByteArray("[14-12-2026 10:15]\n"
                                         "Program=Zedezaz(1) ver. 2.3.30\n"
                                         "\xC5\xB9r\xC3\xB3" "d\xC5\x82o=DAO.Database\n"
                                         "Numer=3021\n"
                                         "[14-12-2026 10:16]\n"
                                         "Opis=pierwsza druga linia\n"));
    EXPECT_TRUE(log.hasSection(QStringLiteral("14-12-2026 10:15")));
    EXPECT_EQ(log.read(QStringLiteral("14-12-2026 10:16"), QStringLiteral("OPIS")), QStringLiteral("pierwsza druga linia"));
}

TEST(IniFileTest, WritingKeepsTheRestOfTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Error.log"));
    store(path, "; komentarz\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n");
    ASSERT_TRUE(IniFile(path).write(QStringLiteral("a"), QStringLiteral("z"), QStringLiteral("3")));
    // Section "a" matches "[A]". The new key goes right after that section's last key, before the
    // blank line; the comment and the blank line stay, and CRLF endings become LF.
    EXPECT_EQ(contents(path), QByteArray("; komentarz\n[A]\nx=1\nz=3\n\n[B]\ny=2\n"));
}

} // namespace
