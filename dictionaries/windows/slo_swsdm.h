// The document footers window sloSWSDM ("Stopki dokumentów magazynowych"): the dictionary
// template with a formatted text, shown in a box and written in the text-template editor
// frmRichBox, opened by the button beside the box or a double-click in it. The text is
// stored as RTF exactly as the box holds it: a footer whose text was not edited keeps its
// stored RTF as it was read.
#pragma once
#include "dictionaries/windows/dictionary_window.h"

class QTextEdit;

namespace zz {

class frmRichBox;

class sloSWSDM : public DictionaryWindow {
    Q_OBJECT
public:
    // Builds and loads the window.
    explicit sloSWSDM(QWidget* parent = nullptr);

    // Edits the text in frmRichBox, shown modally over this window. When the user leaves it
    // with "Zapisz", the box takes its text and the change counts as unsaved (never for a
    // user who may only read); otherwise nothing changes.
    void cmdEdytTrescClick();

    QTextEdit* txtTresc = nullptr;
    QPushButton* cmdEdytTresc = nullptr;

protected:
    void showMode() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace zz
