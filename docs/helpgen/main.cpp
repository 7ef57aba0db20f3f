// zedezaz-helpgen SOURCE OUTPUT-FOLDER VERSION
//
// Writes the help of the program from the guide's source: the guide page and the index page
// for a browser, their pictures, and the PDF manual, all into OUTPUT-FOLDER. Fails, naming
// every fault, when the source cannot be read as a guide, so that a broken guide stops the
// build.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextStream>

#include "docs/helpgen/guide_document.h"
#include "docs/helpgen/guide_html.h"
#include "docs/helpgen/guide_pdf.h"

namespace {

int fail(const QStringList& problems)
{
    QTextStream err(stderr);
    for (const QString& p : problems)
        err << "zedezaz-helpgen: " << p << '\n';
    return 1;
}

bool writeText(const QString& path, const QString& text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text.toUtf8());
    return file.commit();
}

// The pictures beside the pages, in the folder the pages name them in.
bool copyPictures(const helpgen::Guide& guide, const QDir& source, const QDir& output, QStringList& problems)
{
    for (const helpgen::Block& b : guide.blocks) {
        if (b.kind != helpgen::BlockKind::Picture)
            continue;
        const QString target = output.filePath(b.path);
        QDir().mkpath(QFileInfo(target).path());
        QFile::remove(target);
        if (!QFile::copy(source.filePath(b.path), target)) {
            problems << QStringLiteral("cannot copy the picture ") + b.path;
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // The generator lays out text and writes files; it never shows a window.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4)
        return fail({QStringLiteral("usage: zedezaz-helpgen SOURCE OUTPUT-FOLDER VERSION")});
    QFile sourceFile(args.at(1));
    if (!sourceFile.open(QIODevice::ReadOnly))
        return fail({QStringLiteral("cannot read ") + args.at(1)});
    const helpgen::Guide guide = helpgen::parseGuide(QString::fromUtf8(sourceFile.readAll()));
    if (!guide.problems.isEmpty())
        return fail(guide.problems);
    const helpgen::BrowserPages pages = helpgen::browserPages(guide, args.at(3));
    if (!pages.problems.isEmpty())
        return fail(pages.problems);

    const QDir source = QFileInfo(args.at(1)).dir();
    const QDir output(args.at(2));
    QDir().mkpath(output.path());
    QStringList problems;
    if (!copyPictures(guide, source, output, problems))
        return fail(problems);
    if (!writeText(output.filePath(helpgen::GuidePageName), pages.guide)
        || !writeText(output.filePath(helpgen::IndexPageName), pages.index))
        return fail({QStringLiteral("cannot write the pages in ") + output.path()});
    QString error;
    if (!helpgen::writeManual(guide, args.at(3), source.path(), output.filePath(helpgen::ManualName), &error))
        return fail({error});
    return 0;
}
