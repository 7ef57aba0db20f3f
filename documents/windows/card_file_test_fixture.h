// Test fixture of the warehouse-document card files: the documents fixture with the main
// window's month picker on March 2025, whose click sends MonthChange to the card files as
// the main window does, and a small stand-in registered as the document editor "dokMGDOK"
// that loads what the card file hands it through PoprawMGDOK.
#pragma once
#include <QCloseEvent>
#include <QPointer>
#include <QWidget>

#include "app/cardfile/kar_contract.h"
#include "app/shell/window_factory.h"
#include "app/shell/window_registry.h"
#include "documents/document_loader.h"
#include "documents/document_test_fixture.h"

namespace documents::testing {

class FakeDocumentEditor : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Tag READ Tag WRITE setTag)

public:
    FakeDocumentEditor() { setObjectName(QStringLiteral("dokMGDOK")); }
    QString Tag() const { return m_tag; }
    void setTag(const QString& tag) { m_tag = tag; }

    Q_INVOKABLE void PoprawMGDOK(const dao::Recordset& header, const dao::Recordset& lines)
    {
        dao::Recordset h = header;
        dao::Recordset l = lines;
        ++calls;
        loaded = documents::PoprawMGDOK(zz::BaseDb(), doc, h, l);
    }

    bool unsaved = false; // its close question answered Cancel
    int calls = 0;
    bool loaded = false;
    DokumentMagazynowy doc;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        if (unsaved)
            event->ignore();
        else
            event->accept();
    }

private:
    QString m_tag;
};

class CardFileTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        months.setSQL(zz::MonthPickerSql);
        months.setCanBeNull(true);
        months.setNullString(QStringLiteral("..."));
        zz::RegParProgSave(QStringLiteral("Miesiac"), QStringLiteral("3"));
        zz::RegParProgSave(QStringLiteral("Rok"), QStringLiteral("2025"));
        zz::setContextPickers(&registers, &months);
        zz::UstawKontekstBazy();
        ASSERT_EQ(zz::AktMiesiac(), 3);
        QObject::connect(&months, &zan::ZanListBase::Click, &months, [] {
            zz::MiesiacZmiana();
            for (QWidget* w : zz::loadedWindows())
                if (zz::windowTag(w) == zz::TagKartoteka)
                    zz::callMember(w, "MonthChange");
        });
        zz::registerWindowMaker(QStringLiteral("dokMGDOK"), [] { return new FakeDocumentEditor; });
    }
    void TearDown() override
    {
        zz::resetWindowMakers();
        DocumentTest::TearDown();
    }
    static FakeDocumentEditor* editor()
    {
        return qobject_cast<FakeDocumentEditor*>(zz::findLoadedWindow(QStringLiteral("dokMGDOK")));
    }

    zan::ZanCombo months;
};

} // namespace documents::testing
