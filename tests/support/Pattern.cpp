#include "tests/support/Pattern.h"

#include <QRegularExpression>
#include <QString>
#include <ostream>

namespace testing_support {
namespace {

class PatternMatcher final : public ::testing::MatcherInterface<const std::string&> {
 public:
  explicit PatternMatcher(const std::string& pattern)
      : pattern_(pattern),
        expression_(QString::fromStdString(pattern),
                    QRegularExpression::DotMatchesEverythingOption) {}

  bool MatchAndExplain(const std::string& output,
                       ::testing::MatchResultListener* listener) const override {
    // A pattern that cannot be read fails the test rather than matching nothing quietly.
    if (!expression_.isValid()) {
      *listener << "the pattern cannot be read: " << expression_.errorString().toStdString()
                << " at offset " << expression_.patternErrorOffset();
      return false;
    }
    return expression_.match(QString::fromStdString(output)).hasMatch();
  }

  void DescribeTo(std::ostream* os) const override {
    *os << "contains the pattern \"" << pattern_ << "\"";
  }

  void DescribeNegationTo(std::ostream* os) const override {
    *os << "does not contain the pattern \"" << pattern_ << "\"";
  }

 private:
  std::string pattern_;
  QRegularExpression expression_;
};

}  // namespace

::testing::Matcher<const std::string&> ContainsPattern(const std::string& pattern) {
  return ::testing::MakeMatcher(new PatternMatcher(pattern));
}

}  // namespace testing_support
