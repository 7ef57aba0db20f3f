// The register parameters window. Before a template is taken apart the pickers are put back
// to "(brak)" and the text box emptied: taking apart keeps what the template does not name,
// and a save would otherwise write the previous register's leftovers into this one.
#include "stock/windows/dlg_par_rej_mg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/database/base_connection.h"
#include "app/database/form_data.h"
#include "app/shell/guarded_step.h"
#include "stock/document_kinds.h"
#include "stock/working_context.h"
#include "controls/zan_combo.h"
#include "controls/zan_list_check.h"
#include "stock/register_broadcast.h"
#include "stock/windows/register_controls.h"
#include "stock/register_month.h"
#include "platform/ui/wait_cursor.h"

namespace stock {

// Clears the list first, so no kind left out of `kinds` stays listed, then adds each allowed kind
// with its document name, selects the first row when there is one and checks the codes in
// `checked`.
void DokumentyListyRejestru(const QString& kinds, zan::ZanListCheck& list, const QString& checked)
{
    list.Clear();
    for (const QString& code : zz::allowedDocumentKinds(kinds))
        list.AddEntry(code, zz::NazwaDokumentu(code));
    if (list.ListCount() > 0)
        list.setListIndex(0);
    list.setValueChecked(checked);
}

namespace {

// Puts the caption above the control in a box without margins; callers add the box, not the
// control, to their layouts.
QWidget* labelled(const QString& caption, QWidget* control, QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(caption, box));
    layout->addWidget(control);
    return box;
}

} // namespace

