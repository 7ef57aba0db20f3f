// Screen resolution read from Qt; the conversions round as the host's scale arithmetic did.
#include "platform/ui/twips.h"

#include <cmath>
#include <QGuiApplication>
#include <QScreen>

namespace ui {
namespace {

// Logical dots per inch of the primary screen along one axis. It falls back to 96 when there is no
// screen or the screen reports zero or less, so the divisions below never divide by zero.
double dpi(bool horizontal)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 96.0;
    const double d = horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
    return d > 0 ? d : 96.0;
}

} // namespace

double twipsPerPixelX() { return 1440.0 / dpi(true); }
double twipsPerPixelY() { return 1440.0 / dpi(false); }

// At 96 dpi there are 15 twips per pixel, so 1000 twips is 66.67 pixels and rounds to 67. lround
// takes halves away from zero.
int twipsToPixelsX(double twips) { return int(std::lround(twips / twipsPerPixelX())); }
int twipsToPixelsY(double twips) { return int(std::lround(twips / twipsPerPixelY())); }
int pixelsToTwipsX(int pixels) { return int(std::lround(pixels * twipsPerPixelX())); }
int pixelsToTwipsY(int pixels) { return int(std::lround(pixels * twipsPerPixelY())); }

QRect twipsToPixels(double left, double top, double width, double height)
{
    return QRect(twipsToPixelsX(left), twipsToPixelsY(top), twipsToPixelsX(width), twipsToPixelsY(height));
}

// Reads the rectangle's own left, top, width and height as twips and converts each value on its
// own axis.
QRect twipsToPixels(const QRect& twips)
{
    return twipsToPixels(twips.left(), twips.top(), twips.width(), twips.height());
}

} // namespace ui
