// daroduv's small window, shown when it is started without arguments: makes a new database
// for the programs ticked, or upgrades (and so repairs the structure of) an existing file,
// asking for its password when it has one.
#pragma once
#include <QWidget>

class QCheckBox;
class QLabel;

namespace creator {

// The set-up of the window mode, once the application exists: Qt's own texts (the file
// dialogs, the buttons) in Polish as in the program, and the title of message boxes.
void prepareWindowMode();

class CreatorWindow : public QWidget {
    Q_OBJECT
public:
    explicit CreatorWindow(QWidget* parent = nullptr);

    // The button "Utwórz bazę...": asks for the new file's name and creates it. Answers
    // whether a database was made.
    bool createInteractive();
    // The button "Aktualizuj, napraw bazę...": asks for a file and upgrades it, asking for
    // the password as long as the file refuses it and the user types one. Answers whether
    // the upgrade succeeded.
    bool upgradeInteractive();

    // The program codes ticked.
    QStringList selectedPrograms() const;
    void setSelectedPrograms(const QStringList& codes);
    bool registerNewFile() const;
    void setRegisterNewFile(bool on);
    // The last outcome shown under the buttons.
    QString statusText() const;

private:
    void showStatus(const QString& text);

    QList<QCheckBox*> m_programs;
    QCheckBox* m_register = nullptr;
    QLabel* m_status = nullptr;
};

} // namespace creator
