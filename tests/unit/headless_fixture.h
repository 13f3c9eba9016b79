// A headless run in a fresh folder of its own, for the tests of the layer's
// operations and of the headless backend itself.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "headless.h"
#include "temp_folder.h"

class HeadlessFixture : public ::testing::Test {
protected:
    std::int64_t Now() { return session_.machine().NowMs(); }

    TempFolder folder_{"headless"};
    HeadlessSession session_{folder_.path()};
};
