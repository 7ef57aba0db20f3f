// The sheet wizard's pages and their walk. Each page is a panel of one stack; "Dalej >"
// checks the page being left before it moves, and the save and the delete run only from the
// check page.
#include "stocktaking/windows/kre_arkusz.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/database/base_connection.h"
#include "app/database/dao_row_source.h"
#include "app/database/form_data.h"
#include "app/shell/error_show.h"
#include "app/shell/form_routines.h"
#include "controls/zan_combo.h"
#include "controls/zan_date.h"
#include "controls/zan_list.h"
#include "platform/ui/prompt_constants.h"
#include "platform/ui/prompt_service.h"
#include "platform/ui/wait_cursor.h"
#include "platform/ui/wizard_buttons.h"
#include "platform/vb/dates.h"
#include "stock/register_opening_sheet.h"
#include "stock/working_context.h"
#include "stocktaking/sheet_headers.h"

namespace zz {

namespace {

// Used as the window title and as the prefix of the context names passed to ErrorShow.
const QString SheetWizardCaption = QStringLiteral("Daroduv arkuszy spisowych");
// Each title goes into labTytul through showPage, so the text above the panel follows the page
// shown.
const QString TitleStart = QStringLiteral(
    "Ten kreator pomoże Ci utworzyć, usunąć oraz zapisać arkusz spisowy. Kliknij Dalej> aby przejść do następnej "
    "planszy.");
const QString TitleArkusz =
    QStringLiteral("Wybierz arkusz spisowy. Kliknij Dalej> aby przejść do następnej planszy.");
const QString TitleNowy =
    QStringLiteral("Wprowadź nazwę nowego arkusza.  Kliknij Dalej> aby przejść do następnej planszy.");
const QString TitleEdytuj =
    QStringLiteral("Edytuj parametry arkusza. Kliknij Dalej> aby przejść do następnej planszy.");
const QString TitleSprawdz =
    QStringLiteral("Sprawdź parametry kreatora. Kliknij Dalej> aby przejść do następnej planszy.");
const QString TitleKoniec = QStringLiteral("Kliknij Zamknij aby zakończyć pracę kreatora.");
// Written back to the next button on the way back from "Uwagi" to "Komisja", after the check page
// has renamed it.
const QString DalejCaption = QStringLiteral("Dalej >");

QLabel* wrapped(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// maxLength 0 leaves the line edit's default limit, as for the method of the count.
QLineEdit* lineBox(QWidget* parent, const char* name, int maxLength)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    return box;
}

zan::ZanDate* dateBox(QWidget* parent, const char* name)
{
    auto* box = new zan::ZanDate(parent);
    box->setObjectName(QLatin1String(name));
    box->setEnabledClick(false);
    // Each date box starts on today until a header is read into it.
    box->setValue(vb::Variant(vb::today()));
    return box;
}

// The message is shown first, then focus returns to the field that failed the check.
void info(const QString& text, QWidget* focus)
{
    ui::MsgBox(text, ui::vbInformation);
    focus->setFocus();
}

} // namespace

// buildPages must run before the connects below, because they use cmbArkusz and the other widgets
// it creates.
kreArkusz::kreArkusz(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("kreArkusz"));
    setWindowTitle(SheetWizardCaption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    labTytul = wrapped(QString(), this);
    m_pages = new QStackedWidget(this);
    buildPages();

    const ui::WizardButtons buttons = ui::wizardButtons(this);
    cmdWstecz = buttons.wstecz;
    cmdDalej = buttons.dalej;
    cmdAnuluj = buttons.anuluj;
    auto* body = new QHBoxLayout;
    // An empty label keeps the picture's column to the left of the pages.
    body->addWidget(new QLabel(this)); // the picture's place
    body->addWidget(m_pages, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(labTytul);
    layout->addLayout(body);
    layout->addLayout(buttons.row);
    connect(cmdDalej, &QPushButton::clicked, this, &kreArkusz::cmdDalejClick);
    connect(cmdWstecz, &QPushButton::clicked, this, &kreArkusz::cmdWsteczClick);
    // Choosing a sheet in the combo reads its header straight into the later pages' fields.
    connect(cmbArkusz, &zan::ZanListBase::Click, this, [this] { OdczytArkusza(chosenSheet()); });

    // Load: every failing step is passed over.
    ui::WaitCursor busy;
    // The start page is set before any database work, so an early return still leaves a usable
    // first page.
    showPage(QStringLiteral("Start"), TitleStart);
    const QString reg = QString::number(RejestrId());
    // Both queries are limited to the current register; they are set even when no database is
    // connected.
    cmbArkusz->setSQL(QStringLiteral("SELECT Numer, Nazwa FROM mgrea WHERE indrmg = ") + reg);
    lstArkusze->setSQL(QStringLiteral("SELECT Numer, Numer & Chr(9) & Nazwa FROM mgrea WHERE indrmg = ") + reg);
    // Without a connection the lists are never given a row source and stay empty.
    if (!BaseConnected())
        return;
    // The register's sheets are prepared only for a positive register id.
    if (RejestrId() > 0)
        stock::UtworzArkRem(BaseDb(), RejestrId());
    // Each list gets its own row source; a failure in one is swallowed and does not stop the other
    // from loading.
    for (zan::ZanListBase* list : std::initializer_list<zan::ZanListBase*>{cmbArkusz, lstArkusze}) {
        try {
            list->setDatabase(std::make_shared<DaoRowSource>(BaseDb()));
            list->Refresh();
        } catch (...) {
        }
    }
}

// The name is the key showPage uses to find the panel; a name never added yields a null widget
// from value().
QWidget* kreArkusz::addPage(const QString& page)
{
    auto* panel = new QWidget(m_pages);
    m_pages->addWidget(panel);
    m_panels.insert(page, panel);
    return panel;
}

// Pages are stacked as Start, Arkusz, Nazwa, Sposob, Komisja, Uwagi, Sprawdz, Koniec; these names
// are the m_page values the next and back handlers switch on.
void kreArkusz::buildPages()
{
    QWidget* start = addPage(QStringLiteral("Start"));
    opNowy = new QRadioButton(QStringLiteral("Utworzyć nowy arkusz spisowy"), start);
    opNowy->setObjectName(QStringLiteral("opNowy"));
    // The new-sheet option is the default when the wizard opens.
    opNowy->setChecked(true);
    // This is the option the sheet window's modify request expects checked when the wizard shows.
    opZapisz = new QRadioButton(QStringLiteral("Modyfikować parametry arkusza"), start);
    opZapisz->setObjectName(QStringLiteral("opZapisz"));
    opUsun = new QRadioButton(QStringLiteral("Usunąć arkusz spisowy"), start);
    opUsun->setObjectName(QStringLiteral("opUsun"));
    auto* startLayout = new QVBoxLayout(start);
    startLayout->addWidget(new QLabel(QStringLiteral("Wybierz co chcesz zrobić?"), start));
    startLayout->addWidget(opNowy);
    startLayout->addWidget(opZapisz);
    startLayout->addWidget(opUsun);
    startLayout->addStretch();

    QWidget* arkusz = addPage(QStringLiteral("Arkusz"));
    // Its text is replaced on each path, for either saving or deleting.
    labZapisz = new QLabel(QStringLiteral("Zapisz arkusz spisowy"), arkusz);
    cmbArkusz = new zan::ZanCombo(arkusz);
    cmbArkusz->setObjectName(QStringLiteral("cmbArkusz"));
    auto* arkuszLabel = new QLabel(QStringLiteral("&Arkusz spisowy"), arkusz);
    arkuszLabel->setBuddy(cmbArkusz);
    auto* arkuszLayout = new QVBoxLayout(arkusz);
    arkuszLayout->addWidget(labZapisz);
    arkuszLayout->addWidget(arkuszLabel);
    arkuszLayout->addWidget(cmbArkusz);
    arkuszLayout->addWidget(new QLabel(QStringLiteral("Uwaga!"), arkusz));
    arkuszLayout->addWidget(wrapped(QStringLiteral("Arkusz spisowy o nazwie Bilans otwarcia nie może zostać usunięty. "
                                                   "Możesz usunąć jedynie pozycje arkusza (towary)."),
                                    arkusz));
    arkuszLayout->addStretch();

    QWidget* nazwa = addPage(QStringLiteral("Nazwa"));
    labNazwa = new QLabel(QStringLiteral("Nowy arkusz spisowy"), nazwa);
    // The number is capped at 20 characters and the name at 30.
    txtNumer = lineBox(nazwa, "txtNumer", 20);
    txtNazwa = lineBox(nazwa, "txtNazwa", 30);
    lstArkusze = new zan::ZanList(nazwa);
    lstArkusze->setObjectName(QStringLiteral("lstArkusze"));
    auto* numerLabel = new QLabel(QStringLiteral("&Numer arkusza"), nazwa);
    numerLabel->setBuddy(txtNumer);
    auto* nazwaLayout = new QVBoxLayout(nazwa);
    nazwaLayout->addWidget(labNazwa);
    nazwaLayout->addWidget(numerLabel);
    nazwaLayout->addWidget(txtNumer);
    nazwaLayout->addWidget(new QLabel(QStringLiteral("Nazwa arkusza"), nazwa));
    nazwaLayout->addWidget(txtNazwa);
    nazwaLayout->addWidget(new QLabel(QStringLiteral("Arkusze istniejące w bazie danych"), nazwa));
    nazwaLayout->addWidget(lstArkusze, 1);

    QWidget* sposob = addPage(QStringLiteral("Sposob"));
    txtSposob = lineBox(sposob, "txtSposob", 0);
    txtData = dateBox(sposob, "txtData");
    txtDataod = dateBox(sposob, "txtDataod");
    txtDatado = dateBox(sposob, "txtDatado");
    auto* sposobLayout = new QVBoxLayout(sposob);
    sposobLayout->addWidget(new QLabel(QStringLiteral("Sposób przeprowadzenia spisu (np. spis z natury)"), sposob));
    sposobLayout->addWidget(txtSposob);
    sposobLayout->addWidget(new QLabel(QStringLiteral("Data sporządzenia arkusza"), sposob));
    sposobLayout->addWidget(txtData);
    sposobLayout->addWidget(new QLabel(QStringLiteral("Data rozpoczęcia spisu"), sposob));
    sposobLayout->addWidget(txtDataod);
    sposobLayout->addWidget(new QLabel(QStringLiteral("Data zakończenia spisu"), sposob));
    sposobLayout->addWidget(txtDatado);
    sposobLayout->addStretch();

    QWidget* komisja = addPage(QStringLiteral("Komisja"));
    txtKomisja0 = lineBox(komisja, "txtKomisja0", 30);
    txtKomisja1 = lineBox(komisja, "txtKomisja1", 30);
    txtKomisja2 = lineBox(komisja, "txtKomisja2", 30);
    txtKomisja3 = lineBox(komisja, "txtKomisja3", 30);
    auto* komisjaLayout = new QVBoxLayout(komisja);
    komisjaLayout->addWidget(new QLabel(QStringLiteral("Komisja spisowa"), komisja));
    // Pairs each committee box with its caption so the loop adds both in order.
    const std::pair<QString, QLineEdit*> members[] = {{QStringLiteral("Przewodniczący"), txtKomisja0},
                                                      {QStringLiteral("Członek 1"), txtKomisja1},
                                                      {QStringLiteral("Członek 2"), txtKomisja2},
                                                      {QStringLiteral("Członek 3"), txtKomisja3}};
    for (const auto& [label, box] : members) {
        komisjaLayout->addWidget(new QLabel(label, komisja));
        komisjaLayout->addWidget(box);
    }
    komisjaLayout->addStretch();

    QWidget* uwagi = addPage(QStringLiteral("Uwagi"));
    txtUwagi = new QPlainTextEdit(uwagi);
    txtUwagi->setObjectName(QStringLiteral("txtUwagi"));
    auto* uwagiLayout = new QVBoxLayout(uwagi);
    uwagiLayout->addWidget(new QLabel(QStringLiteral("Uwagi dotyczące spisu"), uwagi));
    uwagiLayout->addWidget(txtUwagi, 1);

    QWidget* sprawdz = addPage(QStringLiteral("Sprawdz"));
    txtParam = new QPlainTextEdit(sprawdz);
    txtParam->setReadOnly(true);
    auto* sprawdzLayout = new QVBoxLayout(sprawdz);
    sprawdzLayout->addWidget(new QLabel(QStringLiteral("Sprawdź ustawione parametry kreatora"), sprawdz));
    sprawdzLayout->addWidget(txtParam, 1);

    QWidget* koniec = addPage(QStringLiteral("Koniec"));
    txtKoniec = new QPlainTextEdit(koniec);
    txtKoniec->setReadOnly(true);
    (new QVBoxLayout(koniec))->addWidget(txtKoniec);
}

// Without an existing register the dialog is never shown and the result is Rejected.
int kreArkusz::exec()
{
    if (!SprawdzRejestrIstnieje())
        return QDialog::Rejected;
    return QDialog::exec();
}

void kreArkusz::showPage(const QString& page, const QString& title)
{
    // m_page is what cmdDalejClick, cmdWsteczClick and checkLeaving read to know where the walk
    // stands.
    m_page = page;
    m_pages->setCurrentWidget(m_panels.value(page));
    labTytul->setText(title);
}

QString kreArkusz::chosenSheet() const
{
    const vb::Variant v = cmbArkusz->Value();
    // A Null or Empty combo value both become "", which callers treat as no sheet chosen.
    return v.isNull() || v.type() == vb::VarType::Empty ? QString() : v.toString();
}

void kreArkusz::OdczytArkusza(const QString& numer)
{
    try {
        dao::Database& db = BaseDb();
        // A sheet with no header (as for an empty number) gets a fresh one from NowyArkusz, built
        // with today's date and the fields as they stand.
        std::optional<stock::SheetHeader> header = stock::OdczytArkusza(db, RejestrId(), numer);
        if (!header)
            header = stock::NowyArkusz(db, RejestrId(), vb::today(), fields());
        txtNumer->setText(header->numer);
        txtNazwa->setText(header->nazwa);
        txtSposob->setText(header->sposob);
        txtData->setValue(header->data);
        txtDataod->setValue(header->dataod);
        txtDatado->setValue(header->datado);
        QLineEdit* komisja[] = {txtKomisja0, txtKomisja1, txtKomisja2, txtKomisja3};
        // Committee boxes are filled by position: box i takes entry i of the header.
        for (int i = 0; i < 4; ++i)
            komisja[i]->setText(header->komisja[std::size_t(i)]);
        txtUwagi->setPlainText(header->uwagi);
    } catch (...) {
        // Any failure is reported under this context name, and the fields keep whatever was
        // already filled in.
        ErrorShow(SheetWizardCaption + QStringLiteral(":OdczytArkusza"));
    }
}

stock::SheetHeader kreArkusz::fields()
{
    stock::SheetHeader h;
    h.numer = txtNumer->text();
    h.nazwa = txtNazwa->text();
    h.sposob = txtSposob->text();
    h.data = txtData->Value();
    h.dataod = txtDataod->Value();
    h.datado = txtDatado->Value();
    h.komisja = {txtKomisja0->text(), txtKomisja1->text(), txtKomisja2->text(), txtKomisja3->text()};
    h.uwagi = txtUwagi->toPlainText();
    return h;
}

// Only the "Nazwa" and "Sposob" pages are checked; leaving any other page always passes.
bool kreArkusz::checkLeaving()
{
    if (m_page == QLatin1String("Nazwa")) {
        if (txtNumer->text().isEmpty()) {
            info(QStringLiteral("Wprowdź numer arkusza i spróbuj ponownie."), txtNumer);
            return false;
        }
        if (txtNazwa->text().isEmpty()) {
            info(QStringLiteral("Wprowdź nazwę arkusza i spróbuj ponownie."), txtNazwa);
            return false;
        }
    } else if (m_page == QLatin1String("Sposob")) {
        if (txtSposob->text().isEmpty()) {
            info(QStringLiteral("Wprowdź sposób przeprowadzenia spisu, np. Spis z natury, inwentaryzacja, itp."),
                 txtSposob);
            return false;
        }
        // A text that is no date would be stored as no date at all.
        if (txtData->Text().isEmpty() || txtData->Value().isNull()) {
            info(QStringLiteral("Wprowdź datę sporządzenia spisu."), txtData);
            return false;
        }
    }
    return true;
}

// With back and next hidden and cancel renamed "Zamknij", closing is the only way out of the end
// page.
void kreArkusz::showEnd(const QString& text)
{
    showPage(QStringLiteral("Koniec"), TitleKoniec);
    txtKoniec->setPlainText(text);
    cmdWstecz->setVisible(false);
    cmdDalej->setVisible(false);
    cmdAnuluj->setText(QStringLiteral("Zamknij"));
}

void kreArkusz::cmdDalejClick()
{
    // The register is checked on every step, before the page check.
    if (!SprawdzRejestrIstnieje() || !checkLeaving())
        return;
    ui::WaitCursor busy;
    // The page left is captured first, because showPage changes m_page partway through the branch.
    const QString from = m_page;
    cmdDalej->setFocus();
    if (from == QLatin1String("Start")) {
        cmdWstecz->setVisible(true);
        if (opZapisz->isChecked()) {
            labZapisz->setText(QStringLiteral("Zapisz arkusz spisowy"));
            showPage(QStringLiteral("Arkusz"), TitleArkusz);
        } else if (opNowy->isChecked()) {
            // An empty number clears the fields to a fresh header before the new sheet's name is
            // typed.
            OdczytArkusza(QString());
            labNazwa->setText(QStringLiteral("Nowy arkusz spisowy"));
            showPage(QStringLiteral("Nazwa"), TitleNowy);
            // The number can be typed only on the new-sheet path.
            ControlEnable(txtNumer, true);
            txtNazwa->setFocus();
        } else {
            labZapisz->setText(QStringLiteral("Usuń arkusz spisowy"));
            showPage(QStringLiteral("Arkusz"), TitleArkusz);
            cmbArkusz->setFocus();
        }
    } else if (from == QLatin1String("Arkusz")) {
        // Both modify and delete reload the chosen sheet; delete then goes straight to the check
        // page with the combo's text.
        OdczytArkusza(chosenSheet());
        if (opUsun->isChecked()) {
            txtParam->setPlainText(stock::PokazUsuniecie(cmbArkusz->Text()));
            showPage(QStringLiteral("Sprawdz"), TitleSprawdz);
            // The next button itself now performs the deletion.
            cmdDalej->setText(QStringLiteral("Usuń"));
        } else {
            labNazwa->setText(QStringLiteral("Modyfikacja arkusza spisowego"));
            showPage(QStringLiteral("Nazwa"), TitleEdytuj);
            // The modify path cannot change a sheet's number.
            ControlEnable(txtNumer, false);
            txtNazwa->setFocus();
        }
    } else if (from == QLatin1String("Nazwa")) {
        showPage(QStringLiteral("Sposob"), TitleEdytuj);
        txtSposob->setFocus();
    } else if (from == QLatin1String("Sposob")) {
        showPage(QStringLiteral("Komisja"), TitleEdytuj);
        txtKomisja0->setFocus();
    } else if (from == QLatin1String("Komisja")) {
        showPage(QStringLiteral("Uwagi"), TitleEdytuj);
        txtUwagi->setFocus();
    } else if (from == QLatin1String("Uwagi")) {
        // The check text gets the header, whether it is new, and the three dates as typed.
        txtParam->setPlainText(stock::PokazParametry(fields(), opNowy->isChecked(),
                                                     {txtData->Text(), txtDataod->Text(), txtDatado->Text()}));
        showPage(QStringLiteral("Sprawdz"), TitleSprawdz);
        // The next button now saves: "Utwórz" for a new sheet, "Zapisz" for a modified one.
        cmdDalej->setText(opNowy->isChecked() ? QStringLiteral("Utwórz") : QStringLiteral("Zapisz"));
    } else if (from == QLatin1String("Sprawdz")) {
        if (opUsun->isChecked()) {
            const QString numer = chosenSheet();
            // No sheet chosen: nothing to delete.
            if (!numer.isEmpty() && !stock::UsunArkusz(BaseWs(), BaseDb(), RejestrId(), numer))
                return;
            // After a delete the sheet list window is only refilled, since no sheet is passed to
            // choose.
            OdswiezKarMGREM(QString());
            showEnd(QStringLiteral("Operacja usunięcia arkusza zakończyła się pomyślnie."));
        } else {
            const stock::SheetHeader header = fields();
            // A failed save stays on the check page; the end page is reached only on success.
            if (!stock::ZapiszArkusz(BaseWs(), BaseDb(), RejestrId(), header, opNowy->isChecked(), SheetWizardCaption))
                return;
            // A newly created sheet becomes the chosen one in an open sheet list window.
            OdswiezKarMGREM(header.numer);
            showEnd(QStringLiteral("Arkusz został poprawnie zapisany."));
        }
    }
}

// Going back runs neither the register check nor the page check.
void kreArkusz::cmdWsteczClick()
{
    ui::WaitCursor busy;
    const QString from = m_page;
    if (from == QLatin1String("Arkusz")) {
        showPage(QStringLiteral("Start"), TitleStart);
        cmdWstecz->setVisible(false);
    } else if (from == QLatin1String("Nazwa")) {
        // From "Nazwa" the walk returns to where it came from: Start on the new path, the sheet
        // page on the modify path.
        if (opNowy->isChecked()) {
            showPage(QStringLiteral("Start"), TitleStart);
            cmdWstecz->setVisible(false);
        } else {
            labZapisz->setText(QStringLiteral("Zapisz arkusz spisowy"));
            showPage(QStringLiteral("Arkusz"), TitleArkusz);
            cmdWstecz->setVisible(true);
        }
    } else if (from == QLatin1String("Sposob")) {
        showPage(QStringLiteral("Nazwa"), TitleNowy);
        cmdWstecz->setVisible(true);
        txtNazwa->setFocus();
    } else if (from == QLatin1String("Komisja")) {
        showPage(QStringLiteral("Sposob"), TitleEdytuj);
        txtSposob->setFocus();
    } else if (from == QLatin1String("Uwagi")) {
        showPage(QStringLiteral("Komisja"), TitleEdytuj);
        cmdWstecz->setVisible(true);
        cmdDalej->setText(DalejCaption);
        txtKomisja0->setFocus();
    } else if (from == QLatin1String("Sprawdz")) {
        // From the check page the walk returns to the sheet page on the delete path and to "Uwagi"
        // otherwise.
        if (opUsun->isChecked()) {
            labZapisz->setText(QStringLiteral("Usuń arkusz spisowy"));
            showPage(QStringLiteral("Arkusz"), TitleArkusz);
            cmdWstecz->setVisible(true);
            cmbArkusz->setFocus();
        } else {
            showPage(QStringLiteral("Uwagi"), TitleEdytuj);
            txtUwagi->setFocus();
        }
    }
}

void kreArkusz::OdswiezKarMGREM(const QString& numer)
{
    QWidget* window = nullptr;
    // Nothing happens when no sheet list window is open.
    if (!FormFind(QStringLiteral("karMGREM"), window))
        return;
    try {
        auto* picker = window->findChild<zan::ZanCombo*>(QStringLiteral("cmbArkusz"));
        if (!picker)
            return;
        // The open window's sheet combo is always refilled, but its choice moves only on the
        // new-sheet path; for modify and delete the current choice is kept.
        picker->Refresh();
        if (opNowy->isChecked())
            picker->setValue(vb::Variant(numer));
    } catch (...) {
        ErrorShow(SheetWizardCaption + QStringLiteral(":OdswiezKarMGREM"));
    }
}

} // namespace zz
