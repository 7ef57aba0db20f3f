// The raw reading beside the consistency test's check run.
#include "bench/consistency_floor.h"

#include <utility>

namespace bench {

double readConsistencyFloor(sqlite3* db, int registerId)
{
    double sum = 0;
    const std::pair<const char*, int> passes[] = {
        {"SELECT Inddok, Numer, Pozycja, Rodzaj, Data, Indpro, Ilosc, Cenazak, WartNetto, ZInddok, ZNumer, "
         "ZPozycja, ZData FROM mgpoz NOT INDEXED WHERE Indrmg = ?", 4},
        {"SELECT Inddok, Numer, Pozycja, Indpro, Ilosc, Iloscpocz, Cenazak, WartNetto FROM mgkar NOT INDEXED WHERE "
         "Indrmg = ?", 3},
        {"SELECT Numer, Pozycja, Indpro, Ilosc, Cenazak, WartNetto FROM mgrem NOT INDEXED WHERE Indrmg = ?", 2},
        {"SELECT Inddok, Numer, Rodzaj, WartNetto FROM mgdok NOT INDEXED WHERE Indrmg = ?", 2},
    };
    for (const auto& [sql, times] : passes)
        for (int t = 0; t < times; ++t) {
            sqlite3_stmt* stmt = nullptr;
            // Prepared afresh for every pass, so preparing is counted in the floor as well.
            sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
            sqlite3_bind_int(stmt, 1, registerId);
            // Each value read in its stored type, without a conversion.
            while (sqlite3_step(stmt) == SQLITE_ROW)
                for (int c = 0; c < sqlite3_column_count(stmt); ++c)
                    sum += sqlite3_column_type(stmt, c) == SQLITE_TEXT ? double(sqlite3_column_text(stmt, c)[0])
                                                                       : sqlite3_column_double(stmt, c);
            sqlite3_finalize(stmt);
        }
    // Returned so that the caller can keep the reads from being optimised away.
    return sum;
}

} // namespace bench