// Builds the name box and the three tabs, connects the editing controls to changed() or
// kindsClicked(), then fills the pickers through load(); the register's own values come only with
// reload().
dlgParRejMg::dlgParRejMg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgParRejMg"));
    setWindowTitle(ParametryRejestruCaption);

    txtNazdzial = new QLineEdit(this);
    txtNazdzial->setMaxLength(20);
    tabRej = new QTabWidget(this);

    auto* page0 = new QWidget(tabRej);
    lstDok = new zan::ZanListCheck(page0);
    cmbMetoda = new zan::ZanCombo(page0);
    cbAutoMP = new QCheckBox(QStringLiteral("Automatyczny dokument MP"), page0);
    auto* layout0 = new QVBoxLayout(page0);
    layout0->addWidget(labelled(QStringLiteral("Dokumenty występujące w rejestrze (magazynie) "), lstDok, page0));
    layout0->addWidget(labelled(QStringLiteral("Metoda wyceny dokum. rozchodowych"), cmbMetoda, page0));
    layout0->addWidget(cbAutoMP);

    auto* page1 = new QWidget(tabRej);
    fraCiaglosc = new QGroupBox(QStringLiteral("Ciągłość numeracji"), page1);
    obNumRoczna = new QRadioButton(QStringLiteral("Roczna"), fraCiaglosc);
    obNumMiesieczna = new QRadioButton(QStringLiteral("Miesięczna"), fraCiaglosc);
    obNumRoczna->setChecked(true);
    auto* continuity = new QHBoxLayout(fraCiaglosc);
    continuity->addWidget(obNumRoczna);
    continuity->addWidget(obNumMiesieczna);
    fraPostac = new QGroupBox(QStringLiteral("Postać numeru"), page1);
    cmbNumS1 = new zan::ZanCombo(fraPostac);
    cmbNumS2 = new zan::ZanCombo(fraPostac);
    cmbNumS3 = new zan::ZanCombo(fraPostac);
    txtNumPo = new QLineEdit(fraPostac);
    txtNumPo->setMaxLength(5);
    auto* form = new QHBoxLayout(fraPostac);
    form->addWidget(labelled(QStringLiteral("Składnik 1"), cmbNumS1, fraPostac));
    form->addWidget(labelled(QStringLiteral("Składnik 2"), cmbNumS2, fraPostac));
    form->addWidget(labelled(QStringLiteral("Składnik 3"), cmbNumS3, fraPostac));
    form->addWidget(labelled(QStringLiteral("Tekst"), txtNumPo, fraPostac));
    cbNumAuto = new QCheckBox(QStringLiteral("Numeruj automatycznie"), page1);
    cbNumAuto->setChecked(true);
    cbNumEdycja = new QCheckBox(QStringLiteral("Zezwól na zmianę numeru przez użytkownika"), page1);
    auto* layout1 = new QVBoxLayout(page1);
    layout1->addWidget(fraCiaglosc);
    layout1->addWidget(fraPostac);
    layout1->addWidget(cbNumAuto);
    layout1->addWidget(cbNumEdycja);
    layout1->addWidget(new QLabel(QStringLiteral("- brak kontroli ciągłości numeracji dokumentów"), page1));

    auto* page2 = new QWidget(tabRej);
    cmbinddok = new zan::ZanCombo(page2);
    lstWyrdok = new zan::ZanListCheck(page2);
    auto* layout2 = new QVBoxLayout(page2);
    layout2->addWidget(labelled(QStringLiteral("Dokument"), cmbinddok, page2));
    layout2->addWidget(labelled(QStringLiteral("Wymagany wyróżnik księgowy dla dokumentów"), lstWyrdok, page2));

    tabRej->addTab(page0, QStringLiteral("Dokumenty"));
    tabRej->addTab(page1, QStringLiteral("Numeracja"));
    tabRej->addTab(page2, QStringLiteral("Ustawienia początkowe"));

    cmdZapisz = new QPushButton(QStringLiteral("OK"), this);
    cmdZapisz->setDefault(true);
    cmdZastosuj = new QPushButton(QStringLiteral("&Zastosuj"), this);
    // Apply stays disabled until changed() sees an edit made outside loading.
    cmdZastosuj->setEnabled(false);
    cmdZamknij = new QPushButton(QStringLiteral("Anuluj"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdZapisz);
    buttons->addWidget(cmdZastosuj);
    buttons->addWidget(cmdZamknij);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(labelled(QStringLiteral("Rejestr (nazwa magazynu)"), txtNazdzial, this));
    layout->addWidget(tabRej);
    layout->addLayout(buttons);

    connect(cmdZapisz, &QPushButton::clicked, this, &dlgParRejMg::cmdZapiszClick);
    connect(cmdZastosuj, &QPushButton::clicked, this, &dlgParRejMg::cmdZastosujClick);
    connect(cmdZamknij, &QPushButton::clicked, this, &QDialog::reject);
    // Checking a kind and clicking the list both lead to kindsClicked(), which refills cmbinddok
    // and lstWyrdok from the checked kinds.
    connect(lstDok, &zan::ZanListCheck::ItemCheck, this, [this](qint16&) { kindsClicked(); });
    connect(lstDok, &zan::ZanListBase::Click, this, &dlgParRejMg::kindsClicked);
    connect(lstWyrdok, &zan::ZanListCheck::ItemCheck, this, [this](qint16&) { changed(); });
    // cmbNumS1 is left out: load() fills it and disables it.
    for (zan::ZanCombo* combo : {cmbMetoda, cmbNumS2, cmbNumS3, cmbinddok})
        connect(combo, &zan::ZanListBase::Click, this, &dlgParRejMg::changed);
    connect(txtNazdzial, &QLineEdit::textChanged, this, &dlgParRejMg::changed);
    connect(txtNumPo, &QLineEdit::textChanged, this, &dlgParRejMg::changed);
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{cbAutoMP, cbNumAuto, cbNumEdycja, obNumRoczna,
                                                                      obNumMiesieczna})
        connect(b, &QAbstractButton::toggled, this, &dlgParRejMg::changed);

    load();
}

void dlgParRejMg::load()
{
    // While m_loading is set, changed() and kindsClicked() ignore the signals that filling the
    // controls raises, so loading neither enables Apply nor refills the dependent lists.
    m_loading = true;
    zz::runIgnoringErrors([&] { wypelnijListeDokumentow(*lstDok); });
    zz::runIgnoringErrors([&] { wypelnijMetody(*cmbMetoda); });
    zz::runIgnoringErrors([&] {
        wypelnijSkladnikNumer(*cmbNumS1);
        zz::ControlEnable(cmbNumS1, false);
    });
    zz::runIgnoringErrors([&] { wypelnijSkladnikDaty(*cmbNumS2, QStringLiteral("/Rok[4]")); });
    zz::runIgnoringErrors([&] { wypelnijSkladnikDaty(*cmbNumS3, QStringLiteral("/Rok[4]")); });
    m_loading = false;
}

