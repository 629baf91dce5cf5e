// Data sheet tests start and end with no sheet loaded.
#pragma once

#include <gtest/gtest.h>

#include "services/datasheet/DataSheetManager.h"

class DataSheet : public ::testing::Test {
  protected:
    void SetUp() override { QNDATASHEETMANAGER::Destroy(); }
    void TearDown() override { QNDATASHEETMANAGER::Destroy(); }
};
