#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/resource/Paths.h"
#include "engine/resource/ResourceLoader.h"

namespace gametest {

/// Points the data root at tests/data for one test (records there are named "game/..."), with a
/// fresh record cache and captured diagnostics; restores both afterwards.
class TestDataRoot : public testing::Test {
protected:
    void SetUp() override {
        previous_ = eng::Paths::DataRoot();
        eng::Paths::SetDataRoot(LD_TEST_DATA);
        eng::ResourceLoader::ClearCache();
        eng::SetLogCapture(&log);
    }
    void TearDown() override {
        eng::SetLogCapture(nullptr);
        eng::ResourceLoader::ClearCache();
        eng::Paths::SetDataRoot(previous_);
    }
    std::string log;

private:
    std::filesystem::path previous_;
};

}  // namespace gametest
