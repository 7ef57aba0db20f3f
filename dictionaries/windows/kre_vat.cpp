// The VAT-rate change wizard's pages and buttons; the change itself is zz::ZmienStawkeVAT.
#include "dictionaries/windows/kre_vat.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/database/base_connection.h"
#include "app/database/dao_row_source.h"
#include "controls/zan_combo.h"
#include "dictionaries/vat_rate_change.h"
#include "platform/ui/title_width.h"
#include "platform/ui/wait_cursor.h"
#include "platform/ui/wizard_buttons.h"

namespace zz {

namespace {

// Appended to the titles of the first three pages. The summary page ends with its own hint about
// Zmień instead.
const QString Dalej = QStringLiteral(" Kliknij Dalej> aby przejść do następnej planszy.");
// The key and the shown text are both indvat, so Text and Value of the rate lists are the same
// code.
const QString StawkiSql = QStringLiteral("SELECT indvat, indvat FROM swvat ORDER BY indvat");

// An unknown page name gives an empty title, because QMap::value returns a default QString. The
// final page has no entry; its title is set by hand in cmdDalejClick.
QString pageTitle(const QString& plansza)
{
    static const QMap<QString, QString> titles = {
        {QStringLiteral("Start"), QStringLiteral("Ten kreator pomoże Ci zmienić stawki podatku VAT.") + Dalej},
        {QStringLiteral("Grupa"),
         QStringLiteral("Wybierz grupę produktów, dla której zmieniona zostanie stawka podatku VAT.") + Dalej},
        {QStringLiteral("Stawka"), QStringLiteral("Ustaw starą i nową stawke podaku VAT.") + Dalej},
        {QStringLiteral("Sprawdz"),
         QStringLiteral("Sprawdź ustawione parametry kreatora. Kliknij Zmień aby dokonać zmiany cen.")},
    };
    return titles.value(plansza);
}

QLabel* wrapped(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

QPlainTextEdit* lockedText(QWidget* parent)
{
    auto* text = new QPlainTextEdit(parent);
    text->setReadOnly(true);
    return text;
}

} // namespace

// The window is a fixed-size dialog with only a title and a close button.
kreVAT::kreVAT(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("kreVAT"));
    setWindowTitle(KreVatCaption);
    // Wide enough for its long caption.
    ui::fitTitle(*this);
    imgRysunek = new QLabel(this);
    labTytul = wrapped(QString(), this);
    m_pages = new QStackedWidget(this);
    // Pages are added in wizard order. Each is also kept in its own pbox field, which showPage and
    // naKoncu compare against.
    m_pages->addWidget(pboxStart = buildStart());
    m_pages->addWidget(pboxGrupa = buildGrupa());
    m_pages->addWidget(pboxStawka = buildStawka());
    m_pages->addWidget(pboxSprawdz = buildSprawdz());
    m_pages->addWidget(pboxKoniec = buildKoniec());

    const ui::WizardButtons buttons = ui::wizardButtons(this);
    cmdWstecz = buttons.wstecz;
    cmdDalej = buttons.dalej;
    cmdAnuluj = buttons.anuluj;
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto* right = new QVBoxLayout;
    right->addWidget(labTytul);
    right->addWidget(m_pages, 1);
    auto* body = new QHBoxLayout;
    body->addWidget(imgRysunek);
    body->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addWidget(line);
    layout->addLayout(buttons.row);

    connect(cmdDalej, &QPushButton::clicked, this, &kreVAT::cmdDalejClick);
    connect(cmdWstecz, &QPushButton::clicked, this, &kreVAT::cmdWsteczClick);

