// The dialog "Zapisz, wyślij raport": the report chosen in the print dialog saved into a
// file in one of the fifteen formats and, when asked, mailed as an attachment. It reaches
// the report run only through what its opener hands it: the run's export option record and
// the run itself (RepPrint with the option "Export").
#pragma once
#include <functional>
#include <QDialog>
#include <QPointer>

#include "platform/report/export_options.h"
#include "reports/engine/windows/rap_exppar.h"

class QCheckBox;
class QPushButton;
namespace zan {
class ZanClick;
class ZanCombo;
} // namespace zan

namespace zz {


class rapExport : public QDialog {
    Q_OBJECT

public:
    // Runs the chosen template once as an export with the no-logo choice; false when the run
    // failed (it has told the user why).
    using ExportRun = std::function<bool(bool withoutLogo)>;

    // Loads the dialog: the proposed file (the start folder, `defaultName` as
    // exportDefaultName gives it, the remembered format's extension), the remembered mail and
    // logo choices and the recipient list.
    rapExport(report::ExportOptions& record, ExportRun run, const QString& defaultName, QWidget* parent = nullptr);
    ~rapExport() override;

    // Preselects the recipient: the contractor's address, else the first address of its
    // contact persons, only for `par_opcja` "swkon" and a key above 0.
    void ExpUstawEmail(const QString& par_opcja, qint32 par_indmail);
    // Fills the export option record for `code` from the parameters window when it is open,
    // else from the defaults.
    void UstawOpcjeEksportu(int code);
    // The chosen format code.
    int chosenFormat() const;
    // OK: checks the file, fills the record, runs the export, mails, remembers the choices,
    // says where the file was written and closes; answers whether the export was done
    // (otherwise the dialog stays).
    bool exportNow();
    // "&Parametry": opens the parameters window for the chosen format (modal unless `modal`
    // is false, as the tests open it).
    void openParameters(bool modal = true);
    rapExppar* parametersWindow() const { return m_exppar; }
    // The proposed name (the mail subject).
    const QString& defaultName() const { return m_defaultName; }

    zan::ZanCombo* cmbFormat = nullptr;
    QPushButton* cmdParametry = nullptr;
    zan::ZanClick* txtPlik = nullptr;
    QCheckBox* cbBezLogo = nullptr;
    QCheckBox* cbMail = nullptr;
    zan::ZanCombo* cmbAdresat = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdAnuluj = nullptr;

private:
    void buildControls();
    void load();
    void cmbFormat_Click();
    void browse();

    report::ExportOptions& m_record;
    ExportRun m_run;
    QPointer<rapExppar> m_exppar;
    QString m_defaultName;
};

} // namespace zz
