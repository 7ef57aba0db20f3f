// Qt's standard texts come out in Polish once the translations are installed.
#include "platform/ui/qt_translations.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

TEST(QtTranslations, StandardTextsArePolish)
{
    QTranslator* translator = ui::installQtTranslations();
    // Stops the test at once when the translation files are missing.
    ASSERT_NE(translator, nullptr) << "Qt's Polish translations are not installed";
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Anuluj"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Szukaj w:"));
    // Removing and deleting the translator undoes the install, so the last check sees the English
    // source text again and later tests do not inherit Polish.
    QCoreApplication::removeTranslator(translator);
    delete translator;
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}
