// The transaction guard: a commit keeps the change; leaving the guard any other way (a
// return, an exception, a guard nested inside) rolls it back and lets go of the write lock.
#include <stdexcept>
#include <gtest/gtest.h>

#include "platform/dao/dao_test_support.h"
#include "platform/dao/transaction.h"

using namespace dao;
using namespace dao::testing;

namespace {

class TransactionTest : public DaoTest {
protected:
    void SetUp() override
    {
        createSample();
        db = openSample();
    }
    // The contractors' count, by a statement that changes nothing.
    long contractors() { return db.Execute(QStringLiteral("UPDATE swkon SET Nazwa = Nazwa")); }
    long groups() { return db.Execute(QStringLiteral("UPDATE swgko SET Nazwa = Nazwa")); }
    long units() { return db.Execute(QStringLiteral("UPDATE swjed SET Nazwa = Nazwa")); }

    Workspace ws = dbEngine().defaultWorkspace();
    Database db;
};

TEST_F(TransactionTest, CommitKeepsTheChangeAndLeavingWithoutItRollsBack)
{
    {
        Transaction txn(ws);
        db.Execute(QStringLiteral("DELETE FROM swkon WHERE Indkon = 2"));
        txn.commit();
    }
    EXPECT_EQ(contractors(), 1);
    {
        Transaction txn(ws);
        db.Execute(QStringLiteral("DELETE FROM swkon"));
        EXPECT_EQ(contractors(), 0);
    }
    EXPECT_EQ(contractors(), 1);
    // Nothing is left open: a second commit of the workspace has nothing to commit.
    EXPECT_EQ(errorOf([&] { ws.CommitTrans(); }), err::NoTransaction);
}

TEST_F(TransactionTest, AnExceptionPassingTheGuardRollsBackAndReachesTheCallerUnchanged)
{
    const long raised = errorOf([&] {
        Transaction txn(ws);
        db.Execute(QStringLiteral("DELETE FROM swkon WHERE Indkon = 1"));
        db.Execute(QStringLiteral("INSERT INTO swjed (Indjed) VALUES ('szt')")); // duplicate key
        txn.commit();
    });
    EXPECT_EQ(raised, err::DuplicateKey);
    EXPECT_EQ(contractors(), 2);

    EXPECT_THROW(
        {
            Transaction txn(ws);
            db.Execute(QStringLiteral("DELETE FROM swkon"));
            throw std::runtime_error("przerwane");
        },
        std::runtime_error);
    EXPECT_EQ(contractors(), 2);
}

TEST_F(TransactionTest, TheWriteLockIsReleasedWhenTheGuardRollsBack)
{
    Database other = dbEngine().CreateWorkspace({}, QStringLiteral("admin")).OpenDatabase(path());
    {
        Transaction txn(ws);
        db.Execute(QStringLiteral("UPDATE swkon SET Uwagi = 'a'"));
    }
    // While the guard was open the other connection would have waited and got 3261.
    EXPECT_EQ(errorOf([&] { other.Execute(QStringLiteral("UPDATE swkon SET Uwagi = 'b'")); }), 0);
}

TEST_F(TransactionTest, NestedGuardsRollBackOnlyTheirOwnLevel)
{
    {
        Transaction outer(ws);
        db.Execute(QStringLiteral("DELETE FROM swkon WHERE Indkon = 2"));
        {
            Transaction inner(ws);
            db.Execute(QStringLiteral("DELETE FROM swjed"));
        }
        EXPECT_EQ(units(), 1);
        EXPECT_EQ(contractors(), 1);
        {
            Transaction inner(ws);
            db.Execute(QStringLiteral("DELETE FROM swgko WHERE Indgko = 2"));
            inner.commit();
        }
        outer.commit();
    }
    EXPECT_EQ(contractors(), 1);
    EXPECT_EQ(groups(), 1);
    EXPECT_EQ(units(), 1);

    // An inner commit is undone with the outer level.
    {
        Transaction outer(ws);
        {
            Transaction inner(ws);
            db.Execute(QStringLiteral("DELETE FROM swkon"));
            inner.commit();
        }
    }
    EXPECT_EQ(contractors(), 1);
}

TEST_F(TransactionTest, ASecondCommitRaisesInsteadOfCommittingTheOuterLevel)
{
    {
        Transaction outer(ws);
        db.Execute(QStringLiteral("DELETE FROM swkon"));
        Transaction inner(ws);
        inner.commit();
        EXPECT_EQ(errorOf([&] { inner.commit(); }), err::NoTransaction);
    }
    EXPECT_EQ(contractors(), 2);
}

TEST_F(TransactionTest, ABeginThatFailsLeavesTheOpenLevelsAsTheyWere)
{
    {
        Transaction l1(ws), l2(ws), l3(ws), l4(ws), l5(ws);
        db.Execute(QStringLiteral("DELETE FROM swkon"));
        EXPECT_EQ(errorOf([&] { Transaction sixth(ws); }), err::InvalidOperation);
        EXPECT_EQ(contractors(), 0);
        l5.commit();
        l4.commit();
        l3.commit();
        l2.commit();
    }
    EXPECT_EQ(contractors(), 2);
}

TEST_F(TransactionTest, ARollbackThatFailsIsDroppedInTheDestructor)
{
    {
        Transaction txn(ws);
        db.Execute(QStringLiteral("DELETE FROM swkon"));
        ws.Close(); // the guard's rollback now has nothing to roll back and raises
    }
    db = openSample();
    EXPECT_EQ(contractors(), 2);
}

} // namespace
