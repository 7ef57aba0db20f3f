// dlgParPakiet, "Parametry programu": the per-user program settings in four tabs, checked,
// saved into the program key and applied at once.
#pragma once
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace zan {
class ZanClick;
class ZanColor;
class ZanCombo;
class ZanUpDown;
} // namespace zan

namespace zz {

class dlgParPakiet : public QDialog {
    Q_OBJECT
public:
    // Loads the window: every control from the program key or the process-wide settings.
    explicit dlgParPakiet(QWidget* parent = nullptr);

    // Checks the folders (the first missing one is reported, its field shown and nothing is
    // written), then writes and applies every setting. True when saved.
    bool Zapisz();
    // The browse button of folder field `field`: the folder browser under the field's title.
    void browseFolder(zan::ZanClick* field);

    QTabWidget* tabPar;
    QCheckBox* cbZapiszWyjscie;
    zan::ZanCombo* cmbUzyt;
    zan::ZanClick* txtFolderPakiet;
    zan::ZanClick* txtFolderBaza;
    zan::ZanClick* txtFolderArch;
    zan::ZanClick* txtFolderTemp;
    zan::ZanClick* txtFolderDokum;
    zan::ZanClick* txtFolderPomoc;
    zan::ZanColor* kolTlo;
    QPlainTextEdit* txtPole;
    zan::ZanCombo* cmbKarFontSize;
    zan::ZanCombo* cmbSloFontSize;
    zan::ZanCombo* cmbRozmiar;
    zan::ZanCombo* cmbOkno;
    QCheckBox* cbInstancje;
    QCheckBox* cbPopraw;
    QCheckBox* cbNieZamykaj;
    QCheckBox* cbAutoRefresh;
    zan::ZanUpDown* txtAutoRefresh;
    zan::ZanCombo* cmbPoczta;
    QPushButton* cmdOk;
    QPushButton* cmdZamknij;
    QPushButton* cmdZastosuj;

private:
    QWidget* buildGeneral();
    QWidget* buildFolders();
    QWidget* buildLook();
    QWidget* buildApplication();
    zan::ZanClick* folderField(const QString& name);
    void load();
    void changed();
    void autoRefreshClick();
    void showPreview();
};

} // namespace zz
