// The accounting periods window sloDBOKO ("Okresy obliczeniowe"): the dictionary template
// with a key of two numbers, month and year, typed in boxes of their own; Nowy proposes the
// period after the newest one, and leaving the month box names an unnamed period after its
// month; a proposed name is selected when the user enters its box, so typing replaces it.
#pragma once
#include "dictionaries/windows/dictionary_window.h"

namespace zan { class ZanNumber; }

namespace zz {

class sloDBOKO : public DictionaryWindow {
    Q_OBJECT
public:
    // Builds and loads the window (the newest period shown).
    explicit sloDBOKO(QWidget* parent = nullptr);

    // Puts the period after the newest stored one into the month, year and name boxes; the
    // proposal counts as a change. Nothing changes when there is nothing to propose.
    void NastepnyOkres();

    zan::ZanNumber* txtMiesiac = nullptr;
    zan::ZanNumber* txtRok = nullptr;

protected:
    void showMode() override;
    void fillFrame(const DictionaryEntry* entry) override;
    DictionaryKey listKey() const override;
    DictionaryKey frameKey() const override;
    bool saveAllowed() override;
    vb::Variant listKeyOfNew(const DictionarySaveResult& saved) const override;
    void newStarted() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    zan::ZanNumber* numberBox(const char* name, const char* labelName, const QString& caption, int left, int width,
                              int maxLength, int minValue, int maxValue);
    void proposeName();
    // Puts `name` into the name box as the window's proposal.
    void proposeNameText(const QString& name);

    // The name the window proposed last; while the name box still shows it, entering the box
    // selects it, so that the user's typing replaces it.
    QString m_proposedName;
};

} // namespace zz
