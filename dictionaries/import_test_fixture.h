// Test fixture of the import suites: the dictionary fixture with a group, a payment form, a
// product group, a unit and a VAT rate to choose, and import files written into a
// temporary folder. Included by the *_test.cpp files only.
#pragma once
#include <QFile>
#include <QTemporaryDir>

#include "dictionaries/dictionary_test_fixture.h"
#include "dictionaries/import_file.h"
#include "dictionaries/import_simulation.h"

namespace zz::testing {

class ImportTest : public DictionaryTest {
protected:
    void SetUp() override
    {
        DictionaryTest::SetUp();
        exec(QStringLiteral("INSERT INTO swgko (Nazwa) VALUES ('Odbiorcy')"));
        exec(QStringLiteral("INSERT INTO swfpl (Nazwa) VALUES ('Przelew')"));
        exec(QStringLiteral("INSERT INTO swgpr (Nazwa) VALUES ('Towary')"));
        exec(QStringLiteral("INSERT INTO swjed (Indjed, Nazwa) VALUES ('szt', 'sztuka')"));
        exec(QStringLiteral("INSERT INTO swvat (Indvat, Nazwa, Wartosc) VALUES ('23', 'VAT 23%', 0.23)"));
        group = value(QStringLiteral("SELECT Indgko FROM swgko"));
        paymentForm = value(QStringLiteral("SELECT Indfpl FROM swfpl"));
        productGroup = value(QStringLiteral("SELECT Indgpr FROM swgpr"));
    }

    // Writes `bytes` as file `name` of the temporary folder; returns its path.
    QString writeFile(const QByteArray& bytes, const QString& name = QStringLiteral("import.csv"))
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return path;
    }

    // The grid of `dictionary` simulated from `bytes`, every line taken.
    ImportGrid simulate(const QByteArray& bytes, const QString& dictionary, const QString& separator = QStringLiteral(";"))
    {
        ImportGrid grid = ImportGrid::forDictionary(dictionary);
        ImportFileReader reader;
        EXPECT_TRUE(reader.open(writeFile(bytes)));
        EXPECT_EQ(simulateImport(reader, separator, grid, dictionary == QLatin1String("swkon"), {}),
                  SimulationEnd::EndOfFile);
        return grid;
    }

    QTemporaryDir dir;
    vb::Variant group, paymentForm, productGroup;
};

} // namespace zz::testing
