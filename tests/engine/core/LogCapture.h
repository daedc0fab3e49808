/*
 * Redirects log text into a string while an object lives, so tests can count or search it.
 * Destruction sets the target to null instead of restoring an earlier one, so two captures must
 * not overlap.
 */
#pragma once
#include <string>

#include "engine/core/Log.h"

namespace eng::test {

/// Collects diagnostic lines for the lifetime of the object.
class LogCapture {
public:
    LogCapture() { SetLogCapture(&text_); }
    ~LogCapture() { SetLogCapture(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::string& Text() const { return text_; }
    size_t Lines() const {
        size_t n = 0;
        for (char c : text_) n += c == '\n';
        return n;
    }
    bool Has(const std::string& part) const { return text_.find(part) != std::string::npos; }
    void Clear() { text_.clear(); }

private:
    std::string text_;
};

}  // namespace eng::test
