// String table tests start and end with an empty table.
#pragma once

#include <gtest/gtest.h>

#include "services/stringtable/StringTable.h"

class StringTable : public ::testing::Test {
  protected:
    void SetUp() override { QNSTRING::ClearStringTable(); }
    void TearDown() override { QNSTRING::ClearStringTable(); }
};
