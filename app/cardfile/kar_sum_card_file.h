// A card file with a sum bar under its grid (the warehouse lists). The sums query is the
// list's own: a SELECT with one output per grid column and the list's FROM and join
// WHERE, to which the list's query (KarQuery) of the last reload appends its conditions,
// so the totals always cover exactly the rows shown.
#pragma once
#include "app/cardfile/card_file_window.h"

namespace zz {

class SumBar;

class KarSumCardFile : public KarCardFile {
    Q_OBJECT

public:
    KarSumCardFile(const QString& name, const QString& caption, const QString& regSection, QWidget* parent = nullptr);

    // Shows or hides the sum bar; shown, its totals are computed at once.
    // A list that lays out more than its grid (a second grid) adds that in its own.
    Q_INVOKABLE virtual void KarSumuj(bool wsk_suma);
    SumBar* sumBar() const { return m_bar; }
    // The sums query that the totals come from now.
    QString sumsQuery() const { return shownQuery().sumsSql(m_sumsSelect); }

protected:
    // "SELECT null, count(*), sum(t.kwota), ... FROM t WHERE 1 = 1 ".
    void setSumsSelect(const QString& select) { m_sumsSelect = select; }
    void afterRefresh() override;
    bool sumShown() const override;
    bool hasSumBar() const override { return true; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SumBar* m_bar;
    QString m_sumsSelect;
};

} // namespace zz
