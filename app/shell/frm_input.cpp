/*
 * Lays out a fixed-size prompt, text box and OK/Anuluj buttons, with OK the default. OK accepts
 * and Anuluj rejects. The overridden done records in Ok whether the dialog ended accepted.
 */
#include "app/shell/frm_input.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zz {

frmInput::frmInput(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      labOpis(new QLabel(QStringLiteral("Wprowadź dane..."), this)),
      txtInput(new QLineEdit(this)),
      cmdOk(new QPushButton(QStringLiteral("OK"), this)),
      cmdAnuluj(new QPushButton(QStringLiteral("Anuluj"), this))
{
    setObjectName(QStringLiteral("frmInput"));
    labOpis->setObjectName(QStringLiteral("labOpis"));
    txtInput->setObjectName(QStringLiteral("txtInput"));
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdAnuluj->setObjectName(QStringLiteral("cmdAnuluj"));
    labOpis->setTextFormat(Qt::PlainText);
    labOpis->setWordWrap(true);
    // About 45 average characters wide, so the box grows with the font.
    txtInput->setMinimumWidth(txtInput->fontMetrics().averageCharWidth() * 45);
    cmdOk->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdAnuluj);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(labOpis);
    layout->addWidget(txtInput);
    layout->addLayout(buttons);
    // The dialog takes its layout's size and cannot be resized; the wrapped prompt adds height.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdAnuluj, &QPushButton::clicked, this, &QDialog::reject);
}

void frmInput::done(int result)
{
    // done is the common exit for accept, reject, Esc and the close box, so Ok is true only for an
    // accepted close.
    Ok = result == QDialog::Accepted;
    QDialog::done(result);
}

} // namespace zz