    // Sets m_plansza to "Start", the name cmdDalejClick and cmdWsteczClick dispatch on. The lists
    // are filled afterwards, once every page exists.
    showPage(QStringLiteral("Start"), pboxStart);
    fillLists();
}

QWidget* kreVAT::buildStart()
{
    auto* page = new QWidget(this);
    opStawka = new QRadioButton(QStringLiteral("Zmienić stawkę podatku VAT"), page);
    opStawka->setChecked(true);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Wybierz co chcesz zrobić?"), page));
    layout->addWidget(opStawka);
    layout->addStretch();
    return page;
}

QWidget* kreVAT::buildGrupa()
{
    auto* page = new QWidget(this);
    cmbGrupa = new zan::ZanCombo(page);
    cmbGrupa->setSQL(QStringLiteral("Select indgpr, nazwa FROM swgpr ORDER BY nazwa"));
    // No group chosen is shown as "... (wszystkie)", and its Value goes to ZmienStawkeVAT as the
    // group.
    cmbGrupa->setNullString(QStringLiteral("... (wszystkie)"));
    cmbGrupa->setCanBeNull(true);
    cmbGrupa->setSlownik(QStringLiteral("SWGPR"));
    auto* caption = new QLabel(QStringLiteral("&Grupa produktów"), page);
    caption->setBuddy(cmbGrupa);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Wybierz grupę produktów"), page));
    layout->addWidget(caption);
    layout->addWidget(cmbGrupa);
    layout->addWidget(new QLabel(QStringLiteral("Uwaga!"), page));
    layout->addWidget(
        wrapped(QStringLiteral("Stawki mogą zostać zmienione dla wybranej grupy produktów lub wszystkich produktów."),
                page));
    layout->addStretch();
    return page;
}

QWidget* kreVAT::buildStawka()
{
    auto* page = new QWidget(this);
    cmbindvat = new zan::ZanCombo(page);
    cmbindvat->setSQL(StawkiSql);
    cmbindvat->setSlownik(QStringLiteral("swvat"));
    cmbindvat2 = new zan::ZanCombo(page);
    cmbindvat2->setSQL(StawkiSql);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Zmiana stawki podatku VAT"), page));
    layout->addWidget(new QLabel(QStringLiteral("Stara stawka"), page));
    layout->addWidget(cmbindvat);
    layout->addWidget(new QLabel(QStringLiteral("Nowa stawka"), page));
    layout->addWidget(cmbindvat2);
    layout->addStretch();
    return page;
}

QWidget* kreVAT::buildSprawdz()
{
    auto* page = new QWidget(this);
    txtParam = lockedText(page);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Sprawdź ustawione parametry kreatora"), page));
    layout->addWidget(txtParam, 1);
    return page;
}

QWidget* kreVAT::buildKoniec()
{
    auto* page = new QWidget(this);
    txtKoniec = lockedText(page);
    (new QVBoxLayout(page))->addWidget(txtKoniec);
    return page;
}

void kreVAT::fillLists()
{
    // Each list gets its own try, so an exception from one list leaves the others filled. Without
    // a connection a list is still refreshed, with whatever database it already had.
    for (zan::ZanCombo* list : {cmbGrupa, cmbindvat, cmbindvat2}) {
        try {
            if (BaseConnected())
                list->setDatabase(std::make_shared<DaoRowSource>(BaseDb()));
            list->Refresh();
        } catch (...) {
        }
    }
}

// The name and the widget must match, since the name alone decides the next and previous page and
// the title.
void kreVAT::showPage(const QString& plansza, QWidget* page)
{
    m_plansza = plansza;
    labTytul->setText(pageTitle(plansza));
    m_pages->setCurrentWidget(page);
}

bool kreVAT::naKoncu() const
{
    // Needed because m_plansza stays "Sprawdz" on the final page: only the current widget tells
    // the summary and the end apart.
    return m_pages->currentWidget() == pboxKoniec;
}

void kreVAT::cmdDalejClick()
{
    ui::WaitCursor wait;
    cmdDalej->setFocus();
    if (m_plansza == QLatin1String("Start")) {
        showPage(QStringLiteral("Grupa"), pboxGrupa);
        cmbGrupa->setFocus();
        cmdWstecz->setVisible(true);
    } else if (m_plansza == QLatin1String("Grupa")) {
        showPage(QStringLiteral("Stawka"), pboxStawka);
        cmbindvat->setFocus();
    } else if (m_plansza == QLatin1String("Stawka")) {
        // The summary is filled just before it is shown, so it reflects choices changed after a
        // Wstecz.
        PokazParametry();
        showPage(QStringLiteral("Sprawdz"), pboxSprawdz);
    } else if (m_plansza == QLatin1String("Sprawdz") && !naKoncu()) {
        // The wait cursor is ended before the change runs.
        wait.restore();
        if (!ZmienStawkeVAT())
            return; // the summary stays, so the next Dalej tries again
        cmdWstecz->setVisible(false);
        cmdDalej->setVisible(false);
        cmdAnuluj->setText(QStringLiteral("Zamknij"));
        labTytul->setText(QStringLiteral("Kliknij Zamknij aby zakończyć pracę kreatora."));
        txtKoniec->setPlainText(QStringLiteral("Operacja zmiany stawki zakończyła się pomyślnie."));
        // The final page is shown without showPage, so m_plansza stays "Sprawdz" and the title set
        // above is not overwritten. With Dalej and Wstecz hidden, only Zamknij is left.
        m_pages->setCurrentWidget(pboxKoniec);
    }
}

void kreVAT::cmdWsteczClick()
{
    ui::WaitCursor wait;
    if (m_plansza == QLatin1String("Grupa")) {
        // Start has no previous page, so Wstecz is hidden there and shown again by Dalej.
        cmdWstecz->setVisible(false);
        showPage(QStringLiteral("Start"), pboxStart);
    } else if (m_plansza == QLatin1String("Stawka")) {
        cmdWstecz->setVisible(true);
        showPage(QStringLiteral("Grupa"), pboxGrupa);
    } else if (m_plansza == QLatin1String("Sprawdz") && !naKoncu()) {
        cmdWstecz->setVisible(true);
        showPage(QStringLiteral("Stawka"), pboxStawka);
    }
}

void kreVAT::PokazParametry()
{
    // The summary shows the lists' displayed Text, while the change uses their Value.
    txtParam->setPlainText(parametryZmianyVat(cmbGrupa->Text(), cmbindvat->Text(), cmbindvat2->Text()));
}

bool kreVAT::ZmienStawkeVAT()
{
    // Without a connection the change reports failure, and the wizard stays on the summary.
    if (!BaseConnected())
        return false;
    return zz::ZmienStawkeVAT(BaseDb(), cmbindvat->Value(), cmbindvat2->Value(), cmbGrupa->Value());
}

} // namespace zz
