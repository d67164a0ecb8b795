#pragma once
// A clean engine for each test: data directory and resources in a fresh temporary folder.
#include <gtest/gtest.h>

#include "platform/Engine/Application.h"
#include "platform/Engine/ResetForTests.h"
#include "platform/Engine/Resources.h"
#include "tests/support/TempDir.h"

namespace EngineTests {

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Engine::ResetForTests();
        Platform::Engine::Application::SetPersistentDataPath(dir_ / "data");
        Platform::Engine::Resources::SetRoot(dir_ / "res");
    }
    void TearDown() override { Platform::Engine::ResetForTests(); }

    TestSupport::TempDir dir_;
};

} // namespace EngineTests
