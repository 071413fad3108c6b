#include "model/TextModeIds.h"
#include "model/Blanks.h"
#include "model/CreditsModel.h"

#include <gtest/gtest.h>

using namespace quillaby;

TEST(TextModeIds, OnlyBlanksAreTrimmed)
{
    EXPECT_EQ(trimBlanks(QStringLiteral("  a b  ")), QStringLiteral("a b"));
    EXPECT_EQ(trimBlanks(QStringLiteral("\ta\t")), QStringLiteral("\ta\t"));
    EXPECT_EQ(trimBlanks(QStringLiteral("   ")), QString());
}

TEST(TextModeIds, IdentifiersCountTheirFirstTwentyCharacters)
{
    EXPECT_EQ(significantTextModeId(QStringLiteral("  abcdefghijklmnopqrstuvwxyz ")),
              QStringLiteral("abcdefghijklmnopqrst"));
    EXPECT_EQ(significantTextModeId(QStringLiteral(" Title ")), QStringLiteral("Title"));
}

TEST(TextModeIds, AnIdentifierIsTakenByAnotherModeWithTheSameSignificantCharacters)
{
    CreditsModel model;
    TextMode credits;
    credits.id = QStringLiteral("Credits for the crew members");
    model.textModes.store(3, credits);
    struct Case
    {
        QString id;
        int exceptSlot;
        bool taken;
    };
    const Case cases[] = {
        {QStringLiteral("Credits for the crew"), 0, true},          // the first 20 characters
        {QStringLiteral(" Credits for the crew chiefs "), 0, true}, // blanks and the rest do not count
        {QStringLiteral("credits for the crew"), 0, false},         // letter case counts
        {QStringLiteral("\tCredits for the crew"), 0, false},       // only blanks are trimmed
        {QStringLiteral("Credits for the crew"), 3, false},         // the mode itself does not count
        {QStringLiteral("Title"), 0, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(isTextModeIdTaken(model, c.id, c.exceptSlot), c.taken) << c.id.toStdString();
}
