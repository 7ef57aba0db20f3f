// The text-template editor frmRichBox ("Szablon"): one formatted text, held as RTF, edited
// with a formatting toolbar, keyboard shortcuts, a context menu with plain-text clipboard
// commands and field insertion, and loading from an RTF file. The caller sets the members,
// shows the window modally, then reads Zapisz (and, when it is true, Text) and deletes the
// window: none of the three exits destroys it.
#pragma once
#include <QDialog>
#include <QHash>
#include <array>

#include "app/cardtools/field_menu.h"

class QAction;
class QActionGroup;
class QComboBox;
class QMenu;
class QPushButton;
class QToolBar;
class QToolButton;

namespace zz {

class RichTextBox;

class frmRichBox : public QDialog {
    Q_OBJECT
public:
    // The load step: Zapisz false, TextLength 0, the tools shown, the font boxes filled, the
    // window placed at the right edge of the main window (when one is loaded).
    explicit frmRichBox(QWidget* owner = nullptr);

    // True after Zapisz with a text within the limit; false from loading on, after Anuluj,
    // Escape, a refused save and the close box.
    bool Zapisz = false;
    // The longest plain text Zapisz accepts; 0: no limit. Set before showing.
    qint32 TextLength = 0;

    // The RTF of the whole text. Writing replaces the text; a text that cannot be read as
    // RTF is shown as it stands, as plain text.
    QString Text() const;
    void setText(const QString& rtf);
    // Shows or hides the toolbar with its font boxes, laying the window out again.
    bool RTFTools() const { return m_tools; }
    void setRTFTools(bool shown);
    // The field list (see FieldMenus::assign); its errors reach the caller as vb::VbError,
    // with the menus showing what the list added before the error.
    void setRMenu(const QString& list);

    // Runs the toolbar command `key` on the selection ("File" loads from a file; unknown
    // keys and "Insert" do nothing), then shows the selection's state on the toolbar.
    void RTFCommand(const QString& key);
    // Puts `fieldText` in place of the selection and gives the focus to the text.
    void insertField(const QString& fieldText);
    // Sets the enabled state of the context menu's entries as they are before it opens.
    void prepareContextMenu();
    // The save step of the Zapisz button.
    void saveClicked();

    // The toolbar button with the key `key` ("Bold", "Center", "Indent+" ...).
    QAction* toolButton(const QString& key) const { return m_buttons.value(key); }

    RichTextBox* rtfData;
    QToolBar* toolbarRTF;
    QComboBox* cmbFontName;
    QComboBox* cmbFontSize;
    QToolButton* btnInsert; // the "Insert" drop-down button
    QMenu* lstInsert;       // its list
    QPushButton* cmdZapisz;
    QPushButton* cmdAnuluj;
    QMenu* mnuWstaw;
    QMenu* mnuPola;
    std::array<QMenu*, FieldGroupCount> mnuPolaGrupa{};
    QAction* mnuWytnij;
    QAction* mnuKopiuj;
    QAction* mnuWklej;
    QAction* mnuUsun;
    QAction* mnuZaznacz;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void done(int result) override;

private:
    void buildToolbar();
    void buildContextMenu();
    void fillFontBoxes();
    void placeBesideMainWindow();
    void layoutControls();
    void rebuildFieldMenus();
    void showSelectionState();
    void loadFromFile();
    void copySelection();
    void fontNameChosen(const QString& family);
    void fontSizeChosen(const QString& size);

    bool m_tools = true;
    FieldMenus m_fields;
    QHash<QString, QAction*> m_buttons;
    QActionGroup* m_alignment;
};

} // namespace zz
