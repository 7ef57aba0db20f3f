// The filter definition editor: its controls, the handlers of the condition controls, and
// the storing of conditions and of the whole filter.
#include "app/cardtools/windows/dlg_filtr_edycja.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/cardfile/kar_contract.h"
#include "app/cardfile/kar_data_source.h"
#include "app/cardfile/kar_grid.h"
#include "app/cardtools/filter_values.h"
#include "app/database/form_data.h"
#include "app/shell/error_show.h"
#include "controls/zan_combo.h"
#include "controls/zan_date.h"
#include "controls/zan_list.h"
#include "controls/zan_number.h"
#include "platform/ui/prompt_constants.h"
#include "platform/ui/prompt_service.h"
#include "platform/vb/numbers.h"

namespace zz {

namespace {

// The characters of a value the value box shows without scrolling.
constexpr int ValueChars = 14;

// The captions of the editor and of its condition and save error messages.
const QString FilterCaption = QStringLiteral("Definicja filtra");
const QString ConditionError = QStringLiteral("Błąd definicji warunku filtra");
const QString SaveError = QStringLiteral("Błąd Zapisu filtra");

// Compares the operator text shown in cmbOperpor, not its key. These three operators compare with
// the current day and take no value.
bool isToday(const QString& shownOperator)
{
    return shownOperator == QLatin1String("< dzisiaj") || shownOperator == QLatin1String("= dzisiaj")
        || shownOperator == QLatin1String("> dzisiaj");
}

// Runs one step and swallows any exception it throws, so a failing step of Odczyt does not stop
// the steps after it.
template <typename Step> void passOver(Step step)
{
    try {
        step();
    } catch (...) {
    }
}

} // namespace

// The handlers are connected before the join list is filled, so m_showing is raised around the
// filling; otherwise its setValue would count as an edit. OK and Zapisz start disabled until
// something changes.
dlgFiltrEdycja::dlgFiltrEdycja(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("dlgFiltrEdycja"));
    setWindowTitle(FilterCaption);
    buildControls();
    connectHandlers();
    m_showing = true;
    cmbOperlog->AddEntry(vb::Variant(QStringLiteral("And")), QStringLiteral("i (iloczyn)"));
    cmbOperlog->AddEntry(vb::Variant(QStringLiteral("Or")), QStringLiteral("lub (suma)"));
    cmbOperlog->setValue(vb::Variant(QStringLiteral("And")));
    m_showing = false;
    cmdDodaj->setEnabled(false);
    cmdZapisz->setEnabled(false);
}

