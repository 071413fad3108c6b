#include "model/NumberForms.h"
#include "model/ParseNumber.h"

#include "QtPrinters.h"
#include "ScopedLocale.h"

#include <gtest/gtest.h>

using namespace quillaby;
using quillaby::testing::ScopedLocale;

namespace {

struct FormCase
{
    double value;
    const char *text;
};

void expectForms(const std::vector<FormCase> &cases, QString (*form)(double))
{
    for (const FormCase &c : cases)
        EXPECT_EQ(form(c.value), QString::fromLatin1(c.text)) << "value " << c.value;
}

TEST(NumberForms, IntegersArePlainDecimal)
{
    EXPECT_EQ(integerText(0), "0");
    EXPECT_EQ(integerText(-32768), "-32768");
    EXPECT_EQ(integerText(16776960), "16776960");
}

TEST(NumberForms, PanValuesHaveFifteenSignificantDigits)
{
    ScopedLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
    expectForms({{100, "100"},
                 {37.5, "37.5"},
                 {1.5, "1.5"},
                 {0.5, "0.5"},
                 {-0.25, "-0.25"},
                 {0, "0"},
                 {-0.0, "0"},
                 {1.0 / 3.0, "0.333333333333333"},
                 {123456789012345.0, "123456789012345"},
                 {0.0001, "0.0001"},
                 {0.00001, "1E-05"},
                 {1E15, "1E+15"},
                 {1E22, "1E+22"},
                 {20000, "20000"}},
                panValueText);
}

TEST(NumberForms, StretchHasSevenSignificantDigitsOfASingle)
{
    ScopedLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(stretchText(1.0f), "1");
    EXPECT_EQ(stretchText(1.1f), "1.1");
    EXPECT_EQ(stretchText(0.3333333f), "0.3333333");
    EXPECT_EQ(stretchText(2.0f / 3.0f), "0.6666667");
    EXPECT_EQ(stretchText(12345678.0f), "1.234568E+07");
}

TEST(NumberForms, UseTheLocaleDecimalSeparator)
{
    ScopedLocale german(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(panValueText(37.5), "37,5");
    EXPECT_EQ(panValueText(100), "100");
    EXPECT_EQ(panValueText(1234567.25), "1234567,25"); // never a thousands separator
    EXPECT_EQ(stretchText(1.5f), "1,5");
    // What is written reads back.
    EXPECT_DOUBLE_EQ(parseNumber(panValueText(37.5)), 37.5);
    EXPECT_DOUBLE_EQ(parseNumber(panValueText(-1234567.25)), -1234567.25);
    // Rows and the line spacing always use ".".
    EXPECT_EQ(rowNumberText(0.5), " .5");
    EXPECT_EQ(linespaceText(1.5), "1.5");
}

TEST(NumberForms, AnUnusualLocaleSeparatorFallsBackToPoint)
{
    ScopedLocale arabic(QLocale(QLocale::Arabic, QLocale::Egypt));
    EXPECT_EQ(panValueText(37.5), "37.5");
}

TEST(NumberForms, RowNumbers)
{
    expectForms({{0, " 0"},
                 {120, " 120"},
                 {-1, "-1"},
                 {0.5, " .5"},
                 {-0.5, "-.5"},
                 {40, " 40"},
                 {1.125, " 1.125"},
                 {1.0 / 3.0, " .333333333333333"},
                 {2.0 / 3.0, " .666666666666667"},
                 {100.10, " 100.1"},
                 {20000, " 20000"},
                 {0.00001, " 1E-05"},
                 {-32768, "-32768"}},
                rowNumberText);
}

TEST(NumberForms, LinespaceShortForm)
{
    expectForms({{1, "1"},
                 {1.5, "1.5"},
                 {1.125, "1.12"},
                 {0.5, ".5"},
                 {0.125, ".125"},
                 {12.25, "12.2"},
                 {100.5, "100."},
                 {-0.5, "-.5"},
                 {-1.125, "-1.12"},
                 {0, "0"},
                 {1.99999, "1.99"},
                 {1000, "1000"},
                 {12345, "1234"}},
                linespaceText);
}

} // namespace
