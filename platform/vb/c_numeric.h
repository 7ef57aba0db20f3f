// The C library's number text in the C locale. printf and strtod follow LC_NUMERIC, which
// QApplication takes from the user's environment: on a Polish desktop they write and read
// "1,5". VB's rules work on the text with a point and put the regional separator in
// themselves, so every printf and strtod of theirs goes through here.
#pragma once
#include <string>

namespace vb {

// snprintf(format, precision, x) in the C locale; `format` takes one "*" precision and one
// double ("%.*f", "%.*e", "%.*G").
std::string cNumberText(const char* format, int precision, double x);

// strtod(text) in the C locale.
double cNumberValue(const std::string& text);

} // namespace vb
