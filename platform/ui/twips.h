// Sizes the program's designs give in twips (1/1440 inch), turned into screen pixels and
// back with the screen's logical resolution (15 twips per pixel at 96 dots per inch).
#pragma once
#include <QRect>

namespace ui {

// Twips per pixel across and down, from the primary screen (96 dpi when there is none).
double twipsPerPixelX();
double twipsPerPixelY();

// Conversions rounding to the nearest whole unit.
int twipsToPixelsX(double twips);
int twipsToPixelsY(double twips);
int pixelsToTwipsX(int pixels);
int pixelsToTwipsY(int pixels);
// A rectangle given in twips (left, top, width, height), each converted as above.
QRect twipsToPixels(double left, double top, double width, double height);
QRect twipsToPixels(const QRect& twips);

} // namespace ui
