// Reading the guide's source: the blocks, the numbering and anchors of headings, the inline
// markup with its index terms, faults that must stop the build, and the index's order.
#include <gtest/gtest.h>

#include <QSet>
#include <QString>
#include <QStringList>

#include "docs/helpgen/guide_document.h"
#include "docs/helpgen/guide_html.h"
#include "docs/helpgen/guide_index.h"
#include "docs/helpgen/guide_inline.h"

namespace helpgen {
namespace {

// Six blocks follow the title line "% Tytuł". The two-line HTML comment yields no block at all.
TEST(GuideDocumentTest, BlocksOfEveryKindAreRead)
{
    // Lines of a paragraph, of a list item and of a note are joined with one space. The indented
    // "dalej" continues the nested item before it. The numbered item "1. numer" stays in the same
    // list block as the unordered ones.
    const Guide g = parseGuide(QStringLiteral("% Tytuł\n"
                                              "<!-- uwaga\n dla piszącego -->\n"
                                              "# Pierwszy\n"
                                              "Zdanie pierwsze\n"
                                              "i jego dalszy ciąg.\n"
                                              "\n"
                                              "- punkt\n"
                                              "  - pod-punkt\n"
                                              "  dalej\n"
                                              "1. numer\n"
                                              "| A | B |\n"
                                              "|---|---|\n"
                                              "| x {{y|z}} | \\| |\n"
                                              "![Okno](obrazy/okno.png)\n"
                                              "> Uwaga\n"
                                              "> druga linia\n"));
    // The problems are joined into the failure message, so a parse fault shows its text and not
    // only that the list was non-empty.
    ASSERT_TRUE(g.problems.isEmpty()) << g.problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(g.title, QStringLiteral("Tytuł"));
    ASSERT_EQ(g.blocks.size(), 6);
    EXPECT_EQ(g.blocks[0].kind, BlockKind::Heading);
    EXPECT_EQ(g.blocks[1].kind, BlockKind::Paragraph);
    EXPECT_EQ(g.blocks[1].text, QStringLiteral("Zdanie pierwsze i jego dalszy ciąg."));

    const Block& list = g.blocks[2];
    ASSERT_EQ(list.kind, BlockKind::List);
    ASSERT_EQ(list.items.size(), 3);
    EXPECT_EQ(list.items[0].level, 0);
    EXPECT_EQ(list.items[1].level, 1);
    EXPECT_EQ(list.items[1].text, QStringLiteral("pod-punkt dalej"));
    EXPECT_TRUE(list.items[2].ordered);

    const Block& table = g.blocks[3];
    ASSERT_EQ(table.kind, BlockKind::Table);
    ASSERT_EQ(table.rows.size(), 2); // the rule row is not a row
    // A "|" inside "{{...}}" does not split a cell, and neither does an escaped "\|". Both reach
    // the row unchanged, backslash included, because a cell's markup is only handled when the cell
    // is written out as HTML.
    EXPECT_EQ(table.rows[1], (QStringList{QStringLiteral("x {{y|z}}"), QStringLiteral("\\|")}));

    EXPECT_EQ(g.blocks[4].kind, BlockKind::Picture);
    EXPECT_EQ(g.blocks[4].path, QStringLiteral("obrazy/okno.png"));
    EXPECT_EQ(g.blocks[4].text, QStringLiteral("Okno"));
    EXPECT_EQ(g.blocks[5].kind, BlockKind::Note);
    EXPECT_EQ(g.blocks[5].text, QStringLiteral("Uwaga druga linia"));
}

TEST(GuideDocumentTest, HeadingsAreNumberedAndGetUniqueAnchors)
{
    // Level-three headings get no number but still get an anchor. The repeated title "Dane firmy"
    // keeps the plain anchor the first time. The second time, its number is appended with dots
    // turned into hyphens, giving "dane-firmy-2-1".
    const Guide g = parseGuide(QStringLiteral("% T\n# Dokumenty\n## Źródło dostaw\n### Szczegóły\n## Dane firmy\n"
                                              "# Słowniki\n## Dane firmy\n"));
    ASSERT_TRUE(g.problems.isEmpty());
    QStringList seen;
    for (const Block& b : g.blocks)
        seen << b.number + QLatin1Char('|') + b.id;
    EXPECT_EQ(seen, (QStringList{"1|dokumenty", "1.1|zrodlo-dostaw", "|szczegoly", "1.2|dane-firmy", "2|slowniki",
                                 "2.1|dane-firmy-2-1"}));
    // The two level-one headings give two chapters.
    EXPECT_EQ(chapters(g).size(), 2);
}

TEST(GuideDocumentTest, AnchorsDropPolishMarksAndPunctuation)
{
    const struct {
        const char* title;
        const char* anchor;
    } cases[] = {
        {"Dane firmy", "dane-firmy"},
        {"Zamknięcie miesiąca", "zamkniecie-miesiaca"},
        {"ŁÓDŹ, ŻÓŁW i Ćma", "lodz-zolw-i-cma"},
        {"Dokument magazynowy [Nowy]", "dokument-magazynowy-nowy"},
        {"Obroty wg towarów - analitycznie", "obroty-wg-towarow-analitycznie"},
        {"P+ i P-", "p-i-p"},
    };
    // Polish letters with marks become plain letters, Ł included, and case is lowered. Each run of
    // spaces and punctuation becomes one hyphen, with none left at either end. So "P+ i P-" gives
    // "p-i-p", and " - " inside a title gives a single hyphen.
    for (const auto& c : cases)
        EXPECT_EQ(headingAnchor(QString::fromUtf8(c.title)), QString::fromUtf8(c.anchor)) << c.title;
}

TEST(GuideDocumentTest, FaultsOfTheSourceAreNamedWithTheirLine)
{
    const struct {
        const char* source;
        const char* fault;
    } cases[] = {
        {"# Rozdział\n", "no title line"},
        {"% T\n## Sekcja\n", "line 2: a section comes before the first chapter"},
        {"% T\n# R\n| a | b |\n| c |\n", "line 3: the table's rows differ"},
        {"% T\n# R\n<!-- bez końca\n", "a comment is not closed"},
    };
    for (const auto& c : cases) {
        const Guide g = parseGuide(QString::fromUtf8(c.source));
        EXPECT_TRUE(g.problems.join(QLatin1Char('\n')).contains(QString::fromUtf8(c.fault)))
            << c.source << " gave: " << g.problems.join(QLatin1Char('\n')).toStdString();
    }
}

// The two targets differ only in references: a browser gets a link, print gets the shown text in
// italics. A bracket not followed by "(...)" stays plain text. A term with a bar shows its left
// part, and one with nothing before the bar writes nothing.
TEST(GuideInlineTest, MarkupBecomesHtmlAndTermsEnterTheIndex)
{
    const QSet<QString> anchors{QStringLiteral("dane-firmy")};
    const struct {
        const char* text;
        const char* browser;
        const char* print;
    } cases[] = {
        {"**Zapisz** i *Anuluj*", "<b>Zapisz</b> i <i>Anuluj</i>", "<b>Zapisz</b> i <i>Anuluj</i>"},
        {"plik `a<b>.txt`", "plik <code>a&lt;b&gt;.txt</code>", "plik <code>a&lt;b&gt;.txt</code>"},
        {"3 \\* 4 & \"x\"", "3 * 4 &amp; &quot;x&quot;", "3 * 4 &amp; &quot;x&quot;"},
        {"zob. [Dane](#dane-firmy)", "zob. <a href=\"#dane-firmy\">Dane</a>", "zob. <i>Dane</i>"},
        {"okno [Nowy], zob. [Dane](#dane-firmy)", "okno [Nowy], zob. <a href=\"#dane-firmy\">Dane</a>",
         "okno [Nowy], zob. <i>Dane</i>"},
        {"menu {{Baza}}", "menu <a name=\"t1\">Baza</a>", "menu <a name=\"t1\">Baza</a>"},
        {"polecenie {{Zapisz jako|Zapisz jako...}}", "polecenie <a name=\"t1\">Zapisz jako</a>",
         "polecenie <a name=\"t1\">Zapisz jako</a>"},
        {"tekst{{|Ukryte hasło}}", "tekst", "tekst"},
    };
    for (const auto& c : cases) {
        // Each case uses new writers, so term anchors restart at "t1" every time.
        InlineWriter browser(Target::Browser, anchors);
        InlineWriter print(Target::Print, anchors);
        EXPECT_EQ(browser.html(QString::fromUtf8(c.text)), QString::fromUtf8(c.browser)) << c.text;
        EXPECT_EQ(print.html(QString::fromUtf8(c.text)), QString::fromUtf8(c.print)) << c.text;
        EXPECT_TRUE(browser.problems().isEmpty()) << c.text;
    }

    // One writer given a section collects one entry per term, in order of appearance. The entry's
    // term is the part after the bar, not the text shown on the page.
    InlineWriter w(Target::Browser, anchors);
    w.setSection(QStringLiteral("Dane firmy"), QStringLiteral("dane-firmy"));
    w.html(QStringLiteral("{{Zapisz jako|Zapisz jako...}} i {{|Otwórz...}}"));
    ASSERT_EQ(w.entries().size(), 2);
    EXPECT_EQ(w.entries()[0].term, QStringLiteral("Zapisz jako..."));
    EXPECT_EQ(w.entries()[0].anchor, QStringLiteral("t1"));
    EXPECT_EQ(w.entries()[1].term, QStringLiteral("Otwórz..."));
    EXPECT_EQ(w.entries()[1].anchor, QStringLiteral("dane-firmy")); // a hidden term points at its section
    EXPECT_EQ(w.entries()[1].section, QStringLiteral("Dane firmy"));
}

TEST(GuideInlineTest, BrokenMarkupIsAFault)
{
    // Each text breaks one rule: an unclosed "{{"; an unclosed "**"; a reference to an anchor
    // missing from the empty set; a reference that is neither "#" nor a web address; a term that
    // is empty once its spaces are trimmed.
    for (const char* text : {"{{bez końca", "**pogrubione", "[x](#nie-ma)", "[x](plik.html)", "{{ | }}"}) {
        InlineWriter w(Target::Browser, {});
        w.html(QString::fromUtf8(text));
        EXPECT_FALSE(w.problems().isEmpty()) << text;
    }
}

TEST(GuideIndexTest, TermsSortAsPolishWordsUnderTheirLetters)
{
    QList<IndexEntry> entries;
    for (const char* term : {"Zamknięcie miesiąca", "Łączenie", "Lista", "Ćwiczenie", "Cena", "„Folder pomoc”", "cena",
                             "Ścieżka", "Sumuj", "PZ", "P+", "Obroty"})
        entries << IndexEntry{QString::fromUtf8(term), QStringLiteral("a"), QStringLiteral("S"), QStringLiteral("a")};
    // "Cena" and "cena" merge with case ignored, keeping the first spelling, and share one place
    // because both sit in section "S". This entry's section "Inna" adds a second place, hence
    // "Cena(2)".
    entries << IndexEntry{QStringLiteral("Cena"), QStringLiteral("b"), QStringLiteral("Inna"), QStringLiteral("b")};
    const QList<IndexGroup> groups = buildIndex(entries);
    QStringList seen;
    for (const IndexGroup& g : groups) {
        QStringList terms;
        for (const IndexTerm& t : g.terms)
            terms << t.term + QStringLiteral("(%1)").arg(t.places.size());
        seen << g.letter + QLatin1Char(':') + terms.join(QLatin1Char(','));
    }
    // Marked letters form their own groups right after their plain letter (C then Ć, L then Ł, S
    // then Ś). The opening quotation mark is skipped when the letter is chosen, so that term falls
    // under "F". "P+" sorts before "PZ" because punctuation is ignored.
    EXPECT_EQ(seen, (QStringList{QStringLiteral("C:Cena(2)"), QStringLiteral("Ć:Ćwiczenie(1)"),
                                 QStringLiteral("F:„Folder pomoc”(1)"), QStringLiteral("L:Lista(1)"),
                                 QStringLiteral("Ł:Łączenie(1)"), QStringLiteral("O:Obroty(1)"),
                                 QStringLiteral("P:P+(1),PZ(1)"), QStringLiteral("S:Sumuj(1)"),
                                 QStringLiteral("Ś:Ścieżka(1)"), QStringLiteral("Z:Zamknięcie miesiąca(1)")}));
}

TEST(GuideHtmlTest, TheGuidePageHoldsTheContentsAndTheIndexPageLinksIntoIt)
{
    const Guide g = parseGuide(QStringLiteral("% Podręcznik\n# Start\nTekst {{Otwórz...}}.\n## Dane firmy\n"
                                              "![Okno](obrazy/okno.png)\n"));
    const BrowserPages pages = browserPages(g, QStringLiteral("2.3.30"));
    ASSERT_TRUE(pages.problems.isEmpty());
    EXPECT_TRUE(pages.guide.contains(QStringLiteral("id=\"spis-tresci\"")));
    // On the contents, chapters show "1." and sections "1.1" with no trailing dot.
    EXPECT_TRUE(pages.guide.contains(QStringLiteral("<a href=\"#start\">1. Start</a>")));
    EXPECT_TRUE(pages.guide.contains(QStringLiteral("<a href=\"#dane-firmy\">1.1 Dane firmy</a>")));
    EXPECT_TRUE(pages.guide.contains(QStringLiteral("<h2 id=\"dane-firmy\">1.1 Dane firmy</h2>")));
    EXPECT_TRUE(pages.guide.contains(QStringLiteral("<img src=\"obrazy/okno.png\"")));
    EXPECT_TRUE(pages.guide.contains(QStringLiteral("2.3.30")));
    // In the index, a marked term links to its numbered anchor on the guide page. A heading links
    // to its own anchor. Both links are labelled with the title of the section they stand in.
    EXPECT_TRUE(pages.index.contains(QStringLiteral("<span class=\"haslo\">Otwórz...</span> – <a href=\"")
                                     + GuidePageName + QStringLiteral("#t1\">Start</a>")));
    EXPECT_TRUE(pages.index.contains(QStringLiteral("<span class=\"haslo\">Dane firmy</span> – <a href=\"")
                                     + GuidePageName + QStringLiteral("#dane-firmy\">Dane firmy</a>")));

    // The printed document starts each chapter on a new page and gives the pages it is told.
    const QString printed = printDocument(g, QStringLiteral("2.3.30"), {{QStringLiteral("dane-firmy"), 7}}, {});
    // Chapter headings in print carry a page break and wrap their title in a named anchor, not an
    // id.
    EXPECT_TRUE(printed.contains(QStringLiteral("<h1 style=\"page-break-before:always\"><a name=\"start\">1. Start</a></h1>")));
    // Only "dane-firmy" has a page in the map, so its row shows 7.
    EXPECT_TRUE(printed.contains(QStringLiteral("1.1 Dane firmy</td><td align=\"right\" width=\"40\">7</td>")));
    EXPECT_TRUE(printed.contains(QStringLiteral("<b>1. Start</b></td><td style=\"padding-top:5px\" align=\"right\" "
                                                "width=\"40\">00</td>")))
        << "a page not yet known is held by a placeholder of two digits";
    // The printed index writes the heading term, a comma, then its page.
    EXPECT_TRUE(printed.contains(QStringLiteral("<p class=\"haslo\">Dane firmy, 7</p>")));
}

} // namespace
} // namespace helpgen
