#include "platform/ui/title_width.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QWidget>

namespace ui {

int titleWidth(const QWidget& window)
{
    // Most window managers draw the title bold; the icon and three buttons take about ten
    // lines' height beside it.
    QFont bold = QGuiApplication::font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    return metrics.horizontalAdvance(window.windowTitle()) + 10 * metrics.height();
}

void fitTitle(QWidget& window)
{
    window.setMinimumWidth(std::max(window.minimumWidth(), titleWidth(window)));
}

} // namespace ui
