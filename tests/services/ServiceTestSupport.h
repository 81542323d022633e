/*
 * Gives a test its own folder under the system's temporary directory and collects service log
 * messages, so that it can check both files and logging. The folder name joins process id, suite
 * and test name, which keeps parallel runs apart.
 */
#pragma once

#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "services/ServiceLog.h"

namespace servicetest {

// A fresh folder per test, removed afterwards, and the service log captured.
class ServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("svc-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A crashed run whose process id is reused could have left files here.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::size_t Count(services::LogLevel level) const {
        std::size_t n = 0;
        for (const auto& [l, m] : log_) n += l == level;
        return n;
    }
    bool Logged(const std::string& part) const {
        for (const auto& [l, m] : log_)
            if (m.find(part) != std::string::npos) return true;
        return false;
    }
    static std::string ReadText(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    static void WriteText(const std::filesystem::path& p, const std::string& text) {
        std::filesystem::create_directories(p.parent_path());
        // The temporary stream closes at the end of this statement, so the bytes are flushed
        // before the test goes on.
        std::ofstream(p, std::ios::binary) << text;
    }
    static std::vector<std::string> Lines(const std::filesystem::path& p) {
        std::ifstream in(p);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    std::filesystem::path dir_;
    std::vector<std::pair<services::LogLevel, std::string>> log_;
    // Must stay declared after log_: it is then built later and destroyed first, so its callback
    // finds log_ alive.
    services::ScopedLogSink sink_{[this](services::LogLevel l, const std::string& m) { log_.emplace_back(l, m); }};
};

}  // namespace servicetest