// The pickers are filled again first, so reload() sets its values into lists filled from the
// current base.
void dlgParRejMg::BaseChange()
{
    load();
    RejestrChange();
}

// The name from the working context is shown first; reload() replaces it with the stored name when
// the register row is read.
void dlgParRejMg::RejestrChange()
{
    txtNazdzial->setText(zz::workingContext().RejestrNazwa);
    reload();
}

void dlgParRejMg::reload()
{
    m_loading = true;
    // Cleared first so that, when the row cannot be read, templateToStore() does not keep the
    // previous register's template.
    m_storedTemplate.clear();
    std::optional<RejestrMg> r;
    zz::runIgnoringErrors([&] {
        if (zz::BaseConnected())
            r = rejestrOdczyt(zz::BaseDb(), m_numRejestr);
    });
    // Without a row (no connection, or none read) the controls keep their previous values; only
    // the enabling below is redone.
    if (r) {
        zz::runIgnoringErrors([&] {
            txtNazdzial->setText(r->nazwa);
            cmbMetoda->setValue(tekstMetodyWyceny(r->Metoda));
        });
        zz::runIgnoringErrors([&] {
            // The stored checks are set between setBlockClick(true) and setBlockClick(false);
            // cmbinddok and lstWyrdok are filled from them explicitly below.
            lstDok->setBlockClick(true);
            lstDok->setValueChecked(r->Dokumenty);
            lstDok->setBlockClick(false);
        });
        cbNumAuto->setChecked(r->NumAuto);
        cbNumEdycja->setChecked(r->NumEdycja);
        zz::runIgnoringErrors([&] {
            SzablonCzesci parts{QStringLiteral("Numer"), QString(), QString(), QString()};
            SzablonRozbij(r->NumSzablon, parts);
            cmbNumS2->setValue(parts.part2);
            cmbNumS3->setValue(parts.part3);
            txtNumPo->setText(parts.text);
            // Kept for templateToStore(), which saves it unchanged while numbering is locked.
            m_storedTemplate = r->NumSzablon;
        });
        obNumMiesieczna->setChecked(r->NumMiesieczna);
        obNumRoczna->setChecked(!r->NumMiesieczna);
        zz::runIgnoringErrors([&] {
            // cmbinddok is filled from the kinds just checked before its stored start document is
            // set into it.
            zz::WypelnijDokumentyRejestru(lstDok->ValueChecked(), *cmbinddok, QStringLiteral("..."), false);
        });
        zz::runIgnoringErrors([&] { DokumentyListyRejestru(lstDok->ValueChecked(), *lstWyrdok, r->Wyrozniki); });
        zz::runIgnoringErrors([&] {
            cmbinddok->setValue(r->StartDok);
            cbAutoMP->setChecked(zz::workingContext().AutoMP);
        });
    }
    // After a load the controls hold the stored values, so there is nothing to apply.
    cmdZastosuj->setEnabled(false);
    zz::runIgnoringErrors([&] {
        long documents = 0;
        // Numbering is editable only without a connection or when PustaKartoteka finds no document
        // of this register in mgdok; `documents` is not used further here.
        m_numberingOpen = !zz::BaseConnected()
            || PustaKartoteka(zz::BaseDb(), QStringLiteral("mgdok"), QStringLiteral("swrmg"), m_numRejestr, documents);
    });
    for (QWidget* w : std::initializer_list<QWidget*>{fraCiaglosc, fraPostac, cmbNumS2, cmbNumS3, txtNumPo})
        zz::ControlEnable(w, m_numberingOpen);
    if (ucietyTekstSzablonu(txtNumPo->text())) {
        // A date part's name cut to the box: the user may clear it even now.
        fraPostac->setEnabled(true);
        zz::ControlEnable(txtNumPo, true);
    }
    // OK is enabled as moznaZmienicRejestr decides for this register; Apply is left disabled.
    zz::runIgnoringErrors([&] { cmdZapisz->setEnabled(moznaZmienicRejestr(m_numRejestr)); });
    m_loading = false;
}

