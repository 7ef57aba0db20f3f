// What must hold of the stored ledger after any document operation, committed or refused,
// each rule a query for the rows that break it: lots within their delivery and holding what
// their receipt line (or opening-balance line) received less what issue lines took; every
// lot's own receipt line there with its product and price; every issue line naming a receipt
// line of its product and price; every line valued at its quantity times its price exactly,
// to the grosz, halves to the even grosz; every header worth the sum of its lines, and every
// line under its header's date, month, year and direction. The rules read the file through a
// connection of their own, in plain SQLite, into a snapshot they work on in memory, so that
// checking after each of thousands of operations stays cheap; the same snapshot is what the
// walk's model of the ledger (ledger_model_test_support.h) starts from. Nothing of the
// program is used to work out what a value must be: the money is counted here, in integers.
#pragma once
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>
#include <sqlite3.h>
#include <QFile>
#include <QStringList>

#include "platform/dao/sql_functions.h"
#include "platform/vb/currency.h"

namespace documents::testing {

// Money and quantities as the storekeeper counts them, worked out by the test alone: a
// quantity in thousandths, a price or a value in ten-thousandths (what a Currency column
// holds), their product exact and rounded once, halves to the even digit.
namespace exact {

// A stored quantity at its three places; a money column at its four.
inline std::int64_t thousandths(double quantity)
{
    return std::llround(quantity * 1000.0);
}
inline std::int64_t tenThousandths(double money)
{
    return std::llround(money * 10000.0);
}

// n / d rounded to a whole number, halves to the even one (d > 0).
inline std::int64_t roundedDivision(std::int64_t n, std::int64_t d)
{
    std::int64_t q = n / d;
    const std::int64_t rest = n % d;
    const std::int64_t twice = 2 * (rest < 0 ? -rest : rest);
    if (twice > d || (twice == d && q % 2 != 0))
        q += n < 0 ? -1 : 1;
    return q;
}

// The value of goods: `quantity` thousandths at `price` ten-thousandths, to the grosz, in
// ten-thousandths. The product counts ten-millionths; a grosz is 100,000 of them.
inline std::int64_t goodsValue(std::int64_t quantity, std::int64_t price)
{
    return 100 * roundedDivision(quantity * price, 100000);
}

// A value in ten-thousandths rounded to three places, as the value balance takes it.
inline std::int64_t toThreePlaces(std::int64_t value)
{
    return 10 * roundedDivision(value, 10);
}

inline QString text(std::int64_t tenThousandths)
{
    return QString::number(double(tenThousandths) / 10000.0, 'f', 4);
}

} // namespace exact

// The hash of a key: the register and position (position nullopt: the key of a document)
// and the kind and number.
inline std::uint64_t mixedHash(std::uint64_t hash, std::uint64_t part)
{
    return (hash ^ part) * 0x100000001b3ULL + 0x9e3779b97f4a7c15ULL;
}
inline std::uint64_t keyHash(std::int64_t registerId, std::string_view kind, std::string_view number,
                             std::optional<std::int64_t> position)
{
    std::uint64_t h = mixedHash(0xcbf29ce484222325ULL, std::uint64_t(registerId));
    h = mixedHash(h, std::hash<std::string_view>{}(kind));
    h = mixedHash(h, std::hash<std::string_view>{}(number));
    return position ? mixedHash(h, std::uint64_t(*position)) : h;
}
inline std::uint64_t keyHash(int registerId, const QString& kind, const QString& number,
                             std::optional<int> position = std::nullopt)
{
    const QByteArray k = kind.toUtf8();
    const QByteArray n = number.toUtf8();
    return keyHash(registerId, std::string_view(k.constData(), std::size_t(k.size())),
                   std::string_view(n.constData(), std::size_t(n.size())),
                   position ? std::optional<std::int64_t>(*position) : std::nullopt);
}

// One read of the ledger.
struct LedgerSnapshot {
    struct Lot {
        std::int64_t row = 0; // its rowid, to name it in a message
        std::uint64_t key = 0;
        int registerId = 0;
        bool opening = false; // an opening-balance lot
        int product = 0;
        double left = 0;     // Ilosc
        double received = 0; // Iloscpocz
        vb::Currency price, value;
    };
    struct Line {
        std::int64_t row = 0;
        std::uint64_t key = 0, document = 0, source = 0, dated = 0; // source: the lot named
        bool named = false;
        int registerId = 0, direction = 0, product = 0;
        double quantity = 0;
        vb::Currency price, value;
    };
    struct Header {
        std::int64_t row = 0;
        int registerId = 0, direction = 0;
        vb::Currency value;
        std::uint64_t dated = 0;
    };
    // A receipt line or a line of the opening-balance sheet: a delivery a lot stands for.
    struct Delivery {
        std::int64_t row = 0;
        bool opening = false; // a line of the opening-balance sheet (mgrem)
        std::uint64_t key = 0;
        int registerId = 0;
        std::string kind, number;
        int position = 0;
        int product = 0;
        std::string date;
        std::int64_t quantity = 0; // thousandths
        vb::Currency price, value;
    };

