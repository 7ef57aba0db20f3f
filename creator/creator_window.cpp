// The window: gathers a file name, the programs and a password, and hands them to the
// creator; messages go through the prompt service.
#include "creator/creator_window.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/schema/schema.h"
#include "creator/database_creator.h"
#include "platform/dao/dao_error.h"
#include "platform/ui/prompt_service.h"
#include "platform/ui/qt_translations.h"

namespace creator {

namespace {

// Both the save and the open dialog get this string, so creating and upgrading offer the same two
// file types; each description is paired with its pattern by the bars.
const QString Filter = QStringLiteral("Bazy danych (*.mdb)|*.mdb|Wszystkie pliki (*.*)|*.*");

QString errorText(const vb::VbError& e)
{
    // The status label and the message box both use this text, so the two always show the same
    // error number and description.
    return QStringLiteral("Błąd %1: %2").arg(e.number()).arg(e.description());
}

} // namespace

// Only process-wide state changes here: the installed Qt translators and the default message-box
// title. The window itself is untouched, and the test undoes both afterwards.
void prepareWindowMode()
{
    ui::installQtTranslations();
    ui::setDefaultTitle(QStringLiteral("Daroduv bazy"));
}

CreatorWindow::CreatorWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmDaroduv"));
    setWindowTitle(QStringLiteral("Daroduv bazy"));

    auto* programs = new QGroupBox(QStringLiteral("Programy nowej bazy"), this);
    auto* programsLayout = new QVBoxLayout(programs);
    // One box per schema program, kept in m_programs in schema order. selectedPrograms therefore
    // returns codes in that order, whatever order setSelectedPrograms was given.
    for (const zz::SchemaProgram& p : zz::schemaPrograms()) {
        auto* box = new QCheckBox(QStringLiteral("%1 - %2").arg(p.code, p.name), programs);
        // The code is kept as a dynamic property, so reading the selection never has to parse the
        // label.
        box->setProperty("code", p.code);
        // Only MG starts ticked, the same program createDatabase falls back to and upgradeDatabase
        // always adds.
        box->setChecked(p.code == QLatin1String("MG"));
        programsLayout->addWidget(box);
        m_programs << box;
    }
    m_register = new QCheckBox(QStringLiteral("Dopisz nową bazę do podręcznej listy baz"), this);
    m_register->setChecked(true);