// The four value boxes share one cell of the condition frame. Only the one matching the column's
// type is shown (UstawOperator picks it), and the text box is the one shown at first.
void dlgFiltrEdycja::buildControls()
{
    auto* grid = new QGridLayout(this);
    auto button = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        return b;
    };
    txtNazwa = new QLineEdit(this);
    txtNazwa->setObjectName(QStringLiteral("txtNazwa"));
    // Filter names are cut at 50 characters.
    txtNazwa->setMaxLength(50);
    cmdZapisz = button("cmdZapisz", QStringLiteral("OK"));
    cmdAnuluj = button("cmdAnuluj", QStringLiteral("Anuluj"));
    lstWarunek = new zan::ZanList(this);
    lstWarunek->setObjectName(QStringLiteral("lstWarunek"));
    cmbOperlog = new zan::ZanCombo(this);
    cmbOperlog->setObjectName(QStringLiteral("cmbOperlog"));
    cmbKolumna = new zan::ZanCombo(this);
    cmbKolumna->setObjectName(QStringLiteral("cmbKolumna"));
    cmbOperpor = new zan::ZanCombo(this);
    cmbOperpor->setObjectName(QStringLiteral("cmbOperpor"));
    txtWartosc = new QLineEdit(this);
    txtWartosc->setObjectName(QStringLiteral("txtWartosc"));
    txtWartosc->setMaxLength(30);
    // Beside the column box, which is as wide as the longest column name, the value box would
    // be squeezed to a few characters; it keeps room for a short value.
    txtWartosc->setMinimumWidth(ValueChars * txtWartosc->fontMetrics().averageCharWidth());
    cmbWartosc = new zan::ZanCombo(this);
    cmbWartosc->setObjectName(QStringLiteral("cmbWartosc"));
    numWartosc = new zan::ZanNumber(this);
    numWartosc->setObjectName(QStringLiteral("numWartosc"));
    numWartosc->setMaskPicture(QStringLiteral("General Number"));
    datWartosc = new zan::ZanDate(this);
    datWartosc->setObjectName(QStringLiteral("datWartosc"));
    cmdNowy = button("cmdNowy", QStringLiteral("&Nowy"));
    cmdUsun = button("cmdUsun", QStringLiteral("&Usuń"));
    cmdDodaj = button("cmdDodaj", QStringLiteral("&Zapisz"));

    grid->addWidget(new QLabel(QStringLiteral("Nazwa filtra"), this), 0, 0);
    grid->addWidget(txtNazwa, 0, 1, 1, 2);
    grid->addWidget(cmdZapisz, 0, 3);
    grid->addWidget(cmdAnuluj, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Warunki filtra"), this), 1, 0);
    grid->addWidget(lstWarunek, 2, 0, 1, 4);
    auto* frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("fraWlas"));
    auto* f = new QGridLayout(frame);
    f->addWidget(new QLabel(QStringLiteral("Oper. logiczny"), frame), 0, 0);
    f->addWidget(new QLabel(QStringLiteral("Kolumna"), frame), 0, 1);
    f->addWidget(new QLabel(QStringLiteral("Operator porówniania"), frame), 0, 2);
    f->addWidget(new QLabel(QStringLiteral("Wartość"), frame), 0, 3);
    f->addWidget(cmbOperlog, 1, 0);
    f->addWidget(cmbKolumna, 1, 1);
    f->addWidget(cmbOperpor, 1, 2);
    // Each value box is added to cell (1, 3), so they overlap and hiding decides which one is
    // seen.
    for (QWidget* value : {static_cast<QWidget*>(txtWartosc), static_cast<QWidget*>(cmbWartosc),
                           static_cast<QWidget*>(numWartosc), static_cast<QWidget*>(datWartosc)})
        f->addWidget(value, 1, 3);
    cmbWartosc->hide();
    numWartosc->hide();
    datWartosc->hide();
    grid->addWidget(new QLabel(QStringLiteral("Warunek filtra"), this), 3, 0);
    grid->addWidget(frame, 4, 0, 1, 4);
    grid->addWidget(cmdNowy, 5, 1);
    grid->addWidget(cmdUsun, 5, 2);
    grid->addWidget(cmdDodaj, 5, 3);
    resize(504, 287); // 7560 x 4305 twips
}

void dlgFiltrEdycja::connectHandlers()
{
    // Column changes call conditionEdited(false), which enables Zapisz but not OK. The name box
    // enables OK directly, without checking m_showing.
    connect(lstWarunek, &zan::ZanListBase::Click, this, [this] { pokazWarunek(); });
    connect(cmbKolumna, &zan::ZanListBase::Click, this, [this] { kolumnaClick(); });
    connect(cmbOperpor, &zan::ZanListBase::Click, this, [this] { operporClick(); });
    connect(cmbOperlog, &zan::ZanListBase::Click, this, [this] { conditionEdited(true); });
    connect(cmbWartosc, &zan::ZanListBase::Click, this, [this] { conditionEdited(true); });
    connect(txtWartosc, &QLineEdit::textChanged, this, [this] { conditionEdited(true); });
    connect(numWartosc, &zan::ZanNumber::Change, this, [this] { conditionEdited(true); });
    connect(datWartosc, &zan::ZanDate::Change, this, [this] { conditionEdited(true); });
    connect(txtNazwa, &QLineEdit::textChanged, this, [this] { cmdZapisz->setEnabled(true); });
    connect(cmdNowy, &QPushButton::clicked, this, [this] { cmdNowyClick(); });
    connect(cmdDodaj, &QPushButton::clicked, this, [this] { ZapiszWarunek(); });
    connect(cmdUsun, &QPushButton::clicked, this, [this] { UsunWarunek(); });
    connect(cmdZapisz, &QPushButton::clicked, this, [this] { cmdZapiszClick(); });
    connect(cmdAnuluj, &QPushButton::clicked, this, [this] { reject(); });
}

