// The walk's own model of the order in which lots are taken, and of what an issue must draw.
// Lots of one date stand in the order their deliveries were entered, whatever the kind of the
// receipt. The model numbers each receipt line and opening-balance line as the walk enters it,
// and the line keeps its number for as long as it stands: through a correction that moves it
// to another position of its receipt, and whatever happens to its lot (used up, then brought
// back by the removal or the correction of an issue, by the correction of its receipt or of
// its opening-balance line). A line added to a receipt by a correction is entered then. From a
// snapshot of the ledger read before an issue is saved (ledger_invariants_test_support.h) the
// model tells which lots each line of the issue must draw, in order, FIFO or LIFO, how much,
// and at what price and value; the walk compares the stored lines with that. None of it asks
// the program: neither its order of lots nor its places nor its arithmetic.
#pragma once
#include <algorithm>
#include <cstdint>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>
#include <QStringList>

#include "documents/ledger_invariants_test_support.h"

namespace documents::testing {

// One line of an issue as the save is given it.
struct IssueLineSaved {
    int product = 0;
    std::int64_t quantity = 0; // thousandths
    QString source;            // the named delivery as a source text; empty: the method's choice
};

// One stored line the model expects of an issue: the lot drawn and how much of it.
struct ExpectedDraw {
    const LedgerSnapshot::Delivery* lot = nullptr;
    std::int64_t taken = 0; // thousandths
};

// What the model expects of an issue's save.
struct IssueExpectation {
    bool drawn = false;              // every line can be drawn; else the save must refuse
    QString why;                     // why not
    std::vector<ExpectedDraw> draws; // the stored lines, in their order
    QStringList lost;                // what the model could not tell (a fault of the walk)
};

// A line of a corrected receipt as the save is given it.
struct ReceiptLineSaved {
    int lp = 0;
    bool loaded = false;       // a stored line the correction loaded (its stored quantity above 0)
    std::int64_t quantity = 0; // thousandths
};

class EntryOrder {
public:
    // After a committed operation: deliveries standing now that the model has not numbered are
    // entered, by register, document and position; those gone are forgotten.
    void reconcile(const LedgerSnapshot& now)
    {
        std::unordered_map<std::uint64_t, bool> standing;
        std::vector<const LedgerSnapshot::Delivery*> fresh;
        for (const LedgerSnapshot::Delivery& d : now.deliveries) {
            standing.emplace(d.key, true);
            if (!m_entered.count(d.key))
                fresh.push_back(&d);
        }
        std::erase_if(m_entered, [&](const auto& e) { return !standing.count(e.first); });
        std::sort(fresh.begin(), fresh.end(), [](const auto* a, const auto* b) {
            return std::tie(a->registerId, a->kind, a->number, a->position)
                   < std::tie(b->registerId, b->kind, b->number, b->position);
        });
        for (const LedgerSnapshot::Delivery* d : fresh)
            m_entered.emplace(d->key, ++m_next);
    }

    // The receipt (registerId, kind, number) stood in `before` and was corrected with `lines`,
    // in the order the save was given them, and stands in `after`. As the save writes it, the
    // stored lines the correction loaded come first, by their stored positions, then the lines
    // new to the receipt; each with a quantity takes the next position from 1. A stored line
    // keeps its entry wherever it goes; a new line is entered now; a cleared line (quantity 0,
    // or a stored line the correction no longer holds) is gone. What stands in `after` other
    // than that is named.
    QStringList correctReceipt(const LedgerSnapshot& before, const LedgerSnapshot& after, int registerId,
                               const QString& kind, const QString& number, const std::vector<ReceiptLineSaved>& lines)
    {
        QStringList lost;
        std::map<int, std::uint64_t> stored; // by position: the line's key
        for (const LedgerSnapshot::Delivery* d : deliveriesOf(before, registerId, kind, number))
            stored.emplace(d->position, d->key);
        std::map<int, std::int64_t> kept; // by stored position: the new quantity
        std::vector<std::int64_t> added;
        for (const ReceiptLineSaved& l : lines) {
            if (l.loaded && stored.count(l.lp) && !kept.count(l.lp))
                kept.emplace(l.lp, l.quantity);
            else
                added.push_back(l.quantity);
        }
        std::map<int, long> entries; // by new position
        int position = 1;
        for (const auto& [storedAt, key] : stored) {
            const auto k = kept.find(storedAt);
            if (k == kept.end() || k->second <= 0)
                continue;
            const auto e = m_entered.find(key);
            if (e == m_entered.end())
                lost << QStringLiteral("line %1 of %2 %3 was never entered").arg(storedAt).arg(kind, number);
            entries.emplace(position++, e == m_entered.end() ? ++m_next : e->second);
        }
        for (const std::int64_t q : added)
            if (q > 0)
                entries.emplace(position++, ++m_next);
        for (const auto& [at, key] : stored)
            m_entered.erase(key);
        std::map<int, bool> standing;
        for (const LedgerSnapshot::Delivery* d : deliveriesOf(after, registerId, kind, number))
            standing.emplace(d->position, true);
        for (const auto& [at, entry] : entries) {
            if (!standing.count(at))
                lost << QStringLiteral("%1 %2 has no line %3").arg(kind, number).arg(at);
            m_entered.emplace(keyHash(registerId, kind, number, at), entry);
        }
        for (const auto& [at, yes] : standing)
            if (!entries.count(at))
                lost << QStringLiteral("%1 %2 has a line %3 the correction does not make").arg(kind, number).arg(at);
        return lost;
    }

    // The deliveries of a document that is written anew (the MP of a corrected MR): entered
    // again by the next reconcile.
    void forgetDocument(const LedgerSnapshot& before, int registerId, const QString& kind, const QString& number)
    {
        for (const LedgerSnapshot::Delivery* d : deliveriesOf(before, registerId, kind, number))
            m_entered.erase(d->key);
    }