    std::vector<Lot> lots;
    std::vector<Line> lines;
    std::unordered_map<std::uint64_t, Header> headers; // by document
    std::vector<Delivery> deliveries;
    QStringList unreadable; // statements that failed

    // The value balance of a register as the consistency test takes it, in ten-thousandths:
    // the opening balance plus the turnover less the value of the lots, each row to three
    // places.
    std::int64_t balance(int registerId) const
    {
        std::int64_t sum = 0;
        for (const Delivery& d : deliveries)
            if (d.opening && d.registerId == registerId)
                sum += exact::toThreePlaces(d.value.raw());
        for (const auto& [key, h] : headers)
            if (h.registerId == registerId)
                sum += h.direction * exact::toThreePlaces(h.value.raw());
        for (const Lot& l : lots)
            if (l.registerId == registerId)
                sum -= exact::toThreePlaces(l.value.raw());
        return sum;
    }
};

class LedgerRules {
public:
    // Reads the database file at `path` (the collation and functions of the program's
    // connections registered), never writing and never holding a lock between calls.
    explicit LedgerRules(const QString& path)
    {
        sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READONLY, nullptr);
        dao::registerJetExtensions(m_db);
    }
    ~LedgerRules() { sqlite3_close_v2(m_db); }
    LedgerRules(const LedgerRules&) = delete;
    LedgerRules& operator=(const LedgerRules&) = delete;