// Null once the window is destroyed, because the QPointer clears itself, and also when that window
// is not a KarListContract.
KarListContract* dlgFiltrEdycja::target() const
{
    return dynamic_cast<KarListContract*>(m_oknoKar.data());
}

QString dlgFiltrEdycja::section() const
{
    KarListContract* t = target();
    return t ? t->RegSection() : QString();
}

// Any column counts as Text when there is no target or data source. Otherwise the data source's
// field type is mapped by filterFieldType.
KarFieldType dlgFiltrEdycja::columnType(int column) const
{
    KarListContract* t = target();
    if (!t || !t->DataSource())
        return KarFieldType::Text;
    return filterFieldType(int(t->DataSource()->fieldType(column)));
}

// -1 unless the list's index names an entry of m_warunki. OdswiezWarunki and NowyWarunek keep list
// row i and condition i in step.
int dlgFiltrEdycja::selectedCondition() const
{
    const int index = lstWarunek->ListIndex();
    return index >= 0 && index < int(m_warunki.size()) ? index : -1;
}

// Programmatic changes made while m_showing is set never count. A user edit always enables Zapisz
// (cmdDodaj); OK only when asked.
void dlgFiltrEdycja::conditionEdited(bool enableOk)
{
    if (m_showing)
        return;
    cmdDodaj->setEnabled(true);
    if (enableOk)
        cmdZapisz->setEnabled(true);
}

// m_showing stays raised while the list and combos are filled, and is lowered before the first row
// is selected. Setting the name enables OK through its own handler, so OK and Zapisz are disabled
// again at the end.
void dlgFiltrEdycja::Odczyt(const QString& opcja, QWidget* oknoKar, const QString& nazwaFiltra)
{
    m_oknoKar = oknoKar;
    m_showing = true;
    if (opcja != QLatin1String("Nowy")) {
        passOver([&] {
            m_nazwaFiltra = nazwaFiltra;
            txtNazwa->setText(nazwaFiltra);
            // Reads the conditions before the columns are offered, so the list is ready before the
            // first row is shown.
            m_warunki = readSavedFilter(section(), nazwaFiltra);
            OdswiezWarunki();
        });
    }
    passOver([&] {
        KarListContract* t = target();
        // Field k of the select list is taken to belong to grid column k. Both pokazWarunek and
        // ZapiszWarunek match by that index.
        m_pola = t && t->DataSource() ? WczytajPola(t->DataSource()->selectText()) : QStringList();
    });
    passOver([&] {
        cmbKolumna->Clear();
        KarListContract* t = target();
        KarGrid* g = t ? t->grid() : nullptr;
        // Each column's key is its index k, and its caption is the text shown.
        for (int k = 0; g && k < g->columnsCount(); ++k)
            cmbKolumna->AddEntry(vb::Variant(qint32(k)), g->columnCaption(k));
    });
    m_showing = false;
    passOver([&] {
        if (!m_warunki.empty()) {
            // Selecting the first row raises the list's Click, which shows that condition through
            // pokazWarunek.
            lstWarunek->setValue(vb::Variant(qint32(0)));
        } else {
            cmdUsun->setEnabled(false);
            // With no conditions, the condition controls stay locked until Nowy adds one.
            UstawEdycje(false);
        }
    });
    cmdZapisz->setEnabled(false);
    cmdDodaj->setEnabled(false);
}

