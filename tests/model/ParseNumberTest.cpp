#include "model/ParseNumber.h"

#include <QString>
#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using quillaby::parseNumber;

namespace {

struct Case
{
    const char16_t *text;
    double expected;
};

class ParseNumberCases : public ::testing::TestWithParam<Case>
{};

TEST_P(ParseNumberCases, ReadsTheLeadingNumber)
{
    const Case &c = GetParam();
    EXPECT_DOUBLE_EQ(parseNumber(QString::fromUtf16(c.text)), c.expected)
        << QString::fromUtf16(c.text).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseNumberCases,
    ::testing::Values(
        // plain numbers
        Case{u"0", 0}, Case{u"42", 42}, Case{u"-7", -7}, Case{u"+5", 5}, Case{u"3.25", 3.25},
        Case{u".5", 0.5}, Case{u"-.5", -0.5}, Case{u"5.", 5},
        // the first comma is the decimal point, later commas end the number
        Case{u"1,5", 1.5}, Case{u"37,5", 37.5}, Case{u"1,5,3", 1.5}, Case{u"1.5,3", 1.5}, Case{u"1,5.3", 1.5},
        Case{u",25", 0.25},
        // blanks, tabs and line feeds are ignored wherever they stand
        Case{u"  12", 12}, Case{u"1 2 3", 123}, Case{u"- 4", -4}, Case{u"\t1\n0", 10}, Case{u"1 . 5", 1.5},
        // a carriage return is not ignored
        Case{u"1\r2", 1},
        // reading stops at the first other character
        Case{u"12abc", 12}, Case{u"12.5.6", 12.5}, Case{u"1-2", 1}, Case{u"3px", 3},
        // exponents
        Case{u"1E3", 1000}, Case{u"1e3", 1000}, Case{u"2.5E-2", 0.025}, Case{u"1E+2", 100},
        Case{u"1 E 2", 100}, Case{u"1E", 1}, Case{u"1E+", 1}, Case{u"1Ex", 1},
        // no number at all
        Case{u"", 0}, Case{u"abc", 0}, Case{u"-", 0}, Case{u".", 0}, Case{u"-.", 0}, Case{u"E5", 0},
        Case{u"initial", 0}, Case{u"Initial", 0}, Case{u"--5", 0}, Case{u"x12", 0},
        // beyond the range of a double: finite, with the right sign
        Case{u"1E400", std::numeric_limits<double>::max()},
        Case{u"-1E400", -std::numeric_limits<double>::max()}, Case{u"1E-400", 0}));

TEST(parseNumber, NeverGivesNegativeZero)
{
    EXPECT_FALSE(std::signbit(parseNumber(u"-0")));
    EXPECT_FALSE(std::signbit(parseNumber(u"-1E-400")));
}

TEST(parseNumber, IgnoresTheProcessLocale)
{
    // The program may run under a locale with "," as decimal point; reading must not change.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EXPECT_DOUBLE_EQ(parseNumber(u"1.5"), 1.5);
    EXPECT_DOUBLE_EQ(parseNumber(u"1,5"), 1.5);
    std::setlocale(LC_NUMERIC, "C");
}

TEST(parseNumber, ReadsVeryLongDigitRuns)
{
    const QString digits(5000, u'9');
    EXPECT_GT(parseNumber(digits), 1E300);
    EXPECT_DOUBLE_EQ(parseNumber(QStringLiteral("0.") + QString(5000, u'0') + QStringLiteral("1")), 0);
}

} // namespace
