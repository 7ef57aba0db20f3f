// The accounting markers window sloSWWKS: the dictionary template over the markers of one
// program code, which UstawProgram sets with the caption. A marker is found, saved and
// deleted by the pair of that program code and its typed code, so that the same code under
// another program is never touched.
#pragma once
#include "dictionaries/windows/dictionary_window.h"

namespace zz {

class sloSWWKS : public DictionaryWindow {
    Q_OBJECT
public:
    // Builds and loads the window over the markers of program "MG".
    explicit sloSWWKS(QWidget* parent = nullptr);

    // The program code whose markers the window keeps.
    QString programCode() const { return m_program; }

public Q_SLOTS:
    // Sets the window to the markers of program `pIndprg`: the frame emptied, unsaved
    // changes dropped without a question, the list reloaded, the selected marker read, and
    // `wTitle`, when not empty, made the caption. On a window already set to that program
    // only the caption is set, so that unsaved input stays; the caller brings the window
    // forward.
    void UstawProgram(const QString& pIndprg, const QString& wTitle);
    // After a switch to another database: the markers of program "MG" of the new database;
    // the caption stays.
    void BaseChange() override;

protected:
    void showMode() override;
    DictionaryKey listKey() const override;
    DictionaryKey frameKey() const override;

private:
    QString m_program;
    bool m_setUp = false;
};

} // namespace zz
