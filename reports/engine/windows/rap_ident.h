// The window "Identyfikatory raportów": the identifier of each template the print dialog
// lists, edited on a parameter sheet and stored in the database on OK.
#pragma once
#include <QDialog>

class QPushButton;
namespace zan { class ZanParam; }

namespace zz {

class rapPrint;

class rapIdent : public QDialog {
    Q_OBJECT

public:
    explicit rapIdent(QWidget* parent = nullptr);

    // Adds the row of one template: caption `nazwa` (its description), symbol `symbol` (its
    // designer name), its stored identifier in a text editor of at most 20 characters.
    void OdczytIdent(const QString& nazwa, const QString& symbol);
    // Stores the text of every row under its symbol (nothing for a user who may only read).
    void ZapiszIdent();

    zan::ZanParam* gridIdent = nullptr;
    QPushButton* cmdZapisz = nullptr;
    QPushButton* cmdAnuluj = nullptr;
};

// Opens rapIdent modal over `dialog` with one row per listed template (description: the
// entry's text without the tab and the paper code); the list's current entry is kept.
void openRapIdent(rapPrint& dialog);

} // namespace zz