    // What each lot of `registerId` holds: its delivery less what the issue lines of every
    // document but `givenBack` (a document's key hash, 0: none) took from it; by the lot's key.
    static std::unordered_map<std::uint64_t, std::int64_t> holdings(const LedgerSnapshot& s, int registerId,
                                                                    std::uint64_t givenBack)
    {
        std::unordered_map<std::uint64_t, std::int64_t> holds;
        for (const LedgerSnapshot::Delivery& d : s.deliveries)
            if (d.registerId == registerId)
                holds[d.key] = d.quantity;
        for (const LedgerSnapshot::Line& l : s.lines)
            if (l.registerId == registerId && l.direction < 0 && l.named && l.document != givenBack)
                if (const auto it = holds.find(l.source); it != holds.end())
                    it->second -= exact::thousandths(l.quantity);
        return holds;
    }

    // The lots of `product` in `registerId` holding anything by `holds`, in the order `fifo`
    // takes them: by date, and on one date by entry, the first entered first (FIFO) or last.
    std::vector<const LedgerSnapshot::Delivery*> lotsInOrder(const LedgerSnapshot& s, int registerId, int product,
                                                             bool fifo,
                                                             const std::unordered_map<std::uint64_t, std::int64_t>& holds,
                                                             QStringList& lost) const
    {
        std::vector<std::pair<std::pair<std::string, long>, const LedgerSnapshot::Delivery*>> lots;
        for (const LedgerSnapshot::Delivery& d : s.deliveries) {
            if (d.registerId != registerId || d.product != product)
                continue;
            const auto h = holds.find(d.key);
            if (h == holds.end() || h->second <= 0)
                continue;
            const auto e = m_entered.find(d.key);
            if (e == m_entered.end())
                lost << QStringLiteral("%1 %2 line %3 was never entered")
                            .arg(QString::fromStdString(d.kind), QString::fromStdString(d.number))
                            .arg(d.position);
            lots.push_back({{d.date, e == m_entered.end() ? 0 : e->second}, &d});
        }
        std::sort(lots.begin(), lots.end(), [fifo](const auto& a, const auto& b) {
            return fifo ? a.first < b.first : b.first < a.first;
        });
        std::vector<const LedgerSnapshot::Delivery*> out;
        for (const auto& l : lots)
            out.push_back(l.second);
        return out;
    }

    // What the save of an issue of `registerId` with `lines` must draw, the ledger standing as
    // in `before`; `givenBack` is the stored issue a correction gives back first (its key
    // hash; 0: a new issue). A named delivery gives the whole quantity or the save refuses
    // (the walk answers No to the question); otherwise the lots in the method's order give
    // what they hold until the line has its quantity.
    IssueExpectation expectIssue(const LedgerSnapshot& before, int registerId, bool fifo, std::uint64_t givenBack,
                                 const std::vector<IssueLineSaved>& lines) const
    {
        IssueExpectation e;
        std::unordered_map<std::uint64_t, std::int64_t> holds = holdings(before, registerId, givenBack);
        std::unordered_map<std::uint64_t, const LedgerSnapshot::Delivery*> byKey;
        for (const LedgerSnapshot::Delivery& d : before.deliveries)
            byKey.emplace(d.key, &d);
        for (const IssueLineSaved& line : lines) {
            if (line.quantity <= 0)
                continue;
            if (!line.source.isEmpty()) {
                const QStringList parts = line.source.split(QChar(0x2022));
                const auto d = parts.size() == 4 ? byKey.find(keyHash(registerId, parts[1], parts[2], parts[3].toInt()))
                                                 : byKey.end();
                if (d == byKey.end() || d->second->registerId != registerId || d->second->product != line.product
                    || holds[d->first] <= 0) {
                    e.why = QStringLiteral("the named delivery holds nothing of the product: ") + line.source;
                    return e;
                }
                if (holds[d->first] < line.quantity) {
                    e.why = QStringLiteral("the named delivery holds too little: ") + line.source;
                    return e;
                }
                holds[d->first] -= line.quantity;
                e.draws.push_back({d->second, line.quantity});
                continue;
            }
            std::int64_t wanted = line.quantity;
            for (const LedgerSnapshot::Delivery* lot : lotsInOrder(before, registerId, line.product, fifo, holds, e.lost)) {
                const std::int64_t taken = std::min(wanted, holds[lot->key]);
                holds[lot->key] -= taken;
                wanted -= taken;
                e.draws.push_back({lot, taken});
                if (wanted == 0)
                    break;
            }
            if (wanted > 0) {
                e.why = QStringLiteral("too little of product %1 in stock").arg(line.product);
                e.draws.clear();
                return e;
            }
        }
        e.drawn = true;
        return e;
    }

    // The entry of a delivery (0: never entered).
    long entryOf(std::uint64_t key) const
    {
        const auto e = m_entered.find(key);
        return e == m_entered.end() ? 0 : e->second;
    }

private:
    static std::vector<const LedgerSnapshot::Delivery*> deliveriesOf(const LedgerSnapshot& s, int registerId,
                                                                     const QString& kind, const QString& number)
    {
        const std::string k = kind.toStdString();
        const std::string n = number.toStdString();
        std::vector<const LedgerSnapshot::Delivery*> out;
        for (const LedgerSnapshot::Delivery& d : s.deliveries)
            if (!d.opening && d.registerId == registerId && d.kind == k && d.number == n)
                out.push_back(&d);
        return out;
    }

    std::unordered_map<std::uint64_t, long> m_entered; // by the delivery's key
    long m_next = 0;
};

} // namespace documents::testing