// Any join other than "Or" is shown as "i ". For example, row 0, join And, column Nazwa, LIKE and
// value '*O''Brien*' gives "1.\ti Kolumna[Nazwa] podobna do 'O''Brien'".
QString dlgFiltrEdycja::rowText(int index) const
{
    const WarunekFiltra& w = m_warunki[std::size_t(index)];
    return QString::number(index + 1) + QStringLiteral(".\t")
        + (w.OperatorLogiczny == QLatin1String("Or") ? QStringLiteral("lub ") : QStringLiteral("i "))
        + QStringLiteral("Kolumna[") + w.Kolumna + QStringLiteral("] ") + OperatorOpisowy(w.OperatorPorownania)
        + QLatin1Char(' ') + WartoscOpisowa(w.Wartosc);
}

void dlgFiltrEdycja::OdswiezWarunki()
{
    lstWarunek->Clear();
    for (int i = 0; i < int(m_warunki.size()); ++i)
        lstWarunek->AddEntry(vb::Variant(qint32(i)), rowText(i));
}

// Showing a condition sets the controls as the condition has them; it is no edit, so it
// enables neither Zapisz nor OK. Its column is found by its field expression: a caption
// may have changed or occur twice.
void dlgFiltrEdycja::pokazWarunek()
{
    const int index = selectedCondition();
    if (index < 0)
        return;
    const WarunekFiltra w = m_warunki[std::size_t(index)];
    // Saves and restores the outer m_showing, so a call made during Odczyt leaves it raised.
    const bool wasShowing = m_showing;
    m_showing = true;
    // Column 0 is used when the condition has no field or its field is not found. For example, a
    // Pole of " tkon.nazwa" trims to match m_pola[2] and selects column 2.
    int column = 0;
    for (int k = 0; k < m_pola.size() && k < cmbKolumna->ListCount(); ++k)
        if (!w.Pole.isEmpty() && m_pola[k].compare(w.Pole.trimmed(), Qt::CaseInsensitive) == 0) {
            column = k;
            break;
        }
    if (cmbKolumna->ListCount() > 0)
        cmbKolumna->setValue(vb::Variant(qint32(column)));
    cmbOperlog->setValue(vb::Variant(w.OperatorLogiczny));
    // Set after the column, because choosing the column refills the operator list for its type.
    cmbOperpor->setValue(vb::Variant(w.OperatorPorownania));
    BlokujWartosc();
    // Fills the value box of the shown column from the selected condition.
    if (cmbKolumna->ListIndex() >= 0)
        UstawWartosc(cmbKolumna->ListIndex());
    m_showing = wasShowing;
}

void dlgFiltrEdycja::kolumnaClick()
{
    // Keeps the operator chosen before the list is refilled for the new column's type, then puts
    // it back.
    const vb::Variant remembered = cmbOperpor->Value();
    if (cmbKolumna->ListIndex() >= 0)
        UstawOperator(cmbKolumna->ListIndex());
    cmbOperpor->setValue(remembered);
    BlokujWartosc();
    // Changing only the column enables Zapisz, not OK.
    conditionEdited(false);
}

void dlgFiltrEdycja::operporClick()
{
    BlokujWartosc();
    conditionEdited(true);
}

void dlgFiltrEdycja::UstawOperator(int column)
{
    try {
        KarListContract* t = target();
        // A data source with no fields is refreshed first, so that the column's field type can be
        // read.
        if (t && t->DataSource() && t->DataSource()->FieldsCount() == 0)
            t->KarRefresh(false, {}, {}, {}, {});
        txtWartosc->hide();
        cmbWartosc->hide();
        numWartosc->hide();
        datWartosc->hide();
        const KarFieldType type = columnType(column);
        const bool wasShowing = m_showing;
        // Without this, filling cmbOperpor and cmbWartosc would count as a user edit.
        m_showing = true; // refilling the lists is not the user's choice
        cmbOperpor->Clear();
        for (const auto& [key, text] : filterOperators(type))
            cmbOperpor->AddEntry(vb::Variant(key), text);
        switch (type) {
        // A Boolean column has just the operator "=" and the values Tak/Nie, kept as
        // "True"/"False".
        case KarFieldType::Boolean:
            cmbOperpor->setValue(vb::Variant(QStringLiteral("=")));
            cmbWartosc->Clear();
            cmbWartosc->AddEntry(vb::Variant(QStringLiteral("True")), QStringLiteral("Tak"));
            cmbWartosc->AddEntry(vb::Variant(QStringLiteral("False")), QStringLiteral("Nie"));
            cmbWartosc->show();
            break;
        case KarFieldType::Date: datWartosc->show(); break;
        case KarFieldType::Text: txtWartosc->show(); break;
        case KarFieldType::Number: numWartosc->show(); break;
        }
        UstawWartosc(column);
        m_showing = wasShowing;
    } catch (...) {
        // Any failure is reported with the caption followed by ":UstawOperator".
        ErrorShow(FilterCaption + QStringLiteral(":UstawOperator"));
    }
}

