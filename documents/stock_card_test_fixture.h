// Test fixture of the stock-card view: the document fixture with receipts and issues saved
// through the document save, so that lots and the issue lines drawing from them are real.
//   register 1: PZ 1/2025 (3 March) screws 10 at 5 (line 1), nuts 4 at 2 (line 2);
//               PZ 2/2025 (4 March) screws 5 at 6;
//               WZ 1/2025 (5 March) 3 screws, from PZ 1/2025 line 1;
//               WZ 2/2025 (6 March) line 1: 4 screws by FIFO, from PZ 1/2025 line 1 (3 left),
//                                   line 2: 2 screws from the named delivery PZ 2/2025;
//   register 2: PZ 1/2025 screws 5 at 1 and WZ 1/2025 of 2 of them: the same lot key as
//               register 1's first lot.
#pragma once
#include "documents/document_test_fixture.h"

namespace documents::testing {

class StockCardViewTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        saved(document(QStringLiteral("PZ"), QDate(2025, 3, 3), {line(Screw, 10, 5), line(Nut, 4, 2)}));
        saved(document(QStringLiteral("PZ"), QDate(2025, 3, 4), {line(Screw, 5, 6)}));
        saved(document(QStringLiteral("WZ"), QDate(2025, 3, 5), {line(Screw, 3, 0)}));
        saved(document(QStringLiteral("WZ"), QDate(2025, 3, 6),
                       {line(Screw, 4, 0), line(Screw, 2, 0, QStringLiteral("1\u2022PZ\u20222/2025\u20221"))}));
        useRegister(Second);
        saved(document(QStringLiteral("PZ"), QDate(2025, 3, 3), {line(Screw, 5, 1)}));
        saved(document(QStringLiteral("WZ"), QDate(2025, 3, 7), {line(Screw, 2, 0)}));
        useRegister(Main);
    }
};

} // namespace documents::testing
