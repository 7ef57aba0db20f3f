// The dictionary window: the template every dictionary is shown in. The list of the table's
// entries on the left, the frame "Właściwości" with the selected entry on the right, and the
// buttons Nowy, Usuń, Zapisz, Anuluj and Zamknij below. It gathers the frame's input, calls
// the dictionary routines (read, save, delete) and shows their outcome; every save or delete
// refreshes the lists elsewhere that carry the dictionary's code. Opened modeless from the
// main window's menu, or modal over an editor through SlownikShow.
#pragma once
#include <vector>
#include <QWidget>

#include "dictionaries/dictionary_definition.h"
#include "dictionaries/dictionary_mode.h"
#include "platform/vb/variant.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace zan { class ZanList; }

namespace zz {

struct DictionaryEntry;
struct DictionaryKey;
struct DictionarySaveResult;

class DictionaryWindow : public QWidget {
    Q_OBJECT

public:
    // Builds the window of dictionary `def` and loads it: the list bound to BaseDb and
    // filled, the selected entry read.
    explicit DictionaryWindow(const DictionaryDefinition& def, QWidget* parent = nullptr);

    const DictionaryDefinition& definition() const { return m_def; }
    // The mode the window is in.
    DictionaryState state() const { return m_mode.state(); }

    // Reads the entry selected in the list into the frame (nothing selected, or no such
    // row: the frame emptied and its data boxes closed); unsaved changes are dropped. Errors
    // are reported as the caption + ":Odczyt".
    void Odczyt();
    // Saves the frame as a new or changed entry; true when it was stored. On success the
    // list is reloaded (a new entry selected by its key and read back) and the lists of the
    // dictionary's code elsewhere refreshed. A failure keeps the input and Zapisz enabled;
    // errors are reported as the caption + ":Zapisz". Nothing is saved for a user who may
    // only read, whatever the buttons show.
    bool Zapisz();
    // Deletes the entry selected in the list, or abandons a new entry; then the list is
    // reloaded and the dictionary's lists elsewhere refreshed. Errors are reported as the
    // caption + ":Usun" and leave the frame as it was. Nothing is deleted for a user who may
    // only read.
    void Usun();

    // The buttons and the list, as the user's clicks reach them.
    void cmdNowyClick();
    void cmdAnulujClick();
    void listClick();

    // The parts of the window, named as in its design.
    zan::ZanList* lst = nullptr;
    QGroupBox* fraWlas = nullptr;
    QLineEdit* keyBox = nullptr; // nullptr when the window builds its own key boxes
    QPushButton* cmdNowy = nullptr;
    QPushButton* cmdUsun = nullptr;
    QPushButton* cmdZapisz = nullptr;
    QPushButton* cmdAnuluj = nullptr;
    QPushButton* cmdZamknij = nullptr;
    // The box of field `index` of the definition (a QLineEdit, a ZanNumber, a QCheckBox, a
    // ZanCombo or a read-only QTextEdit showing the RTF).
    QWidget* fieldBox(std::size_t index) const { return m_fieldBoxes.at(index); }

public Q_SLOTS:
    // After a switch to another database: unsaved changes are dropped (never saved into the
    // new database), the list is bound to the new database and reloaded, and the selected
    // entry read.
    virtual void BaseChange();

protected:
    // For a window that adds its own controls: builds the template without loading it; the
    // window calls load() once its controls stand.
    struct DeferLoad {};
    DictionaryWindow(const DictionaryDefinition& def, QWidget* parent, DeferLoad);

    // Binds the list to BaseDb, fills it and reads the selected entry.
    void load();
    // A box of the frame changed (unless the window is filling it).
    void boxChanged();
    // The frame caption, the boxes and the buttons as the mode has them.
    virtual void showMode();
    void showButtons();
    // Fills the frame from `entry`, or empties it (nullptr). A list's and a formatted text's
    // stored value is kept as read, so that saving stores it again unless the user changed it.
    virtual void fillFrame(const DictionaryEntry* entry);
    // The fields' values, in the definition's order.
    virtual std::vector<vb::Variant> frameValues() const;
    // The key of the entry selected in the list.
    virtual DictionaryKey listKey() const;
    // The key of the frame's entry, from its key boxes.
    virtual DictionaryKey frameKey() const;
    // Checks the frame before a save; false (after telling the user) stops the save.
    virtual bool saveAllowed() { return true; }
    // The list's key of an entry just added.
    virtual vb::Variant listKeyOfNew(const DictionarySaveResult& saved) const;
    // After Nowy has emptied the frame.
    virtual void newStarted() {}
    // Shows a formatted text in the box of a RichText field, keeping the RTF as it stands.
    static void showRtf(QTextEdit* box, const QString& rtf);
    // The RTF a RichText field's box holds.
    static QString rtfOf(const QTextEdit* box);

    // Places `box` inside the frame at `place` (twips of the design), with the label
    // `caption` named `labelName` above it unless `caption` is empty.
    void placeInFrame(QWidget* box, const DictionaryPlace& place, const QString& labelName, const QString& caption);

    QString label(const char* procedure) const;
    DictionaryMode m_mode;
    bool m_filling = false; // the frame is being filled by the window

    // Closing with unsaved changes asks whether to save them; Cancel, and a save that
    // failed, keep the window open with the input.
    void closeEvent(QCloseEvent* event) override;
    // Esc presses Anuluj.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build();
    void buildFrame();
    void buildButtons();
    void connectEdits();
    void listBackToShown();
    SaveAnswer askToSave();

    DictionaryDefinition m_def;
    std::vector<QWidget*> m_fieldBoxes;
    vb::Variant m_shownKey = vb::Variant::null(); // the list's key of the entry last read
};

} // namespace zz