void dlgParRejMg::kindsClicked()
{
    // Signals raised by load() and reload() are ignored.
    if (m_loading)
        return;
    const QString kinds = lstDok->ValueChecked();
    // The start document picked before the refill is set again when the refilled picker still
    // holds it; otherwise the picker is left as the refill leaves it.
    const vb::Variant start = cmbinddok->Value();
    zz::runIgnoringErrors([&] {
        zz::WypelnijDokumentyRejestru(kinds, *cmbinddok, QStringLiteral("..."), false);
        if (cmbinddok->Exists(start))
            cmbinddok->setValue(start);
    });
    // lstWyrdok's own current checks are passed as `checked`, so ticks of kinds still listed are
    // set again after the refill.
    zz::runIgnoringErrors([&] { DokumentyListyRejestru(kinds, *lstWyrdok, lstWyrdok->ValueChecked()); });
    changed();
}

void dlgParRejMg::changed()
{
    if (!m_loading)
        cmdZastosuj->setEnabled(true);
}

QString dlgParRejMg::templateToStore() const
{
    // With numbering open, the template is joined from the pickers and the text box.
    if (m_numberingOpen)
        return SzablonZloz(czesciSzablonu(*cmbNumS1, *cmbNumS2, *cmbNumS3, txtNumPo->text()));
    // Numbering fixed by the register's documents: the stored template stays, but for the
    // cut text the user was allowed to clear.
    SzablonCzesci parts{QStringLiteral("Numer"), QString(), QString(), QString()};
    SzablonRozbij(m_storedTemplate, parts);
    // The stored cut text is dropped only when the user emptied the box; any other box content is
    // ignored while numbering is locked.
    if (ucietyTekstSzablonu(parts.text) && txtNumPo->text().isEmpty()) {
        parts.text.clear();
        return SzablonZloz(parts);
    }
    // Returned as stored, not joined again, so SzablonZloz never rewrites it, for example a "//"
    // into "/".
    return m_storedTemplate;
}

bool dlgParRejMg::Zapisz()
{
    if (!zz::BaseConnected())
        return false;
    RejestrMg r;
    r.nazwa = txtNazdzial->text();
    r.Dokumenty = lstDok->ValueChecked();
    // A picker value other than exactly "FIFO" or "LIFO" is passed on as no method.
    r.Metoda = metodaWycenyZTekstu(wartoscTekst(*cmbMetoda));
    r.Wyrozniki = lstWyrdok->ValueChecked();
    r.NumAuto = cbNumAuto->isChecked();
    r.NumEdycja = cbNumEdycja->isChecked();
    r.NumSzablon = templateToStore();
    r.NumMiesieczna = obNumMiesieczna->isChecked();
    r.StartDok = wartoscTekst(*cmbinddok);
    ZapisRejestru result = ZapisRejestru::NieZapisano;
    {
        // The wait cursor covers only the save and is restored before the focus moves or the lists
        // are refreshed.
        ui::WaitCursor wait;
        result = ZapiszParametryRejestru(zz::BaseDb(), m_numRejestr, r, cbAutoMP->isChecked());
    }
    // A missing month part returns at once, on the Numeracja tab with part 2 focused, and skips
    // the refresh below.
    if (result == ZapisRejestru::BrakMiesiaca) {
        tabRej->setCurrentIndex(1);
        cmbNumS2->setFocus();
        return false;
    }
    // A missing name only moves the focus; the refresh still runs and false is returned.
    if (result == ZapisRejestru::BrakNazwy)
        txtNazdzial->setFocus();
    // Only an edit of the working register, zz::RejestrId(), goes through poZmianieRejestru().
    if (m_numRejestr == zz::RejestrId()) {
        poZmianieRejestru();
    } else {
        // Another register: no register change, but the stored MGAUTOMP is read again.
        odswiezListyRejestrow();
        zz::OdczytMgRejestr();
    }
    // Only Zapisano counts as saved; any other result returns false.
    return result == ZapisRejestru::Zapisano;
}

void dlgParRejMg::cmdZapiszClick()
{
    // OK closes the window only after a successful save; on failure the window stays open.
    if (Zapisz())
        accept();
}

void dlgParRejMg::cmdZastosujClick()
{
    // Apply stays enabled after a failed save, so the save can be tried again.
    if (Zapisz())
        cmdZastosuj->setEnabled(false);
}

} // namespace stock
