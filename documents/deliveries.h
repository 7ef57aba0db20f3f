// The deliveries an issue line may name: the stock lots of one product in the register, each
// as its source text and a description of what it holds, oldest first under FIFO and newest
// first otherwise; and the stock the line editor shows for a chosen delivery, which in a
// correction gives back what the line already took.
#pragma once
#include <vector>
#include <QString>

#include "platform/dao/database.h"

namespace documents {

struct Dostawa {
    QString reference;   // the lot's source text (register•kind•number•position)
    QString description; // "<quantity> <unit> po <price> zł - <kind> nr <number>"
};

// The lots of `productId` in `registerId` in the order the engine takes them (stock::lotOrder):
// oldest first when `fifo`, else newest first. Values reach the query as bound parameters and
// the texts are built here, so a number holding any character cannot break the list.
// Database errors propagate.
std::vector<Dostawa> dostawyProduktu(dao::Database& db, int registerId, int productId, bool fifo);

// The stock shown for `reference` (the product's whole stock when it is empty): the lot's
// (or product's) stock, raised in a correction by the line's stored quantity `iloscPocz`
// (stock - direction x iloscPocz), so that a corrected issue line may take again what it
// already took. Database errors propagate.
double stanDostawy(dao::Database& db, int registerId, int productId, const QString& reference, bool correction,
                   int direction, double iloscPocz);

} // namespace documents
