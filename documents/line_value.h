// The value the line editor gives a line as the user types its quantity and price: valued as
// every document line is, so that the grid shows, and the save stores, what the issue save
// and re-pricing would write for the same quantity and price.
#pragma once
#include "platform/vb/variant.h"

namespace documents {

// The quantity (at its three places) times the price (at its four), exactly, rounded to the
// grosz halves to even: 1 x 0,125 is 0,12 and 38,22 x 13,25 is 506,42. A product beyond the
// currency range gives the plain double product, which the value field shows as "#".
vb::Variant wartoscPozycji(double quantity, double price);

} // namespace documents
