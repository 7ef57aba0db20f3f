// Windows common-dialog filters turned into Qt name filters.
#include "platform/ui/file_filter.h"

#include <gtest/gtest.h>

namespace {

TEST(FileFilter, ConvertsPairs)
{
    // Each case pairs a Windows filter with the Qt filters expected from it. The "Obrazy" case
    // shows that a description naming only some of its patterns still gets the whole list
    // appended, and "Bez wzorca" shows that a description with no pattern list gets "(*)".
    const struct {
        const char* windows;
        QStringList qt;
    } cases[] = {
        {"", {}},
        {"Baza danych MS Access (*.mdb)|*.mdb", {QStringLiteral("Baza danych MS Access (*.mdb)")}},
        {"Rich Text Format (*.rtf)|*.rtf|Wszystkie pliki|*.*",
         {QStringLiteral("Rich Text Format (*.rtf)"), QStringLiteral("Wszystkie pliki (*)")}},
        {"Tekst|*.txt;*.csv", {QStringLiteral("Tekst (*.txt *.csv)")}},
        {"Obrazy (*.bmp)|*.bmp;*.jpg", {QStringLiteral("Obrazy (*.bmp) (*.bmp *.jpg)")}},
        {"Bez wzorca", {QStringLiteral("Bez wzorca (*)")}},
    };
    // The Windows text is streamed as the failure message, so a failing case names itself.
    for (const auto& c : cases)
        EXPECT_EQ(ui::qtNameFilters(QString::fromUtf8(c.windows)), c.qt) << c.windows;
}

} // namespace
