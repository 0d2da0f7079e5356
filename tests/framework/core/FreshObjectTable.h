#pragma once

#include "framework/core/ObjectTable.h"

// Points the global table at a fresh one for the test's lifetime, so tests can
// see first indexes and fill the table without touching the process's own.
// Whatever the test allocates it must release before the fixture ends.
class FreshObjectTable {
public:
    FreshObjectTable() : m_saved(ObjectTable::Instance) { ObjectTable::Instance = &m_table; }
    ~FreshObjectTable() { ObjectTable::Instance = m_saved; }
    FreshObjectTable(const FreshObjectTable&) = delete;
    FreshObjectTable& operator=(const FreshObjectTable&) = delete;

    ObjectTable& Table() { return m_table; }
    int32_t CountOf(int32_t index) const { return m_table.entries[index].Count(); }

private:
    ObjectTable m_table;
    ObjectTable* m_saved;
};
