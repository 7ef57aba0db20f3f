// The database of a firm with five years of data, made once by the creator and filled through
// SQL with a fixed seed, then cached under the build folder: two registers, 50,000 products,
// 20,000 contractors, 200,000 documents with about 1,000,000 lines, the lots left by FIFO
// issues, an opening balance. Goods sold by weight or length come in three-decimal quantities
// at four-decimal prices, valued to the grosz as the save values them. The ledger is kept consistent while it is written (every issue
// line draws from a lot and carries its key, every lot holds what its receipt brought less
// what was issued, every header the sum of its lines), and the consistency test's check run
// must find nothing in either register before the file is cached.
#pragma once
#include <QString>

namespace bench::firm {

// The two registers; the first holds 124,000 documents, the second 76,000.
inline constexpr int MainRegister = 1;
inline constexpr int SecondRegister = 2;
inline constexpr int Products = 50000;
inline constexpr int Contractors = 20000;
inline constexpr int FirstYear = 2021;
inline constexpr int LastYear = 2025;
// Every UnusedEvery-th product is never named by a document, a lot or a sheet line, so the
// product list may delete it.
inline constexpr int UnusedEvery = 50;

// The two receipts of the main register dated CorrectionDate, of 11 and 100 lines, whose lots
// are large enough that every later issue of their products draws from them: partly issued.
inline constexpr const char* CorrectionDate = "2021-01-04";
inline constexpr int ShortCorrectionLines = 11;
inline constexpr int LongCorrectionLines = 100;

// The cached file (built, checked and cached on the first call of a run when missing or made
// from an older schema); std::exit(1) when the check run finds anything.
QString cachedDatabase();

} // namespace bench::firm