    auto* create = new QPushButton(QStringLiteral("&Utwórz bazę..."), this);
    auto* upgrade = new QPushButton(QStringLiteral("&Aktualizuj, napraw bazę..."), this);
    auto* close = new QPushButton(QStringLiteral("&Zamknij"), this);
    // The bool each handler returns is dropped here; it is there for direct callers such as the
    // tests.
    connect(create, &QPushButton::clicked, this, [this] { createInteractive(); });
    connect(upgrade, &QPushButton::clicked, this, [this] { upgradeInteractive(); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    m_status = new QLabel(this);
    // Word wrap is on because an upgrade report can run to several lines.
    m_status->setWordWrap(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(create);
    buttons->addWidget(upgrade);
    buttons->addStretch();
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(programs);
    layout->addWidget(m_register);
    layout->addLayout(buttons);
    layout->addWidget(m_status);
}

QStringList CreatorWindow::selectedPrograms() const
{
    QStringList codes;
    for (const QCheckBox* box : m_programs) {
        if (box->isChecked())
            codes << box->property("code").toString();
    }
    return codes;
}

void CreatorWindow::setSelectedPrograms(const QStringList& codes)
{
    // Matching ignores case, so "mg" ticks MG. Every box whose code is not listed is unticked, and
    // listed codes without a box are ignored.
    for (QCheckBox* box : m_programs)
        box->setChecked(codes.contains(box->property("code").toString(), Qt::CaseInsensitive));
}

bool CreatorWindow::registerNewFile() const
{
    return m_register->isChecked();
}

void CreatorWindow::setRegisterNewFile(bool on)
{
    m_register->setChecked(on);
}

QString CreatorWindow::statusText() const
{
    return m_status->text();
}

void CreatorWindow::showStatus(const QString& text)
{
    m_status->setText(text);
}

bool CreatorWindow::createInteractive()
{
    const QStringList programs = selectedPrograms();
    // This refuses before any dialog is shown, even though createDatabase would fall back to MG on
    // an empty list.
    if (programs.isEmpty()) {
        ui::MsgBox(QStringLiteral("Zaznacz przynajmniej jeden program."), ui::vbInformation);
        return false;
    }
    ui::FileDialogRequest request;
    request.title = QStringLiteral("Utwórz bazę");
    request.fileName = QStringLiteral("*.mdb");
    request.filter = Filter;
    request.confirmOverwrite = false; // an existing file is refused, never replaced
    const std::optional<QString> chosen = ui::ShowSave(request);
    // A cancelled dialog and an empty name both end quietly, with no message and the status left
    // unchanged.
    if (!chosen || chosen->isEmpty())
        return false;
    try {
        // The returned path can differ from the chosen one. A chosen ".../nowa" becomes
        // ".../nowa.mdb", and the message then names "nowa.mdb".
        const QString path = createDatabase(*chosen, CreateOptions{programs, registerNewFile()});
        showStatus(QStringLiteral("Utworzono bazę: %1").arg(path));
        ui::MsgBox(QStringLiteral("Baza %1 została utworzona.").arg(QFileInfo(path).fileName()),
                   ui::vbInformation);
        return true;
    } catch (const vb::VbError& e) {
        showStatus(errorText(e));
        // This message names the path as the user chose it, without the appended extension.
        ui::MsgBox(QStringLiteral("Nie można utworzyć bazy: %1. %2").arg(*chosen, errorText(e)),
                   ui::vbExclamation);
        return false;
    }
}

bool CreatorWindow::upgradeInteractive()
{
    ui::FileDialogRequest request;
    request.title = QStringLiteral("Aktualizuj, napraw bazę");
    request.fileName = QStringLiteral("*.mdb");
    request.filter = Filter;
    request.fileMustExist = true;
    const std::optional<QString> chosen = ui::ShowOpen(request);
    if (!chosen || chosen->isEmpty())
        return false;
    const QString name = QFileInfo(*chosen).fileName();
    // The first attempt uses no password. A file without one opens directly, and a protected file
    // answers WrongPassword, which leads to the first prompt.
    QString password;
    // Each pass tries once. The loop ends on success, on any error other than a wrong password, or
    // when the user declines to type one.
    for (;;) {
        try {
            const UpgradeReport report = upgradeDatabase(*chosen, password);
            QStringList lines = report.changes;
            // With no changes and two differences, the status shows three lines: the "up to date"
            // line, then each difference prefixed "Uwaga: ".
            if (lines.isEmpty())
                lines << QStringLiteral("Struktura bazy była aktualna.");
            for (const QString& difference : report.differences)
                lines << QStringLiteral("Uwaga: ") + difference;
            showStatus(lines.join(QLatin1Char('\n')));
            ui::MsgBox(QStringLiteral("Struktura bazy %1 jest aktualna.").arg(name), ui::vbInformation);
            return true;
        } catch (const vb::VbError& e) {
            // Only a wrong password leads to a prompt; any other error is reported at once.
            if (e.number() == dao::err::WrongPassword) {
                const std::optional<QString> typed =
                    ui::PasswordBox(QStringLiteral("Hasło bazy %1:").arg(name), QStringLiteral("Hasło bazy"));
                // A cancelled box or an empty answer falls through and reports the last
                // WrongPassword error.
                if (typed && !typed->isEmpty()) {
                    // The password lives only in this local variable, and neither the status nor
                    // the messages include it.
                    password = *typed;
                    continue;
                }
            }
            showStatus(errorText(e));
            ui::MsgBox(QStringLiteral("Aktualizacja bazy %1 nie powiodła się. %2").arg(name, errorText(e)),
                       ui::vbCritical);
            return false;
        }
    }
}

} // namespace creator
