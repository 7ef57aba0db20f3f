// What the build wrote from the guide's source: the manual's text, read back from the PDF
// with pdftotext as any reader would get it, holds every chapter's title, and the guide page
// of the HTML help lists every chapter in its contents.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QString>

#include "docs/helpgen/guide_document.h"
#include "docs/helpgen/guide_html.h"
#include "docs/helpgen/guide_inline.h"

namespace helpgen {
namespace {

QString readHelpText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

class ManualTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        guide = parseGuide(readHelpText(QStringLiteral(ZEDEZAZ_GUIDE_SOURCE)));
        ASSERT_TRUE(guide.problems.isEmpty()) << guide.problems.join(QLatin1Char('\n')).toStdString();
        ASSERT_FALSE(chapters(guide).isEmpty());
    }
    static QString helpFile(const QString& name) { return QStringLiteral(ZEDEZAZ_HELP_DIR "/") + name; }
    Guide guide;
};

TEST_F(ManualTest, ThePdfsTextHoldsEveryChapterTitle)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), helpFile(ManualName),
                                                  QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(60000));
    ASSERT_EQ(pdftotext.exitCode(), 0) << pdftotext.readAllStandardError().toStdString();
    // Runs of white space as one blank, so that a title broken over two lines still matches.
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
    EXPECT_TRUE(text.contains(guide.title)) << guide.title.toStdString();
    for (const Block* chapter : chapters(guide)) {
        const QString numbered = chapter->number + QStringLiteral(". ") + chapter->text;
        // Once in the contents and once as the chapter's own heading.
        EXPECT_GE(text.count(numbered), 2) << numbered.toStdString();
    }
    EXPECT_TRUE(text.contains(QStringLiteral("Indeks")));
}

TEST_F(ManualTest, TheGuidePageListsEveryChapterAndTheIndexPageIsBeside)
{
    const QString page = readHelpText(helpFile(GuidePageName));
    ASSERT_FALSE(page.isEmpty());
    for (const Block* chapter : chapters(guide))
        EXPECT_TRUE(page.contains(QStringLiteral("<a href=\"#") + chapter->id + QStringLiteral("\">") + chapter->number
                                  + QStringLiteral(". ") + chapter->text.toHtmlEscaped() + QStringLiteral("</a>")))
            << chapter->text.toStdString();
    EXPECT_TRUE(readHelpText(helpFile(IndexPageName)).contains(QStringLiteral("<span class=\"haslo\">")));
}

} // namespace
} // namespace helpgen
