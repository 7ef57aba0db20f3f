// Designs of the list controls: what is stored, what loads back, and the property page.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include "controls/pag_zan_combo.h"
#include "controls/zan_combo.h"
#include "controls/zan_list.h"
#include "controls/zan_list_check.h"

namespace zan {
namespace {

TEST(ListProperties, DefaultsAreNotStoredAndMissingKeysLoadAsDefaults)
{
    ZanCombo combo;
    ZanList list;
    ZanListCheck check;
    for (ZanListBase* c : {static_cast<ZanListBase*>(&combo), static_cast<ZanListBase*>(&list),
                           static_cast<ZanListBase*>(&check)}) {
        // An empty bag loads every property at its default, as the NullString and BackColor checks
        // confirm.
        c->ReadProperties(PropertyBag{});
        EXPECT_EQ(c->NullString(), QStringLiteral("..."));
        EXPECT_EQ(c->BackColor(), SysWindow);
        PropertyBag saved;
        // Saving straight after that leaves the bag empty, because a value equal to its default is
        // not written. On failure, the message lists the keys that were written anyway.
        c->WriteProperties(saved);
        EXPECT_TRUE(saved.isEmpty()) << saved.keys().join(QLatin1Char(',')).toStdString();
    }
    // A newly placed instance has an empty NullString, which differs from the default.
    combo.InitProperties();
    PropertyBag saved;
    combo.WriteProperties(saved);
    // NullString is the only key written: InitProperties moves it away from its default. An empty
    // string is stored rather than "...".
    EXPECT_EQ(saved.keys(), QStringList{QStringLiteral("NullString")});
    EXPECT_EQ(saved.read(QStringLiteral("NullString"), QStringLiteral("...")), QVariant(QString()));
}

TEST(ListProperties, DesignRoundTripsThroughTheBag)
{
    // Every key is set to a non-default value, so each one has to be written back.
    const PropertyBag design{
        {QStringLiteral("BackColor"), uint(0x00FFEEDD)},
        {QStringLiteral("Enabled"), false},
        {QStringLiteral("SQL"), QStringLiteral("SELECT indjed, nazwa FROM swjed")},
        {QStringLiteral("Slownik"), QStringLiteral("SWJED")},
        {QStringLiteral("CanBeNull"), true},
        {QStringLiteral("HelpText"), QStringLiteral("Jednostka")},
        {QStringLiteral("ToolTipText"), QStringLiteral("Jednostka")},
        {QStringLiteral("BlockClick"), true},
    };
    ZanCombo combo;
    combo.ReadProperties(design);
    EXPECT_EQ(combo.ListCount(), 1); // the null entry is there before any Refresh
    EXPECT_EQ(combo.Slownik(), QStringLiteral("SWJED"));
    EXPECT_FALSE(combo.ControlEnabled());
    EXPECT_EQ(combo.comboBox()->toolTip(), QStringLiteral("Jednostka"));
    PropertyBag saved;
    combo.WriteProperties(saved);
    // A fresh control loaded from the saved bag must save the identical bag again, so a second
    // load and save loses or adds nothing.
    ZanCombo again;
    again.ReadProperties(saved);
    PropertyBag savedAgain;
    again.WriteProperties(savedAgain);
    EXPECT_EQ(saved, savedAgain);
    // Only the design's keys are compared here; the equality above covered the whole bag.
    for (const QString& key : design.keys())
        EXPECT_EQ(saved.read(key, QVariant()), design.read(key, QVariant())) << key.toStdString();
}

TEST(ListProperties, OldDesignsKeepTheirTooltipUnderHelpText)
{
    ZanCombo combo;
    // A design with HelpText but no ToolTipText gives the drop-down box its tooltip from HelpText.
    combo.ReadProperties(PropertyBag{{QStringLiteral("HelpText"), QStringLiteral("Stara podpowiedź")}});
    EXPECT_EQ(combo.ToolTipText(), QStringLiteral("Stara podpowiedź"));

    ZanList list; // the list box shows HelpText; ToolTipText is only kept
    list.ReadProperties(PropertyBag{{QStringLiteral("HelpText"), QStringLiteral("widoczna")},
                                    {QStringLiteral("ToolTipText"), QStringLiteral("zapisana")}});
    EXPECT_EQ(list.listWidget()->toolTip(), QStringLiteral("widoczna"));
    EXPECT_EQ(list.ToolTipText(), QStringLiteral("zapisana"));
}

TEST(ListProperties, CheckListKeepsItsOwnKeysAndLoadsTheNullEntryWithAnEmptyKey)
{
    // ValueChecked, Database and Separator are keys of the check list, stored alongside the shared
    // ones.
    const PropertyBag design{
        {QStringLiteral("CanBeNull"), true},
        {QStringLiteral("ValueChecked"), QStringLiteral("PZ;")},
        {QStringLiteral("Database"), 3},
        {QStringLiteral("Separator"), QStringLiteral(",")},
        {QStringLiteral("Appearance"), 0},
    };
    ZanListCheck check;
    check.ReadProperties(design);
    EXPECT_EQ(check.Separator(), QStringLiteral(","));
    EXPECT_EQ(check.SelCount(), 0); // the saved ticks are not applied
    ASSERT_EQ(check.ListCount(), 1);
    // With CanBeNull set, the single entry after loading is the null entry, and its key is an
    // empty string.
    EXPECT_EQ(check.keys().at(0), vb::Variant(QString()));
    // Appearance 0 loads as Flat.
    EXPECT_EQ(check.Appearance(), AppearanceType::Flat);
    PropertyBag saved;
    check.WriteProperties(saved);
    // Each designed key of the check list must come back with its value unchanged.
    for (const QString& key : design.keys())
        EXPECT_EQ(saved.read(key, QVariant()), design.read(key, QVariant())) << key.toStdString();
}

TEST(ListProperties, RelayedLetNotifiesOnceWithItsName)
{
    ZanCombo combo;
    QStringList names;
    // Every PropertyChanged is recorded with the property name it carries.
    QObject::connect(&combo, &ZanControl::PropertyChanged, &combo, [&](const QString& n) { names << n; });
    combo.setBackColor(0x0000FF);
    combo.setValue(1);
    combo.setDataChanged(true);
    combo.setSQL(QStringLiteral("LIST a;b"));
    // Of the four setters, only BackColor and SQL notify, once each; setting Value and DataChanged
    // raises no PropertyChanged.
    EXPECT_EQ(names, (QStringList{QStringLiteral("BackColor"), QStringLiteral("SQL")}));
}

TEST(PagZanCombo, ShowsTheFirstControlAndAppliesToAll)
{
    ZanCombo first;
    ZanListCheck second;
    first.setSQL(QStringLiteral("SELECT a, b FROM t"));
    first.setCanBeNull(true);
    first.setSlownik(QStringLiteral("SWJED"));
    pagZanCombo page;
    // The page gets two controls of different list classes, and its boxes are filled from the
    // first one.
    page.SelectionChanged({&first, &second});
    EXPECT_EQ(page.txtSQL->toPlainText(), QStringLiteral("SELECT a, b FROM t"));
    EXPECT_TRUE(page.chkCanBeNull->isChecked());
    // Filling the boxes from a control does not count as a change; the edit of txtNullString does.
    EXPECT_FALSE(page.Changed());
    page.txtNullString->setText(QStringLiteral("(brak)"));
    EXPECT_TRUE(page.Changed());
    // ApplyChanges writes every page box to both controls, so the second control takes SQL,
    // CanBeNull and Slownik from the first, and it clears Changed.
    page.ApplyChanges();
    EXPECT_FALSE(page.Changed());
    for (ZanListBase* c : {static_cast<ZanListBase*>(&first), static_cast<ZanListBase*>(&second)}) {
        EXPECT_EQ(c->SQL(), QStringLiteral("SELECT a, b FROM t"));
        EXPECT_EQ(c->NullString(), QStringLiteral("(brak)"));
        EXPECT_EQ(c->Slownik(), QStringLiteral("SWJED"));
        EXPECT_TRUE(c->CanBeNull());
    }
}

} // namespace
} // namespace zan
