// The filter definition editor dlgFiltrEdycja ("Definicja filtra"): creates or changes one
// saved filter of a list window (the target OknoKar) condition by condition and stores it
// in the registry form of saved_filter.h; it never applies a filter. The chooser loads it,
// calls Odczyt, shows it modally and, once it is hidden, reads txtNazwa and deletes it.
#pragma once
#include <QDialog>
#include <QPointer>
#include <QStringList>

#include "app/cardfile/kar_condition.h"
#include "app/cardtools/saved_filter.h"

class QLineEdit;
class QPushButton;

namespace zan {
class ZanCombo;
class ZanDate;
class ZanList;
class ZanNumber;
} // namespace zan

namespace zz {

class KarListContract;

class dlgFiltrEdycja : public QDialog {
    Q_OBJECT
public:
    // The load step: the joins "And"/"Or" offered, the value boxes but the text box hidden.
    explicit dlgFiltrEdycja(QWidget* owner = nullptr);

    // Takes `oknoKar` as the target; unless `opcja` is "Nowy" reads the target section's
    // filter `nazwaFiltra` into the list and shows its first condition. Offers the target's
    // grid columns (hidden ones too) and splits its record source into field expressions.
    // OK and Zapisz end disabled; without conditions Usuń is off and the condition controls
    // locked. A failing step is passed over.
    Q_INVOKABLE void Odczyt(const QString& opcja, QWidget* oknoKar, const QString& nazwaFiltra);

    // Stores the shown condition into the selected one (the Zapisz button). False, with the
    // message of the failure, without a column or an operator or with the date box empty;
    // false without a message when there is no condition.
    bool ZapiszWarunek();
    // Saves the filter (OK). Refuses, with a message, an empty name or one holding "\" or a
    // control character. Stores the shown condition first while Zapisz is enabled; drops
    // conditions never stored; asks before replacing another filter of that name; a stored
    // filter left without conditions is deleted after a question (No keeps it and the
    // dialog). The filter is replaced only once its new conditions are written; a failed
    // write says so. True when the dialog may close.
    bool ZapiszFiltr();

    // The conditions as the list holds them.
    const WarunkiFiltra& warunki() const { return m_warunki; }
    // The field expressions of the target's select list (WczytajPola).
    const QStringList& Pola() const { return m_pola; }

    QLineEdit* txtNazwa = nullptr;
    QPushButton* cmdZapisz = nullptr; // "OK"
    QPushButton* cmdAnuluj = nullptr;
    zan::ZanList* lstWarunek = nullptr;
    zan::ZanCombo* cmbOperlog = nullptr;
    zan::ZanCombo* cmbKolumna = nullptr;
    zan::ZanCombo* cmbOperpor = nullptr;
    QLineEdit* txtWartosc = nullptr;
    zan::ZanCombo* cmbWartosc = nullptr;
    zan::ZanNumber* numWartosc = nullptr;
    zan::ZanDate* datWartosc = nullptr;
    QPushButton* cmdNowy = nullptr;
    QPushButton* cmdUsun = nullptr;
    QPushButton* cmdDodaj = nullptr; // "&Zapisz"

    // Anuluj (also Esc): asks to save when OK is enabled.
    void reject() override;

protected:
    // The close box hides the dialog with an empty name box and without saving.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void connectHandlers();
    KarListContract* target() const;
    QString section() const;
    KarFieldType columnType(int column) const;
    int selectedCondition() const;
    // A user's change in the condition controls (not while a condition is being shown).
    void conditionEdited(bool enableOk);
    void kolumnaClick();
    void operporClick();
    void pokazWarunek();
    void UstawOperator(int column);
    void UstawWartosc(int column);
    void BlokujWartosc();
    void UstawEdycje(bool on);
    void NowyWarunek();
    void UsunWarunek();
    void OdswiezWarunki();
    QString rowText(int index) const;
    void cmdNowyClick();
    void cmdZapiszClick();

    QPointer<QWidget> m_oknoKar;
    QString m_nazwaFiltra;
    QStringList m_pola;
    WarunkiFiltra m_warunki;
    bool m_showing = false;
};

} // namespace zz