void dlgFiltrEdycja::UstawWartosc(int column)
{
    const bool wasShowing = m_showing;
    m_showing = true;
    // Every box is emptied first, so a new condition or a missing value shows nothing.
    txtWartosc->clear();
    numWartosc->setValue(vb::Variant::null());
    datWartosc->setValue(vb::Variant::null());
    const int index = selectedCondition();
    if (index >= 0) {
        const WarunekFiltra& w = m_warunki[std::size_t(index)];
        const KarFieldType type = columnType(column);
        // Turns the stored value into the one shown. For example, LIKE with '*ab*' is shown as ab.
        const QString shown = shownFilterValue(type, w.OperatorPorownania, w.Wartosc);
        switch (type) {
        case KarFieldType::Boolean: cmbWartosc->setValue(vb::Variant(w.Wartosc)); break;
        case KarFieldType::Date:
            // The date box is left empty for the today operators, which carry no date.
            if (!isToday(cmbOperpor->Text()))
                datWartosc->setText(shown);
            break;
        case KarFieldType::Text: txtWartosc->setText(shown); break;
        case KarFieldType::Number:
            // An empty stored number leaves the number box null rather than 0.
            if (!w.Wartosc.isEmpty())
                numWartosc->setValue(vb::Variant(vb::Val(w.Wartosc)));
            break;
        }
    }
    m_showing = wasShowing;
}

void dlgFiltrEdycja::BlokujWartosc()
{
    const QString shown = cmbOperpor->Text();
    // The today operators, "niepusta" and "pusta" need no value. The value boxes are emptied and
    // disabled, but cmbWartosc is left as it is.
    const bool none = isToday(shown) || shown == QLatin1String("niepusta") || shown == QLatin1String("pusta");
    if (none) {
        const bool wasShowing = m_showing;
        // Emptying the boxes here is not a user edit, so it must not enable Zapisz or OK.
        m_showing = true;
        txtWartosc->clear();
        numWartosc->setText(QString());
        datWartosc->setText(QString());
        m_showing = wasShowing;
    }
    ControlEnable(txtWartosc, !none);
    ControlEnable(numWartosc, !none);
    ControlEnable(datWartosc, !none);
}

void dlgFiltrEdycja::UstawEdycje(bool on)
{
    for (QWidget* c : {static_cast<QWidget*>(cmbKolumna), static_cast<QWidget*>(cmbOperpor),
                       static_cast<QWidget*>(cmbOperlog), static_cast<QWidget*>(txtWartosc),
                       static_cast<QWidget*>(numWartosc), static_cast<QWidget*>(datWartosc),
                       static_cast<QWidget*>(cmbWartosc)})
        ControlEnable(c, on);
}

