// The quick-search box shows its caption without the access-key marker a placeholder cannot
// show.
#include <QLineEdit>
#include <gtest/gtest.h>

#include "app/cardfile/quick_search_box.h"

namespace zz::testing {
namespace {

TEST(QuickSearchBox, CaptionShownWithoutTheAccessKeyMarker)
{
    const std::pair<const char*, const char*> table[] = {
        {"Nazwa", "Nazwa"}, {"Na&zwa kontrahenta", "Nazwa kontrahenta"}, {"Nu&mer && data", "Numer & data"}};
    QWidget parent;
    for (const auto& [label, shown] : table) {
        QLineEdit* box = quickSearchBox(&parent, "txtNazwa", QString::fromUtf8(label));
        EXPECT_EQ(box->objectName(), QStringLiteral("txtNazwa"));
        EXPECT_EQ(box->placeholderText(), QString::fromUtf8(shown)) << label;
        EXPECT_EQ(box->toolTip(), QString::fromUtf8(shown)) << label;
    }
}

} // namespace
} // namespace zz::testing
