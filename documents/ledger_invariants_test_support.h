// What must hold of the stored ledger after any document operation, committed or refused,
// each rule a query for the rows that break it: lots within their delivery and holding what
// their receipt line received less what issue lines took; every lot's own receipt line there
// with its product and price; every issue line naming a receipt line of its product and
// price, valued as the save values it; every header worth the sum of its lines, and
// every line under its header's date, month, year and direction. The rules read the file
// through a connection of their own, in plain SQLite, and work in memory, so that checking
// after each of thousands of operations stays cheap; of the program they use only the
// value rule of an issue line.
#pragma once
#include <cmath>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>
#include <sqlite3.h>
#include <QFile>
#include <QStringList>

#include "platform/dao/sql_functions.h"
#include "platform/vb/currency.h"
#include "stock/issue_value.h"

namespace documents::testing {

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

    // The rows that break a rule, each as "<rule>: <row>"; empty when the ledger holds. The
    // three tables are read once each and the rules worked out in memory, rows found by the
    // hash of their key.
    QStringList violations() const
    {
        std::vector<Lot> lots;
        lots.reserve(std::size_t(count("SELECT count(*) FROM mgkar")));
        QStringList out;
        scan(out, "SELECT Indrmg, Inddok, Numer, Pozycja, Indpro, Ilosc, Iloscpocz, Cenazak, rowid FROM mgkar",
             [&](sqlite3_stmt* s) {
            Lot& l = lots.emplace_back();
            l.row = sqlite3_column_int64(s, 8);
            l.key = hashOf(s, 0, 1, 2, 3);
            l.opening = textOf(s, 1) == "BO";
            l.product = sqlite3_column_int(s, 4);
            l.left = sqlite3_column_double(s, 5);
            l.received = sqlite3_column_double(s, 6);
            l.price = money(s, 7);
        });
        std::vector<Line> lines;
        lines.reserve(std::size_t(count("SELECT count(*) FROM mgpoz")));
        scan(out,
             "SELECT Indrmg, Inddok, Numer, Pozycja, Rodzaj, Indpro, Ilosc, Cenazak, WartNetto, ZInddok, ZNumer, "
             "ZPozycja, Data, Miesiac, Rok, rowid FROM mgpoz",
             [&](sqlite3_stmt* s) {
                 Line& l = lines.emplace_back();
                 l.row = sqlite3_column_int64(s, 15);
                 l.key = hashOf(s, 0, 1, 2, 3);
                 l.document = hashOf(s, 0, 1, 2, -1);
                 l.direction = sqlite3_column_int(s, 4);
                 l.product = sqlite3_column_int(s, 5);
                 l.quantity = sqlite3_column_double(s, 6);
                 l.price = money(s, 7);
                 l.value = money(s, 8);
                 l.named = sqlite3_column_type(s, 9) != SQLITE_NULL && sqlite3_column_type(s, 10) != SQLITE_NULL
                           && sqlite3_column_type(s, 11) != SQLITE_NULL;
                 l.source = l.named ? hashOf(s, 0, 9, 10, 11) : 0;
                 l.dated = datedHash(s, 12, 4);
             });
        std::unordered_map<std::uint64_t, Header> headers;
        scan(out, "SELECT Indrmg, Inddok, Numer, WartNetto, Data, Miesiac, Rok, Rodzaj, rowid FROM mgdok",
             [&](sqlite3_stmt* s) {
            headers.emplace(hashOf(s, 0, 1, 2, -1), Header{sqlite3_column_int64(s, 8), money(s, 3), datedHash(s, 4, 7)});
        });

        std::unordered_map<std::uint64_t, const Lot*> lotsByKey;
        for (const Lot& l : lots)
            lotsByKey.emplace(l.key, &l);
        std::unordered_map<std::uint64_t, const Line*> receipts; // by their own key
        std::unordered_map<std::uint64_t, double> issued;        // by the lot's key
        std::unordered_map<std::uint64_t, vb::Currency> sums;    // by document
        for (const Line& l : lines) {
            if (l.direction > 0)
                receipts.emplace(l.key, &l);
            else if (l.named)
                issued[l.source] += l.quantity;
            sums[l.document] += l.value;
        }
        const auto issuedFrom = [&](std::uint64_t lot) {
            const auto it = issued.find(lot);
            return it == issued.end() ? 0.0 : it->second;
        };
        const auto broken = [&](const char* rule, const char* table, std::int64_t row, const QString& more = {}) {
            out << QLatin1String(rule) + QStringLiteral(": ") + describe(table, row) + more;
        };
        for (const Lot& lot : lots) {
            if (lot.left < -0.0005 || lot.left > lot.received + 0.0005)
                broken("lot below 0 or above its delivery", "mgkar", lot.row);
            if (std::fabs(lot.received - lot.left - issuedFrom(lot.key)) > 0.0005)
                broken("lot not its delivery less what was issued from it", "mgkar", lot.row);
            const auto line = receipts.find(lot.key);
            if (!lot.opening && !(lot.left == 0 && lot.received == 0)
                && (line == receipts.end() || line->second->product != lot.product
                    || std::fabs(line->second->quantity - lot.received) >= 0.0005 || line->second->price != lot.price))
                broken("lot without its receipt line of its product, delivery and price", "mgkar", lot.row);
        }
        for (const Line& l : lines) {
            const auto header = headers.find(l.document);
            if (header == headers.end() || header->second.dated != l.dated)
                broken("line without its header's date, month, year and direction", "mgpoz", l.row);
            if (l.direction > 0) {
                if (!l.named || l.source != l.key
                    || (!lotsByKey.count(l.key) && std::fabs(l.quantity - issuedFrom(l.key)) > 0.0005))
                    broken("receipt line not naming itself, or without its lot while not all issued", "mgpoz", l.row);
                continue;
            }
            const auto receipt = receipts.find(l.source);
            if (!l.named || receipt == receipts.end() || receipt->second->product != l.product
                || receipt->second->price != l.price)
                broken("issue line naming no receipt line of its product and price", "mgpoz", l.row);
            // Valued as the issue's own save values it: to cents, halves to even. A value to the
            // cent and nearer than half a cent to quantity x price can be nothing else; the rest
            // are worked out as the save does.
            const double value = l.value.toDouble();
            const bool plain = std::fabs(value * 100 - std::round(value * 100)) < 1e-6
                               && std::fabs(value - l.quantity * l.price.toDouble()) < 0.00499;
            if (!plain && l.value != stock::wartoscPozycjiRozchodu(float(l.quantity), l.price))
                broken("issue value not the issue save's", "mgpoz", l.row, QStringLiteral(" holds ") + QString::number(value));
        }
        for (const auto& [key, header] : headers) {
            const auto sum = sums.find(key);
            if (header.value != (sum == sums.end() ? vb::Currency() : sum->second))
                broken("header not the sum of its lines", "mgdok", header.row,
                       QStringLiteral(" holds ") + QString::number(header.value.toDouble()));
        }
        return out;
    }

private:
    struct Lot {
        std::int64_t row = 0; // its rowid, to name it in a message
        std::uint64_t key = 0;
        bool opening = false; // an opening-balance lot
        int product = 0;
        double left = 0;     // Ilosc
        double received = 0; // Iloscpocz
        vb::Currency price;
    };
    struct Line {
        std::int64_t row = 0;
        std::uint64_t key = 0, document = 0, source = 0, dated = 0; // source: the lot named
        bool named = false;
        int direction = 0, product = 0;
        double quantity = 0;
        vb::Currency price, value;
    };
    struct Header {
        std::int64_t row = 0;
        vb::Currency value;
        std::uint64_t dated = 0;
    };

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
    static std::uint64_t mixed(std::uint64_t hash, std::uint64_t part)
    {
        return (hash ^ part) * 0x100000001b3ULL + 0x9e3779b97f4a7c15ULL;
    }
    // The hash of a key: the register and position (integers, position -1: none) and the
    // kind and number (texts) in the columns given.
    static std::uint64_t hashOf(sqlite3_stmt* s, int reg, int kind, int number, int position)
    {
        std::uint64_t h = mixed(0xcbf29ce484222325ULL, std::uint64_t(sqlite3_column_int64(s, reg)));
        h = mixed(h, std::hash<std::string_view>{}(textOf(s, kind)));
        h = mixed(h, std::hash<std::string_view>{}(textOf(s, number)));
        return position < 0 ? h : mixed(h, std::uint64_t(sqlite3_column_int64(s, position)));
    }
    // The date (text) and the month, year and direction (integers) of a row, as one hash.
    static std::uint64_t datedHash(sqlite3_stmt* s, int date, int direction)
    {
        std::uint64_t h = mixed(0xcbf29ce484222325ULL, std::hash<std::string_view>{}(textOf(s, date)));
        h = mixed(h, std::uint64_t(sqlite3_column_int64(s, date + 1)));
        h = mixed(h, std::uint64_t(sqlite3_column_int64(s, date + 2)));
        return mixed(h, std::uint64_t(sqlite3_column_int64(s, direction)));
    }
    static vb::Currency money(sqlite3_stmt* s, int column)
    {
        return vb::Currency::fromDouble(sqlite3_column_double(s, column));
    }

    sqlite3* m_db = nullptr;
};

} // namespace documents::testing