bool dlgFiltrEdycja::ZapiszWarunek()
{
    const int index = selectedCondition();
    // With nothing selected there is nothing to store into, and no message is shown.
    if (m_warunki.empty() || index < 0)
        return false;
    if (cmbKolumna->ListIndex() < 0) {
        ui::MsgBox(QStringLiteral("Wybierz kolumnę warunku filtru."), ui::vbExclamation, ConditionError);
        return false;
    }
    if (cmbOperpor->ListIndex() < 0) {
        ui::MsgBox(QStringLiteral("Ustal operator porówniania warunku."), ui::vbExclamation, ConditionError);
        return false;
    }
    // The date box is checked only while shown and enabled, so the today operators, which disable
    // it, pass with an empty date.
    if (!datWartosc->isHidden() && datWartosc->isEnabled() && datWartosc->Text().isEmpty()) {
        ui::MsgBox(QStringLiteral("Wprowadź dane do pola wartość."), ui::vbExclamation, ConditionError);
        datWartosc->setFocus();
        return false;
    }
    const int column = cmbKolumna->ListIndex();
    WarunekFiltra& w = m_warunki[std::size_t(index)];
    w.Kolumna = cmbKolumna->Text();
    // The field expression has the same index as the chosen grid column; an index out of range
    // gives an empty field.
    w.Pole = m_pola.value(column);
    w.OperatorPorownania = cmbOperpor->Value().toString();
    w.OperatorOpisowy = OperatorOpisowy(w.OperatorPorownania);
    w.OperatorLogiczny = cmbOperlog->Value().toString();
    const KarFieldType type = columnType(column);
    QString shown;
    switch (type) {
    case KarFieldType::Boolean: shown = cmbWartosc->Value().toString(); break;
    case KarFieldType::Date: shown = datWartosc->Text(); break;
    case KarFieldType::Text: shown = txtWartosc->text(); break;
    case KarFieldType::Number:
        if (numWartosc->Text().trimmed().isEmpty()) {
            // An empty number is stored as 0. Setting it is raised under m_showing, so it is not
            // taken as a fresh edit.
            m_showing = true;
            numWartosc->setValue(vb::Variant(qint32(0)));
            m_showing = false;
        }
        shown = numWartosc->Text();
        break;
    }
    // Turns the shown value into the stored one. For example, LIKE with O'Brien becomes
    // '*O''Brien*', and the number 12,5 becomes 12.5.
    w.Wartosc = storedFilterValue(type, w.OperatorPorownania, shown);
    OdswiezWarunki();
    // The rebuilt list loses its selection, so the stored row is selected again.
    lstWarunek->setValue(vb::Variant(qint32(index)));
    cmdDodaj->setEnabled(false);
    cmdZapisz->setEnabled(true);
    return true;
}

void dlgFiltrEdycja::cmdNowyClick()
{
    // Stores a pending edit of the shown condition before adding the next one.
    if (cmdDodaj->isEnabled())
        ZapiszWarunek();
    UstawEdycje(true);
    NowyWarunek();
}

void dlgFiltrEdycja::NowyWarunek()
{
    // An empty condition has no field and no operator, so ZapiszFiltr drops it unless it is stored
    // first.
    m_warunki.push_back({});
    const int index = int(m_warunki.size()) - 1;
    lstWarunek->AddEntry(vb::Variant(qint32(index)), QString::number(index + 1) + QStringLiteral(".\tNowy warunek..."));
    lstWarunek->setValue(vb::Variant(qint32(index)));
    cmdUsun->setEnabled(true);
    cmbKolumna->setFocus();
    // Zapisz is enabled so that the new condition can be stored at once.
    cmdDodaj->setEnabled(true);
}

void dlgFiltrEdycja::UsunWarunek()
{
    const int index = selectedCondition();
    if (index < 0)
        return;
    m_warunki.erase(m_warunki.begin() + index);
    OdswiezWarunki();
    // A removal changes the filter: OK asks to keep it, as showing a condition no longer does.
    cmdZapisz->setEnabled(true);
    if (!m_warunki.empty()) {
        // Shows the first remaining condition. It is already stored, so Zapisz goes off.
        lstWarunek->setValue(vb::Variant(qint32(0)));
        cmdDodaj->setEnabled(false);
    } else {
        cmdUsun->setEnabled(false);
        cmdDodaj->setEnabled(false);
        UstawEdycje(false);
    }
}

