// Sizes the program's designs give in twips (1/1440 inch), turned into screen pixels and
// back with the screen's logical resolution (15 twips per pixel at 96 dots per inch).
#pragma once

namespace ui {

// Twips per pixel across and down, from the primary screen (96 dpi when there is none).
double twipsPerPixelX();
double twipsPerPixelY();

// Conversions rounding to the nearest whole unit.
int twipsToPixelsX(double twips);
int twipsToPixelsY(double twips);
int pixelsToTwipsX(int pixels);
int pixelsToTwipsY(int pixels);

} // namespace ui
