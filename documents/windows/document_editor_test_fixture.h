// Test fixture of the document windows: the document suites' database with the window
// makers registered, a document editor opened on the current register and dated in March
// 2025, and helpers that enter lines through the line editor as a user would.
#pragma once
#include <QApplication>
#include <QFocusEvent>
#include <QTest>

#include "app/shell/window_factory.h"
#include "app/shell/window_registry.h"
#include "controls/zan_combo.h"
#include "controls/zan_date.h"
#include "controls/zan_number.h"
#include "documents/document_test_fixture.h"
#include "documents/windows/documents_windows.h"

#include "documents/windows/dok_mgdok.h"
#include "documents/windows/dok_mgpoz.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/flex_table.h"

namespace documents::testing {

class DocumentWindowTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        zz::registerDocumentWindows();
    }
    void TearDown() override
    {
        // A test that pressed Ctrl+Enter leaves Qt believing Ctrl is still held; the next
        // test's header click would then add to the sort order instead of replacing it.
        QWidget keys;
        QTest::keyRelease(&keys, Qt::Key_Control);
        for (QWidget* w : zz::loadedWindows())
            zz::discardWindow(w);
        zz::resetWindowMakers();
        DocumentTest::TearDown();
    }

    // A new editor, shown, dated `date` (the number proposed again on leaving the date).
    zz::dokMGDOK* openEditor(QDate date = QDate(2025, 3, 10))
    {
        auto* editor = qobject_cast<zz::dokMGDOK*>(zz::loadWindow(QStringLiteral("dokMGDOK")));
        EXPECT_TRUE(editor);
        editor->show();
        setDate(editor, date);
        return editor;
    }
    static void setDate(zz::dokMGDOK* editor, QDate date)
    {
        editor->txtData->setValue(date.isValid() ? vb::Variant(vb::Date::fromQDate(date)) : vb::Variant::null());
        // What the date box raises when the user leaves it.
        Q_EMIT editor->txtData->LostFocus();
    }
    static void setKind(zz::dokMGDOK* editor, const QString& kind) { editor->cmbDok->setValue(vb::Variant(kind)); }
    // The contractor picked as the contractor picker hands it over.
    static void pickContractor(zz::dokMGDOK* editor, int id)
    {
        dao::Recordset rs = db().OpenRecordset(QStringLiteral("SELECT * FROM swkon WHERE indkon = ?"),
                                               dao::RecordsetType::Snapshot, 0, {id});
        editor->WpiszSWKON(rs);
    }
    // "Nowa": the line editor for a new line.
    static zz::dokMGPOZ* newLine(zz::dokMGDOK* editor)
    {
        editor->cmdPozNowa_Click();
        return editor->lineEditor();
    }
    // A receipt line: the product as the product picker hands it over, quantity and price.
    static void receiptLine(zz::dokMGPOZ* line, int product, double quantity, double price)
    {
        dao::Recordset rs = db().OpenRecordset(QStringLiteral("SELECT * FROM swpro WHERE indpro = ?"),
                                               dao::RecordsetType::Snapshot, 0, {product});
        line->WpiszSWPRO(rs);
        line->txtIlosc->setValue(vb::Variant(quantity));
        line->txtCenanet->setValue(vb::Variant(price));
        line->WpiszPozycje();
    }
    // The grid's column as text, row by row.
    static QStringList column(zz::dokMGDOK* editor, const QString& caption)
    {
        QStringList out;
        ui::FlexGrid* grid = editor->gridPoz;
        for (int c = 0; c < grid->Cols(); ++c)
            if (grid->TextMatrix(0, c) == caption)
                for (int r = 1; r < grid->Rows(); ++r)
                    out << grid->TextMatrix(r, c);
        return out;
    }
};

} // namespace documents::testing