bool dlgFiltrEdycja::ZapiszFiltr()
{
    const QString name = txtNazwa->text();
    if (name.isEmpty()) {
        ui::MsgBox(QStringLiteral("Wprowadź nazwę filtra."), ui::vbInformation, SaveError);
        return false;
    }
    if (!filterNameAccepted(name)) {
        ui::MsgBox(QStringLiteral("Nazwa filtra nie może zawierać znaku \"\\\" ani znaków sterujących."),
                   ui::vbInformation, SaveError);
        return false;
    }
    // A failed store of the shown condition keeps the dialog open; ZapiszWarunek has already said
    // why.
    if (cmdDodaj->isEnabled() && !ZapiszWarunek())
        return false;
    WarunkiFiltra stored;
    for (const WarunekFiltra& w : m_warunki)
        if (!w.Pole.isEmpty() && !w.OperatorPorownania.isEmpty()) // a condition never stored is dropped
            stored.push_back(w);
    const QString sec = section();
    if (sec.isEmpty())
        return true; // a window without saved filters: nothing to write
    if (stored.empty()) {
        // Nothing to keep and no stored filter to delete: returns false, and the dialog stays open
        // without a message.
        if (m_nazwaFiltra.isEmpty() || !savedFilterExists(sec, m_nazwaFiltra))
            return false;
        if (ui::MsgBox(QStringLiteral("Filtr: ") + m_nazwaFiltra
                           + QStringLiteral(" nie ma żadnego warunku i zostanie usunięty. Usunąć filtr?"),
                       ui::vbYesNo + ui::vbQuestion, QStringLiteral("Filtr"))
            != ui::vbYes)
            return false;
        deleteSavedFilter(sec, m_nazwaFiltra);
        return true;
    }
    // The comparison ignores case, so renaming a filter to its own name in other letters asks
    // nothing. Any other existing name asks before it is replaced.
    if (name.compare(m_nazwaFiltra, Qt::CaseInsensitive) != 0 && savedFilterExists(sec, name)
        && ui::MsgBox(QStringLiteral("Filtr: ") + name + QStringLiteral(" już istnieje. Zastąpić go?"),
                      ui::vbYesNo + ui::vbQuestion, QStringLiteral("Filtr"))
            != ui::vbYes)
        return false;
    // Both the old name and the new one are passed. In the tests, the old entry is gone after a
    // rename.
    if (!writeSavedFilter(sec, m_nazwaFiltra, name, stored)) {
        ui::MsgBox(QStringLiteral("Filtr: ") + name + QStringLiteral(" nie został zapisany."), ui::vbExclamation,
                   SaveError);
        return false;
    }
    return true;
}

void dlgFiltrEdycja::cmdZapiszClick()
{
    // The dialog stays open whenever saving refuses or fails.
    if (ZapiszFiltr())
        done(Accepted);
}

void dlgFiltrEdycja::reject()
{
    // A disabled OK means nothing has changed, so the dialog closes without asking.
    if (!cmdZapisz->isEnabled()) {
        done(Rejected);
        return;
    }
    const int answer = ui::MsgBox(QStringLiteral("Dane filtra: ") + txtNazwa->text()
                                      + QStringLiteral(" zostały zmienione. Zapisać zmiany?"),
                                  ui::vbYesNoCancel + ui::vbQuestion, QStringLiteral("Filtr"));
    // Yes closes only if the save succeeds. Any answer other than Yes or No (Cancel) leaves the
    // dialog open.
    if (answer == ui::vbYes) {
        if (ZapiszFiltr())
            done(Accepted);
    } else if (answer == ui::vbNo) {
        done(Rejected);
    }
}

void dlgFiltrEdycja::closeEvent(QCloseEvent* event)
{
    // The name is cleared with signals blocked, so clearing it does not enable OK. The caller
    // reading txtNazwa then finds it empty.
    txtNazwa->blockSignals(true);
    txtNazwa->clear();
    txtNazwa->blockSignals(false);
    done(Rejected);
    event->accept();
}

} // namespace zz
