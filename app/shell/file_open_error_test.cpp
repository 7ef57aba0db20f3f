// The help-file check: a missing file and a file no program opens are told apart, and a
// file that can be opened passes silently.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/shell/file_open_error.h"
#include "testing/scripted_prompts.h"

namespace zz {
namespace {

// An information box with OK and the given title.
ui::PromptExpectation informationBox(const QString& text, const QString& title)
{
    ui::PromptExpectation box;
    box.text = text;
    box.style = ui::vbInformation;
    box.title = title;
    return box;
}

TEST(FileOpenErrorTest, MissingFileOrMissingProgramIsExplained)
{
    zz::testing::ScriptedPrompts prompts;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile help(dir.filePath(QStringLiteral("Zedezaz.pdf")));
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.write("%PDF-1.4\n");
    help.close();
    const QString explanation = QStringLiteral("Zainstaluj przeglądarkę plików PDF.");
    QStringList asked;
    const auto viewer = [&](const QString& path) { asked << path; return QStringLiteral("viewer.desktop"); };
    const auto none = [&](const QString& path) { asked << path; return QString(); };

    EXPECT_TRUE(FileOpenError(QStringLiteral("Zedezaz.pdf"), dir.path(), explanation, viewer));
    EXPECT_EQ(asked, QStringList{help.fileName()});

    const QString advice = QStringLiteral("Sprawdź czy plik: ") + dir.path()
                           + QStringLiteral("/Zedezaz.chm jest dostępny. Sprawdź foldery programu - menu "
                                            "Narzędzia, polecenie Parametry programu.");
    prompts.expect(informationBox(advice, QStringLiteral("Błąd otwarcia pliku")));
    EXPECT_FALSE(FileOpenError(QStringLiteral("Zedezaz.chm"), dir.path(), explanation, viewer));

    // The file is there but no program opens it: the explanation alone, no advice to look
    // for a file that is in its place.
    prompts.expect(informationBox(explanation, QStringLiteral("Błąd otwarcia pliku")));
    EXPECT_FALSE(FileOpenError(QStringLiteral("Zedezaz.pdf"), dir.path() + QLatin1Char('/'), explanation, none));
    EXPECT_TRUE(prompts.pending().isEmpty());
}

} // namespace
} // namespace zz
