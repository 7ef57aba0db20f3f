/*
 * Saves and restores user layouts in the registry under keys built from ProgKey, the window name
 * and the primary screen's width. Band widths are read and written through BandBar as "Bar n
 * Width" values, numbered from 1. Column widths go under "Kol n Width", numbered from 0, and are
 * converted between twips and pixels. A separate "Kol " + name switch decides whether column
 * layouts are restored at all. Stored numbers are read with vb::Val and rounded, so "1440.6" gives
 * 1441.
 */
#include "app/shell/layout_persistence.h"

#include <cmath>
#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTableView>

#include "app/shell/band_bar.h"
#include "app/shell/error_show.h"
#include "app/shell/registry_routines.h"
#include "platform/ui/twips.h"
#include "platform/vb/numbers.h"

namespace zz {

namespace {

// The leading number of a stored width, rounded to a whole number.
long storedNumber(const QString& text)
{
    return std::lround(vb::Val(text));
}

QString switchName(const QString& windowName)
{
    return QStringLiteral("Kol ") + windowName;
}

// The width the bar is laid out at. A window still being built has not been sized yet (a
// child widget starts 100 pixels wide), so its bar is measured at its window's width when
// the window was sized, otherwise at the screen's width, which a maximized card file gets.
int barLayoutWidth(const BandBar& bar)
{
    if (bar.isVisible())
        return bar.width();
    const QWidget* window = bar.window();
    if (window->testAttribute(Qt::WA_Resized))
        return window->width();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().width() : bar.width();
}

} // namespace

QString screenWidthText()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Falls back to "0" when there is no primary screen, giving keys that end in "\0".
    return QString::number(screen ? screen->geometry().width() : 0);
}

QString bandKey(const QString& windowName)
{
    // For "karMGKAR" on a 1920-pixel screen: ProgKey + "\Bar karMGKAR\1920"; the same window on
    // another screen width reads other values.
    return ProgKey() + QStringLiteral("\\Bar ") + windowName + QLatin1Char('\\') + screenWidthText();
}

QString columnKey(const QString& windowName)
{
    return ProgKey() + QStringLiteral("\\Kol ") + windowName + QLatin1Char('\\') + screenWidthText();
}

void CoolBarLoad(BandBar& bar, const QString& windowName, qint16 rowsAllowed)
{
    try {
        const QString key = bandKey(windowName);
        bool restored = false;
        for (int i = 0; i < bar.bandCount(); ++i) {
            // A missing value reads as "0" and leaves that band as it is.
            const long width =
                storedNumber(RegReadString(key, QStringLiteral("Bar %1 Width").arg(i + 1), QStringLiteral("0")));
            if (width > 0) {
                bar.setBandWidth(i, int(width));
                restored = true;
            }
        }
        // Checked after restoring; if the restored widths would need more rows than allowed, every
        // band falls back to its minimum width.
        if (bar.rowCount(barLayoutWidth(bar)) > rowsAllowed) {
            for (int i = 0; i < bar.bandCount(); ++i)
                bar.setBandWidth(i, bar.bandMinWidth(i));
            restored = true;
        }
        // The last band is widened only when nothing was stored and no reset happened.
        if (!restored && bar.bandCount() > 0)
            bar.setBandWidth(bar.bandCount() - 1, 5000);
        QApplication::processEvents();
    } catch (...) {
    }
}

void CoolBarSave(BandBar& bar, const QString& windowName)
{
    const QString key = bandKey(windowName);
    for (int i = 0; i < bar.bandCount(); ++i) {
        // Each band has its own try, so one failed write does not stop the rest.
        try {
            RegSaveString(key, QStringLiteral("Bar %1 Width").arg(i + 1), QString::number(bar.bandWidth(i)));
        } catch (...) {
        }
    }
}

void ColumnsSetWidth(QTableView& grid, const QString& windowName)
{
    // Declared outside the try so the error text can name the column that failed.
    int column = 0;
    try {
        // Only the exact text "1" enables restoring; the default "0" covers a missing switch.
        if (RegProgRead(switchName(windowName), QStringLiteral("0")) != QLatin1String("1"))
            return;
        const QString key = columnKey(windowName);
        QHeaderView* header = grid.horizontalHeader();
        // Without a model there are no columns to set.
        const int count = grid.model() ? grid.model()->columnCount() : 0;
        for (column = 0; column < count; ++column) {
            const long width =
                storedNumber(RegReadString(key, QStringLiteral("Kol %1 Width").arg(column), QStringLiteral("-1")));
            if (width > 0) {
                header->resizeSection(column, ui::twipsToPixelsX(double(width)));
                grid.setColumnHidden(column, false);
            } else if (width == 0) {
                grid.setColumnHidden(column, true);
            }
        }
        // Reset so that an error while reading the row height is reported as column 0.
        column = 0;
        const long rowHeight = storedNumber(RegReadString(key, QStringLiteral("Row Height"), QStringLiteral("0")));
        if (rowHeight > 226) {
            const int pixels = ui::twipsToPixelsY(double(rowHeight));
            QHeaderView* rows = grid.verticalHeader();
            // The minimum section size is lowered first, so a larger minimum cannot override the
            // stored row height.
            rows->setMinimumSectionSize(std::min(rows->minimumSectionSize(), pixels));
            rows->setDefaultSectionSize(pixels);
        }
    } catch (...) {
        ErrorShow(QStringLiteral("ColumnsSetWidth:") + windowName + QLatin1Char(':') + QString::number(column));
        // The switch is turned off so a failing layout is not applied again next time.
        RegProgSave(switchName(windowName), QStringLiteral("0"));
    }
}

void ColumnsSaveWidth(QTableView& grid, const QString& windowName, const QString& switchText)
{
    RegProgSave(switchName(windowName), switchText);
    // With any switch other than "1", the widths stored earlier are left in the registry
    // unchanged.
    if (switchText != QLatin1String("1"))
        return;
    const QString key = columnKey(windowName);
    const int count = grid.model() ? grid.model()->columnCount() : 0;
    for (int column = 0; column < count; ++column) {
        // A hidden column is stored as 0, which ColumnsSetWidth reads back as hidden.
        const int width = grid.isColumnHidden(column) ? 0 : ui::pixelsToTwipsX(grid.columnWidth(column));
        RegSaveString(key, QStringLiteral("Kol %1 Width").arg(column), QString::number(width));
    }
    RegSaveString(key, QStringLiteral("Row Height"),
                  QString::number(ui::pixelsToTwipsY(grid.verticalHeader()->defaultSectionSize())));
}

} // namespace zz
