#include "platform/IniDocument.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace quillaby;

namespace {

struct Names
{
    const char *why;
    QString section;
    QString key;
};

// Whatever isStorable accepts is found again under the same names, in the
// document and in the bytes written from it.
TEST(IniDocumentTest, StorableNamesReadBackAfterSetValue)
{
    const Names cases[] = {
        {"plain", QStringLiteral("S"), QStringLiteral("k")},
        {"blanks inside", QStringLiteral("Quillaby Settings"), QStringLiteral("a key")},
        {"empty section name", QString(), QStringLiteral("k")},
        {"section starting with [", QStringLiteral("[S"), QStringLiteral("k")},
        {"section starting with ;", QStringLiteral(";S"), QStringLiteral("k")},
        {"key with ] and ; inside", QStringLiteral("S"), QStringLiteral("k]x;y")},
        {"key starting with #", QStringLiteral("S"), QStringLiteral("#k")},
        {"beyond Latin-1", QStringLiteral("Раздел"), QStringLiteral("ключ")},
    };
    for (const Names &c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_TRUE(IniDocument::isStorable(c.section, c.key, QStringLiteral("v")));
        for (const QByteArray &before : {QByteArray(), QByteArray("[Other]\nk=1\n\n[s]\nK=2\n")}) {
            IniDocument document = IniDocument::fromBytes(before);
            document.setValue(c.section, c.key, QStringLiteral("v"));
            EXPECT_EQ(document.value(c.section, c.key), QStringLiteral("v"));
            EXPECT_EQ(IniDocument::fromBytes(document.toBytes()).value(c.section, c.key),
                      QStringLiteral("v"));
        }
    }
}

// Names that would be written but read back under other names, or would
// change the file's structure, are refused.
TEST(IniDocumentTest, NamesThatWouldNotReadBackAreNotStorable)
{
    const Names cases[] = {
        {"blank before the key", QStringLiteral("S"), QStringLiteral(" k")},
        {"blank after the key", QStringLiteral("S"), QStringLiteral("k ")},
        {"tab before the key", QStringLiteral("S"), QStringLiteral("\tk")},
        {"blank before the section", QStringLiteral(" S"), QStringLiteral("k")},
        {"blank after the section", QStringLiteral("S "), QStringLiteral("k")},
        {"empty key", QStringLiteral("S"), QString()},
        {"key of blanks", QStringLiteral("S"), QStringLiteral("  ")},
        {"key with =", QStringLiteral("S"), QStringLiteral("k=v")},
        {"key starting with [", QStringLiteral("S"), QStringLiteral("[k")},
        {"key starting with ;", QStringLiteral("S"), QStringLiteral(";k")},
        {"key starting with a byte-order mark", QString(), QStringLiteral("\uFEFFk")},
        {"key over two lines", QStringLiteral("S"), QStringLiteral("k\nx")},
        {"section with ]", QStringLiteral("S]x"), QStringLiteral("k")},
        {"section over two lines", QStringLiteral("S\r"), QStringLiteral("k")},
    };
    for (const Names &c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_FALSE(IniDocument::isStorable(c.section, c.key, QStringLiteral("v")));
    }
    EXPECT_FALSE(IniDocument::isStorable(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v\nw")));
    // Blanks around a value are trimmed when it is read, as for every value.
    EXPECT_TRUE(IniDocument::isStorable(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral(" v ")));
}

} // namespace
