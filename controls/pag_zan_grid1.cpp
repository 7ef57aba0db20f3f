// Layout and field handling of the grid page "General".
#include "controls/pag_zan_grid1.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "controls/pag_zan_grid_subject.h"
#include "platform/ui/prompt_service.h"
#include "platform/vb/vb_error.h"

namespace zan {
namespace {

// The file name the dialog starts with; getting it back unchanged counts as no choice.
const QString kDatabasePattern = QStringLiteral("*.mdb");

} // namespace

// The fields are created in the initializer list with the page as parent, so the page owns them.
pagZanGrid1::pagZanGrid1(QWidget* parent)
    : QWidget(parent), txtDatabaseName(new QLineEdit(this)), cmdDatabaseName(new QPushButton(this)),
      txtRecordSource(new QLineEdit(this)), chkReadOnly(new QCheckBox(this)), txtSlownik(new QLineEdit(this)),
      cmdRetrive(new QPushButton(this))
{
    setObjectName(QStringLiteral("pagZanGrid1"));
    setWindowTitle(QStringLiteral("General"));
    txtDatabaseName->setObjectName(QStringLiteral("txtDatabaseName"));
    cmdDatabaseName->setObjectName(QStringLiteral("cmdDatabaseName"));
    cmdDatabaseName->setText(QStringLiteral("..."));
    txtRecordSource->setObjectName(QStringLiteral("txtRecordSource"));
    chkReadOnly->setObjectName(QStringLiteral("chkReadOnly"));
    chkReadOnly->setText(QStringLiteral("ReadOnly"));
    txtSlownik->setObjectName(QStringLiteral("txtSlownik"));
    cmdRetrive->setObjectName(QStringLiteral("cmdRetrive"));
    cmdRetrive->setText(QStringLiteral("&Retrive Fields"));

    // The database field and its "..." button share one form row.
    auto* database = new QHBoxLayout;
    database->addWidget(txtDatabaseName);
    database->addWidget(cmdDatabaseName);
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Nazwa bazy danych"), database);
    form->addRow(QStringLiteral("Komenda SQL"), txtRecordSource);
    form->addRow(QString(), chkReadOnly);
    form->addRow(QStringLiteral("Słownik"), txtSlownik);
    form->addRow(QString(), cmdRetrive);

    // stateChanged also fires for setChecked, so both the text fields and the check box rely on
    // m_loading to ignore loading.
    for (QLineEdit* field : {txtDatabaseName, txtRecordSource, txtSlownik})
        connect(field, &QLineEdit::textChanged, this, &pagZanGrid1::markChanged);
    connect(chkReadOnly, &QCheckBox::stateChanged, this, &pagZanGrid1::markChanged);
    connect(cmdDatabaseName, &QPushButton::clicked, this, &pagZanGrid1::chooseDatabase);
    connect(cmdRetrive, &QPushButton::clicked, this, &pagZanGrid1::retriveFields);
}

void pagZanGrid1::markChanged()
{
    if (!m_loading)
        m_changed = true;
}

// Only the first control is kept, so ApplyChanges writes to that control alone even when several
// are selected.
void pagZanGrid1::SelectionChanged(const QList<GridPageSubject*>& controls)
{
    m_control = controls.isEmpty() ? nullptr : controls.first();
    if (m_control) {
        // m_loading covers the four setters, so their change signals do not mark the page edited.
        m_loading = true;
        chkReadOnly->setChecked(m_control->ReadOnly());
        txtRecordSource->setText(m_control->RecordSource());
        txtDatabaseName->setText(m_control->DatabaseName());
        txtSlownik->setText(m_control->Slownik());
        m_loading = false;
    }
    // The page is reset to unchanged even with an empty selection, where the fields keep their
    // previous text.
    m_changed = false;
}

void pagZanGrid1::ApplyChanges()
{
    if (m_control) {
        m_control->setReadOnly(chkReadOnly->isChecked());
        m_control->setRecordSource(txtRecordSource->text());
        m_control->setDatabaseName(txtDatabaseName->text());
        m_control->setSlownik(txtSlownik->text());
    }
    m_changed = false;
}

void pagZanGrid1::chooseDatabase()
{
    ui::FileDialogRequest request;
    request.title = QStringLiteral("Database Name");
    request.fileName = kDatabasePattern;
    // The filter is a description and a pattern joined by "|".
    request.filter = QStringLiteral("MS Access Database (*.mdb)|*.mdb");
    request.fileMustExist = true;
    const std::optional<QString> file = ui::prompt().openFile(request);
    // A cancelled dialog (no value), an empty name or the unchanged pattern leave the field as it
    // was.
    if (file && !file->isEmpty() && *file != kDatabasePattern)
        txtDatabaseName->setText(*file);
}

void pagZanGrid1::retriveFields()
{
    try {
        // Pending edits are written first, so RetriveFields runs against the settings shown on the
        // page rather than those last applied.
        ApplyChanges();
        if (m_control)
            m_control->RetriveFields();
    } catch (const vb::VbError& error) {
        ui::MsgBox(error.description(), ui::vbCritical);
    }
}

} // namespace zan
