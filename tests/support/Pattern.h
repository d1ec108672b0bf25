#pragma once

#include <gtest/gtest.h>

#include <string>

namespace testing_support {

// What a death test's output must contain, read the same way on every platform. GoogleTest
// reads a pattern given as a string as a POSIX extended regular expression on Linux, but with
// a small syntax of its own on Windows (no brackets, no alternatives, and "." stops at a line
// end), so that one pattern can mean two things. This one is a Perl-style regular expression
// (Qt's), where "." matches line ends too; "$" also matches before a last line end, so a
// pattern that must reach the very end of the output ends with "\z".
::testing::Matcher<const std::string&> ContainsPattern(const std::string& pattern);

}  // namespace testing_support
