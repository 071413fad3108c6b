#include "ui/dialogs/RowsEditor.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace quillaby::testing {
namespace {

TEST(RowsEditorText, BarsAreRowsAndRowsAreBars)
{
    EXPECT_EQ(rowsOfText(QStringLiteral("A|B||C")), QStringLiteral("A\nB\n\nC"));
    EXPECT_EQ(textOfRows(QStringLiteral("A\r\nB\nC|D")), QStringLiteral("A|B|C|D"));
    EXPECT_EQ(textOfRows(rowsOfText(QStringLiteral("x|y"))), QStringLiteral("x|y"));
}

} // namespace
} // namespace quillaby::testing
