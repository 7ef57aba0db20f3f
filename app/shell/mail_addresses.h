// The fixed addresses of the mail the program prepares besides the error report (whose
// address is ErrorReportAddress, error_text.h).
#pragma once
#include <QString>

namespace zz {

// The support's address for questions ("Mam pytanie... (E-Mail)").
QString QuestionAddress();
// Put in the To line by SendOutlook2010Mail when the given recipient is not an address.
QString PlaceholderRecipient();

} // namespace zz
