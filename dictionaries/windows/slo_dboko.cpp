// The accounting periods window: the month and year boxes stand where the template puts a
// key box; the rest is the template's.
#include "dictionaries/windows/slo_dboko.h"

#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QScopedValueRollback>

#include "app/database/base_connection.h"
#include "app/database/form_data.h"
#include "app/database/text_split.h"
#include "controls/zan_number.h"
#include "dictionaries/accounting_periods.h"
#include "dictionaries/dictionary_store.h"
#include "platform/ui/select_on_entry.h"

namespace zz {

namespace {

// A null or empty value gives an empty string, so a missing key part leaves the box blank.
QString boxText(const vb::Variant& value)
{
    return value.isNull() || value.isEmpty() ? QString() : value.toString();
}

} // namespace

// Loading is deferred to the last line of the body, after both number boxes exist, because
// fillFrame and showMode write into them.
sloDBOKO::sloDBOKO(QWidget* parent) : DictionaryWindow(accountingPeriodsDictionary(), parent, DeferLoad{})
{
    // Month: at most 2 digits, range 1..12; year: at most 4 digits, 1900..9999.
    txtMiesiac = numberBox("txtMiesiac", "labMiesiac", QStringLiteral("Miesiąc"), 180, 765, 2, 1, 12);
    txtRok = numberBox("txtRok", "labRok", QStringLiteral("Rok"), 1110, 855, 4, 1900, 9999);
    // Only the month and the name count as changes; a new period's year comes with its month.
    connect(txtMiesiac, &zan::ZanNumber::Change, this, &sloDBOKO::boxChanged);
    // The window watches focus leaving the month's text box; eventFilter then proposes a name.
    txtMiesiac->textBox()->installEventFilter(this);
    // Field 0 is the name box; entering it selects all only while it still shows a non-empty name
    // that the window proposed.
    if (auto* name = qobject_cast<QLineEdit*>(fieldBox(0)))
        ui::selectAllOnEntry(name, [this, name] { return !m_proposedName.isEmpty() && name->text() == m_proposedName; });
    load();
}

zan::ZanNumber* sloDBOKO::numberBox(const char* name, const char* labelName, const QString& caption, int left,
                                    int width, int maxLength, int minValue, int maxValue)
{
    auto* box = new zan::ZanNumber(fraWlas);
    box->setObjectName(QString::fromLatin1(name));
    box->setMaxLength(maxLength);
    box->setMaskPicture(QStringLiteral("#0"));
    box->setMinValue(vb::Variant(minValue));
    box->setMaxValue(vb::Variant(maxValue));
    // The box itself does not enforce the range; a month of 13 is refused only at save, by
    // periodAccepted.
    box->setCheckRange(false);
    placeInFrame(box, {left, 480, width, 315}, QString::fromLatin1(labelName), caption);
    return box;
}

// A stored period's month and year are locked whenever the mode disables key editing; only the
// other fields stay editable.
void sloDBOKO::showMode()
{
    DictionaryWindow::showMode();
    ControlEnable(txtMiesiac, m_mode.keyEnabled());
    ControlEnable(txtRok, m_mode.keyEnabled());
}

// The base fills the template fields; on a null entry the month and year boxes keep what they
// hold.
void sloDBOKO::fillFrame(const DictionaryEntry* entry)
{
    DictionaryWindow::fillFrame(entry);
    if (!entry)
        return;
    // m_filling is set for the two writes below and restored when the scope ends, so these writes
    // can be told apart from typing.
    QScopedValueRollback filling(m_filling, true);
    txtMiesiac->setText(entry->keyParts.size() > 0 ? boxText(entry->keyParts[0]) : QString());
    txtRok->setText(entry->keyParts.size() > 1 ? boxText(entry->keyParts[1]) : QString());
}

// The list value "12.2024" is split into month 12 and year 2024; if PeriodSplit writes nothing,
// both stay 0.
DictionaryKey sloDBOKO::listKey() const
{
    std::uint8_t month = 0;
    std::int16_t year = 0;
    PeriodSplit(lst->Value(), month, year);
    return DictionaryKey({vb::Variant(std::int32_t(month)), vb::Variant(std::int32_t(year))});
}

DictionaryKey sloDBOKO::frameKey() const
{
    return DictionaryKey({txtMiesiac->Value(), txtRok->Value()});
}

bool sloDBOKO::saveAllowed()
{
    return periodAccepted(txtMiesiac->Value(), txtRok->Value(), windowTitle());
}

// The save result is ignored: the key comes from the boxes, so month 4 and year 2025 give the list
// entry "4.2025" that is selected after saving.
vb::Variant sloDBOKO::listKeyOfNew(const DictionarySaveResult&) const
{
    return vb::Variant(periodListKey(static_cast<int>(txtMiesiac->Value().toLong()),
                                     static_cast<int>(txtRok->Value().toLong())));
}

void sloDBOKO::newStarted()
{
    NastepnyOkres();
    txtMiesiac->setFocus();
}

void sloDBOKO::NastepnyOkres()
{
    // Without a database, or with no stored period to follow, every box is left as it was.
    if (!BaseConnected())
        return;
    const std::optional<Period> next = zz::NastepnyOkres(BaseDb());
    if (!next)
        return;
    txtMiesiac->setText(QString::number(next->month));
    // Goes through proposeNameText so that m_proposedName records the name, and entering the box
    // selects it.
    proposeNameText(NazwaMiesiaca(next->month));
    txtRok->setText(QString::number(next->year));
}

void sloDBOKO::proposeNameText(const QString& name)
{
    if (auto* box = qobject_cast<QLineEdit*>(fieldBox(0))) {
        box->setText(name);
        // The proposal is recorded only when field 0 is a QLineEdit.
        m_proposedName = name;
    }
}

void sloDBOKO::proposeName()
{
    auto* name = qobject_cast<QLineEdit*>(fieldBox(0));
    const vb::Variant month = txtMiesiac->Value();
    // A name is proposed only for an empty name box and a non-empty month, so a typed name or an
    // earlier proposal is never overwritten.
    if (!name || !name->text().isEmpty() || month.isNull() || month.isEmpty())
        return;
    // A month outside 1..12 has no name: the box stays empty.
    const QString proposed = NazwaMiesiaca(static_cast<int>(month.toLong()));
    if (!proposed.isEmpty())
        proposeNameText(proposed);
}

bool sloDBOKO::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtMiesiac->textBox() && event->type() == QEvent::FocusOut)
        proposeName();
    // The base filter always gets the event, so the focus-out is never consumed here.
    return DictionaryWindow::eventFilter(watched, event);
}

} // namespace zz
