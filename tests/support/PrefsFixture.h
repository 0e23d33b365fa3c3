#pragma once

#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

namespace zorvane {

// A fresh preferences store in a fresh home folder for every test.
class PrefsFixture : public testing::Test {
  protected:
    void SetUp() override {
        engine::Paths::Configure(home.Path());
        engine::Prefs::Open(home.Path() / "prefs.sqlite");
    }
    void TearDown() override { engine::Prefs::Close(); }

    zvtest::TestHome home;
};

}  // namespace zorvane
