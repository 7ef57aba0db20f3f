// The groups of tables that make up the schema, one function per group, each defined in its
// own source. Internal to the schema; everyone else goes through schema.h.
#pragma once
#include "app/schema/schema.h"
#include "platform/dao/table_def.h"

#include <vector>

namespace zz::schema {

// db..., dictionaries, master data, swgrb and swusk: in every database.
std::vector<dao::TableDef> commonTables();
// "MG": swrmg and the mg... tables.
std::vector<dao::TableDef> warehouseTables();
// What an upgrade writes into the columns it adds to the mg... tables.
std::vector<ColumnFill> warehouseColumnFills();
// The quantity columns of the mg... tables.
std::vector<SchemaColumn> warehouseQuantityColumns();
// "FA" and "SP": fadok, fapoz, swrsp.
std::vector<dao::TableDef> salesTables();
// "ZM": zmdok, zmpoz, swrzm, swspd, swstz.
std::vector<dao::TableDef> orderTables();

} // namespace zz::schema