    // Each row of `sql` as its columns joined by "|"; a failing statement gives its message.
    QStringList rows(const char* sql) const
    {
        QStringList out;
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(m_db, sql, -1, &stmt, nullptr) != SQLITE_OK)
            return {QStringLiteral("cannot read: ") + QString::fromUtf8(sqlite3_errmsg(m_db))};
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            QStringList cells;
            for (int i = 0; i < sqlite3_column_count(stmt); ++i)
                cells << (sqlite3_column_type(stmt, i) == SQLITE_NULL
                              ? QStringLiteral("Null")
                              : QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i))));
            out << cells.join(QLatin1Char('|'));
        }
        if (rc != SQLITE_DONE)
            out << QStringLiteral("cannot read: ") + QString::fromUtf8(sqlite3_errmsg(m_db));
        sqlite3_finalize(stmt);
        return out;
    }

    // Every row of every table of the file but `except`, as text, by table: what the walk
    // compares before and after a run that must write nothing.
    std::map<QString, QStringList> everyTable(const QStringList& except) const
    {
        std::map<QString, QStringList> out;
        for (const QString& table : rows("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
            if (except.contains(table, Qt::CaseInsensitive))
                continue;
            out[table] = rows(("SELECT * FROM \"" + table + "\" ORDER BY rowid").toUtf8().constData());
        }
        return out;
    }

    // The ledger as it stands: lots, lines, headers and the opening-balance lines.
    LedgerSnapshot read() const
    {
        LedgerSnapshot s;
        s.lots.reserve(std::size_t(count("SELECT count(*) FROM mgkar")));
        scan(s.unreadable,
             "SELECT Indrmg, Inddok, Numer, Pozycja, Indpro, Ilosc, Iloscpocz, Cenazak, WartNetto, rowid FROM mgkar",
             [&](sqlite3_stmt* q) {
                 LedgerSnapshot::Lot& l = s.lots.emplace_back();
                 l.row = sqlite3_column_int64(q, 9);
                 l.key = hashOf(q, 0, 1, 2, 3);
                 l.registerId = sqlite3_column_int(q, 0);
                 l.opening = textOf(q, 1) == "BO";
                 l.product = sqlite3_column_int(q, 4);
                 l.left = sqlite3_column_double(q, 5);
                 l.received = sqlite3_column_double(q, 6);
                 l.price = money(q, 7);
                 l.value = money(q, 8);
             });
        s.lines.reserve(std::size_t(count("SELECT count(*) FROM mgpoz")));
        scan(s.unreadable,
             "SELECT Indrmg, Inddok, Numer, Pozycja, Rodzaj, Indpro, Ilosc, Cenazak, WartNetto, ZInddok, ZNumer, "
             "ZPozycja, Data, Miesiac, Rok, rowid FROM mgpoz",
             [&](sqlite3_stmt* q) {
                 LedgerSnapshot::Line& l = s.lines.emplace_back();
                 l.row = sqlite3_column_int64(q, 15);
                 l.key = hashOf(q, 0, 1, 2, 3);
                 l.document = hashOf(q, 0, 1, 2, -1);
                 l.registerId = sqlite3_column_int(q, 0);
                 l.direction = sqlite3_column_int(q, 4);
                 l.product = sqlite3_column_int(q, 5);
                 l.quantity = sqlite3_column_double(q, 6);
                 l.price = money(q, 7);
                 l.value = money(q, 8);
                 l.named = sqlite3_column_type(q, 9) != SQLITE_NULL && sqlite3_column_type(q, 10) != SQLITE_NULL
                           && sqlite3_column_type(q, 11) != SQLITE_NULL;
                 l.source = l.named ? hashOf(q, 0, 9, 10, 11) : 0;
                 l.dated = datedHash(q, 12, 4);
                 if (l.direction > 0)
                     s.deliveries.push_back(delivery(q, false, l.row, l.product, l.quantity, l.price, l.value));
             });
        scan(s.unreadable, "SELECT Indrmg, Inddok, Numer, WartNetto, Data, Miesiac, Rok, Rodzaj, rowid FROM mgdok",
             [&](sqlite3_stmt* q) {
                 s.headers.emplace(hashOf(q, 0, 1, 2, -1),
                                   LedgerSnapshot::Header{sqlite3_column_int64(q, 8), sqlite3_column_int(q, 0),
                                                          sqlite3_column_int(q, 7), money(q, 3), datedHash(q, 4, 7)});
             });
        scan(s.unreadable,
             "SELECT Indrmg, Inddok, Numer, Pozycja, Indpro, Ilosc, Cenazak, WartNetto, Data, rowid FROM mgrem "
             "WHERE Inddok = 'BO' AND Numer = '0'",
             [&](sqlite3_stmt* q) {
                 s.deliveries.push_back(delivery(q, true, sqlite3_column_int64(q, 9), sqlite3_column_int(q, 4),
                                                 sqlite3_column_double(q, 5), money(q, 6), money(q, 7)));
             });
        return s;
    }

    // The rows that break a rule, each as "<rule>: <row>"; empty when the ledger holds. Rows
    // are found by the hash of their key.
    QStringList violations(const LedgerSnapshot& s) const
    {
        QStringList out = s.unreadable;
        std::unordered_map<std::uint64_t, const LedgerSnapshot::Lot*> lotsByKey;
        for (const LedgerSnapshot::Lot& l : s.lots)
            lotsByKey.emplace(l.key, &l);
        std::unordered_map<std::uint64_t, const LedgerSnapshot::Delivery*> deliveries; // by their own key
        for (const LedgerSnapshot::Delivery& d : s.deliveries)
            deliveries.emplace(d.key, &d);
        std::unordered_map<std::uint64_t, std::int64_t> issued; // thousandths, by the lot's key
        std::unordered_map<std::uint64_t, vb::Currency> sums;   // by document
        for (const LedgerSnapshot::Line& l : s.lines) {
            if (l.direction < 0 && l.named)
                issued[l.source] += exact::thousandths(l.quantity);
            sums[l.document] += l.value;
        }
        const auto issuedFrom = [&](std::uint64_t lot) {
            const auto it = issued.find(lot);
            return it == issued.end() ? 0 : it->second;
        };
        const auto broken = [&](const char* rule, const char* table, std::int64_t row, const QString& more = {}) {
            out << QLatin1String(rule) + QStringLiteral(": ") + describe(table, row) + more;
        };
        for (const LedgerSnapshot::Lot& lot : s.lots) {
            const std::int64_t left = exact::thousandths(lot.left);
            const std::int64_t received = exact::thousandths(lot.received);
            if (left < 0 || left > received)
                broken("lot below 0 or above its delivery", "mgkar", lot.row);
            if (received - left != issuedFrom(lot.key))
                broken("lot not its delivery less what was issued from it", "mgkar", lot.row);
            const auto d = deliveries.find(lot.key);
            if (!(left == 0 && received == 0)
                && (d == deliveries.end() || d->second->product != lot.product || d->second->quantity != received
                    || d->second->price != lot.price))
                broken("lot without its receipt or opening-balance line of its product, delivery and price", "mgkar",
                       lot.row);
        }
        for (const LedgerSnapshot::Delivery& d : s.deliveries)
            if (!lotsByKey.count(d.key) && d.quantity != issuedFrom(d.key))
                broken("delivery without its lot while not all issued", d.opening ? "mgrem" : "mgpoz", d.row);
        for (const LedgerSnapshot::Line& l : s.lines) {
            const auto header = s.headers.find(l.document);
            if (header == s.headers.end() || header->second.dated != l.dated)
                broken("line without its header's date, month, year and direction", "mgpoz", l.row);
            const std::int64_t value = exact::goodsValue(exact::thousandths(l.quantity), l.price.raw());
            if (l.value.raw() != value)
                broken("line not valued at its quantity times its price to the grosz", "mgpoz", l.row,
                       QStringLiteral(" holds ") + exact::text(l.value.raw()) + QStringLiteral(", must hold ")
                           + exact::text(value));
            if (l.direction > 0) {
                if (!l.named || l.source != l.key)
                    broken("receipt line not naming itself", "mgpoz", l.row);
                continue;
            }
            const auto d = deliveries.find(l.source);
            if (!l.named || d == deliveries.end() || d->second->product != l.product || d->second->price != l.price)
                broken("issue line naming no delivery of its product and price", "mgpoz", l.row);
        }
        for (const auto& [key, header] : s.headers) {
            const auto sum = sums.find(key);
            if (header.value != (sum == sums.end() ? vb::Currency() : sum->second))
                broken("header not the sum of its lines", "mgdok", header.row,
                       QStringLiteral(" holds ") + exact::text(header.value.raw()));
        }
        return out;
    }
    QStringList violations() const { return violations(read()); }

private:
    long count(const char* sql) const { return rows(sql).value(0).toLong(); }
    // Calls `row` for each row of `sql`; a statement that fails is a finding itself, so that
    // a ledger that cannot be read never passes.
    template <typename Row>
    void scan(QStringList& out, const char* sql, Row row) const
    {
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v2(m_db, sql, -1, &stmt, nullptr);
        if (rc == SQLITE_OK) {
            while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
                row(stmt);
        }
        if (rc != SQLITE_DONE)
            out << QStringLiteral("cannot read: ") + QString::fromUtf8(sqlite3_errmsg(m_db));
        sqlite3_finalize(stmt);
    }
    // The row `rowid` of `table` as its key and the columns that rules look at.
    QString describe(const char* table, std::int64_t rowid) const
    {
        const QByteArray sql = QByteArrayLiteral("SELECT * FROM ") + table + " WHERE rowid = " + QByteArray::number(rowid);
        return rows(sql.constData()).value(0);
    }
    static std::string_view textOf(sqlite3_stmt* s, int column)
    {
        const char* t = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
        return t ? std::string_view(t, std::size_t(sqlite3_column_bytes(s, column))) : std::string_view();
    }
    // The hash of the key in the columns given (position -1: a document's key).
    static std::uint64_t hashOf(sqlite3_stmt* s, int reg, int kind, int number, int position)
    {
        return keyHash(sqlite3_column_int64(s, reg), textOf(s, kind), textOf(s, number),
                       position < 0 ? std::nullopt : std::optional<std::int64_t>(sqlite3_column_int64(s, position)));
    }
    // The date (text) and the month, year and direction (integers) of a row, as one hash.
    static std::uint64_t datedHash(sqlite3_stmt* s, int date, int direction)
    {
        std::uint64_t h = mixedHash(0xcbf29ce484222325ULL, std::hash<std::string_view>{}(textOf(s, date)));
        h = mixedHash(h, std::uint64_t(sqlite3_column_int64(s, date + 1)));
        h = mixedHash(h, std::uint64_t(sqlite3_column_int64(s, date + 2)));
        return mixedHash(h, std::uint64_t(sqlite3_column_int64(s, direction)));
    }
    // A delivery from a row whose key is in columns 0-3 and date in column 8 (a receipt line's
    // row or an opening-balance line's).
    static LedgerSnapshot::Delivery delivery(sqlite3_stmt* s, bool opening, std::int64_t row, int product,
                                             double quantity, vb::Currency price, vb::Currency value)
    {
        LedgerSnapshot::Delivery d;
        d.row = row;
        d.opening = opening;
        d.key = hashOf(s, 0, 1, 2, 3);
        d.registerId = sqlite3_column_int(s, 0);
        d.kind = std::string(textOf(s, 1));
        d.number = std::string(textOf(s, 2));
        d.position = sqlite3_column_int(s, 3);
        d.product = product;
        d.date = std::string(textOf(s, opening ? 8 : 12));
        d.quantity = exact::thousandths(quantity);
        d.price = price;
        d.value = value;
        return d;
    }
    static vb::Currency money(sqlite3_stmt* s, int column)
    {
        return vb::Currency::fromRaw(exact::tenThousandths(sqlite3_column_double(s, column)));
    }

    sqlite3* m_db = nullptr;
};

} // namespace documents::testing
