// The About window "O programie", opened from the help menu of the main window: the
// program's icon, title and the version of the running build, and the maker's web page one
// click away.
#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

namespace zz {

class frmAbout : public QDialog {
    Q_OBJECT
public:
    // Fills the window: "BRV " + program title, the program's icon, "Wersja: " + version.
    explicit frmAbout(QWidget* owner = nullptr);

    // The maker's web page, opened by a click on the line with the maker's name.
    static QUrl makerPage();

    QLabel* picIcon;
    QLabel* labTitle;
    QLabel* Label2;
    QLabel* lblVersion;
    QLabel* lblMaker;
    QPushButton* cmdOK;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Shows the About window modally over `owner` and returns when it is closed.
void showAbout(QWidget* owner);

} // namespace zz
